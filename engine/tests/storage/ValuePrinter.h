/*
 * Turns a value into readable text for a failed expectation; GoogleTest finds PrintTo by argument
 * lookup because it sits in the value's namespace. Lists and maps recurse, so nested content
 * prints in full.
 */
#pragma once

#include <ostream>

#include "eng/storage/Value.h"

namespace eng {

// Readable failure messages for values in test expectations.
inline void PrintTo(const Value& value, std::ostream* os) {
    switch (value.getType()) {
    case Value::Type::Null:
        *os << "null";
        break;
    case Value::Type::String:
        *os << '"' << value.asString() << '"';
        break;
    // The suffix tells a float from a double with the same text: 0.5f prints as 0.5f, 0.5 as 0.5.
    case Value::Type::Float:
        *os << value.asString() << 'f';
        break;
    case Value::Type::Vector: {
        *os << '[';
        // Empty before the first item, so no comma leads the list.
        const char* separator = "";
        for (const Value& item : value.asValueVector()) {
            *os << separator;
            PrintTo(item, os);
            separator = ", ";
        }
        *os << ']';
        break;
    }
    case Value::Type::Map: {
        *os << '{';
        const char* separator = "";
        for (const auto& [key, item] : value.asValueMap()) {
            *os << separator << '"' << key << "\": ";
            PrintTo(item, os);
            separator = ", ";
        }
        *os << '}';
        break;
    }
    default:
        *os << value.asString();
    }
}

} // namespace eng
