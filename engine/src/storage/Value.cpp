/*
 * Copies, converts and compares a value that holds nothing, a bool, an int, a float, a double, a
 * string, a vector or a map. getType() picks the branch and the matching std::get reads m_data.
 * The scalar conversions take any of these types and fall back to zero, false or an empty string
 * where there is nothing to convert. The container accessors come in pairs: the const ones leave
 * the value alone, the others may replace what it holds.
 */
#include "eng/storage/Value.h"

#include <climits>
#include <cmath>

#include "NumberText.h"

namespace eng {

const Value Value::Null;

namespace {

// Handed out by reference when a const accessor meets another type, so the caller never gets a
// reference to a temporary.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Casting a NaN or an out-of-range double to int is undefined behaviour, so those cases are
// settled before the cast. 1e12 gives INT_MAX, NaN gives 0, and -3.9 is cut towards zero to -3.
int clampToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

Value::Value(ValueVector v) : m_data(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : m_data(std::make_unique<ValueMap>(std::move(v))) {}
Value::~Value() = default;
// Out of line: inlined into callers, the variant's move trips a false
// "maybe uninitialized" warning in g++ 12.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;

Value::Value(const Value& other) : m_data(std::monostate{}) { *this = other; }

// The containers sit behind unique_ptr, which can't be copied, so the variant can't be copied as a
// whole and each type gets its own case. A copied vector or map is a new heap object: adding to
// one Value's container doesn't show in the other.
Value& Value::operator=(const Value& other) {
    if (this == &other) return *this;
    switch (other.getType()) {
    case Type::Vector:
        m_data = std::make_unique<ValueVector>(*std::get<VectorPtr>(other.m_data));
        break;
    case Type::Map:
        m_data = std::make_unique<ValueMap>(*std::get<MapPtr>(other.m_data));
        break;
    case Type::Null:
        m_data = std::monostate{};
        break;
    case Type::Bool:
        m_data = std::get<bool>(other.m_data);
        break;
    case Type::Int:
        m_data = std::get<int>(other.m_data);
        break;
    case Type::Float:
        m_data = std::get<float>(other.m_data);
        break;
    case Type::Double:
        m_data = std::get<double>(other.m_data);
        break;
    case Type::String:
        m_data = std::get<std::string>(other.m_data);
        break;
    }
    return *this;
}

bool Value::asBool() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(m_data);
    case Type::Int:
        return std::get<int>(m_data) != 0;
    case Type::Float:
        return std::get<float>(m_data) != 0.0f;
    case Type::Double:
        return std::get<double>(m_data) != 0.0;
    case Type::String: {
        const std::string& s = std::get<std::string>(m_data);
        // The match is exact: "0.0", "False" and a single space all count as true.
        return !(s.empty() || s == "0" || s == "false");
    }
    default:
        // Null ends up here, and so do vectors and maps, even when they have elements.
        return false;
    }
}

int Value::asInt() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(m_data) ? 1 : 0;
    case Type::Int:
        return std::get<int>(m_data);
    case Type::Float:
        return clampToInt(static_cast<double>(std::get<float>(m_data)));
    case Type::Double:
        return clampToInt(std::get<double>(m_data));
    case Type::String:
        return detail::parseIntPrefix(std::get<std::string>(m_data));
    default:
        return 0;
    }
}

double Value::asDouble() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(m_data) ? 1.0 : 0.0;
    case Type::Int:
        return static_cast<double>(std::get<int>(m_data));
    case Type::Float:
        return static_cast<double>(std::get<float>(m_data));
    case Type::Double:
        return std::get<double>(m_data);
    case Type::String:
        return detail::parseDoublePrefix(std::get<std::string>(m_data));
    default:
        return 0.0;
    }
}

float Value::asFloat() const {
    if (getType() == Type::Float) return std::get<float>(m_data);
    // The last step can round: the int 16777217 comes back as 16777216.0f.
    return static_cast<float>(asDouble());
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(m_data) ? "true" : "false";
    case Type::Int:
        return std::to_string(std::get<int>(m_data));
    case Type::Float:
        return detail::formatReal(std::get<float>(m_data));
    case Type::Double:
        return detail::formatReal(std::get<double>(m_data));
    case Type::String:
        return std::get<std::string>(m_data);
    default:
        return std::string();
    }
}

const ValueVector& Value::asValueVector() const {
    if (getType() == Type::Vector) return *std::get<VectorPtr>(m_data);
    return kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    if (getType() == Type::Map) return *std::get<MapPtr>(m_data);
    return kEmptyMap;
}

// Overload resolution picks this one for a non-const Value, even for a plain read. A Value holding
// a string or an int then loses it and becomes an empty vector, so read through a const reference
// when the type isn't certain.
ValueVector& Value::asValueVector() {
    if (getType() != Type::Vector) m_data = std::make_unique<ValueVector>();
    return *std::get<VectorPtr>(m_data);
}

ValueMap& Value::asValueMap() {
    if (getType() != Type::Map) m_data = std::make_unique<ValueMap>();
    return *std::get<MapPtr>(m_data);
}

// Types must match before contents count, so Int 1 and Double 1.0 differ. Containers are compared
// by their contents, not by pointer. A NaN is unequal even to itself.
bool Value::operator==(const Value& other) const {
    if (getType() != other.getType()) return false;
    switch (getType()) {
    case Type::Null:
        return true;
    case Type::Bool:
        return std::get<bool>(m_data) == std::get<bool>(other.m_data);
    case Type::Int:
        return std::get<int>(m_data) == std::get<int>(other.m_data);
    case Type::Float:
        return std::get<float>(m_data) == std::get<float>(other.m_data);
    case Type::Double:
        return std::get<double>(m_data) == std::get<double>(other.m_data);
    case Type::String:
        return std::get<std::string>(m_data) == std::get<std::string>(other.m_data);
    case Type::Vector:
        return *std::get<VectorPtr>(m_data) == *std::get<VectorPtr>(other.m_data);
    case Type::Map:
        return *std::get<MapPtr>(m_data) == *std::get<MapPtr>(other.m_data);
    }
    return false;
}

} // namespace eng
