#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
// Ordered, so files written from a map are byte-for-byte deterministic.
using ValueMap = std::map<std::string, Value>;

// One dynamically typed value: what property lists, bridge messages and
// replies carry. Conversions never fail: a value of another type converts as
// the comments below say, and a missing piece reads as the type's zero.
class Value {
public:
    enum class Type { Null, Bool, Int, Float, Double, String, Vector, Map };

    Value() noexcept = default;
    Value(bool v) : m_data(v) {}
    Value(int v) : m_data(v) {}
    Value(float v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(const char* v) : m_data(std::string(v ? v : "")) {}
    Value(std::string v) : m_data(std::move(v)) {}
    Value(ValueVector v);
    Value(ValueMap v);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // A shared null value, handy as the "not found" result of lookups.
    static const Value Null;

    Type getType() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return getType() == Type::Null; }

    // Texts: false for "", "0" and "false", true for any other text.
    // Numbers: non-zero. Null and containers: false.
    bool asBool() const;
    // Texts read like atoi (leading blanks, sign, digits; "12abc" is 12,
    // "abc" is 0), clamped to the int range. Reals truncate toward zero,
    // clamped. Bool is 0 or 1. Null and containers: 0.
    int asInt() const;
    // Texts read like atof, independent of the C locale. Null and containers: 0.
    float asFloat() const;
    double asDouble() const;
    // Int as decimal ("12"), bool as "true"/"false", reals in the shortest
    // text that reads back to the same number, null and containers as "".
    std::string asString() const;

    // The contained list or map; an empty one when the value holds another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    // Mutable access for building values in place: a value of another type
    // becomes an empty list / map first.
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    // Same type and same contents (an Int 1 differs from a Double 1.0).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    // Containers live behind a pointer: it keeps Value small and lets the
    // recursive types be complete only where they are used.
    using VectorPtr = std::unique_ptr<ValueVector>;
    using MapPtr = std::unique_ptr<ValueMap>;
    std::variant<std::monostate, bool, int, float, double, std::string, VectorPtr, MapPtr> m_data;
};

} // namespace eng
