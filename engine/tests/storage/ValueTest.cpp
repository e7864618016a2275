/*
 * Checks the variant value type: which type each constructor gives, how values convert to and from
 * text and numbers, and how containers are copied, moved, compared and reached. The tests share no
 * state; each builds its own values. Including the printer header lets a failed comparison show
 * the content of both sides.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ValuePrinter.h"
#include "eng/storage/Value.h"

using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {

TEST(Value, TypesAndNull) {
    EXPECT_TRUE(Value().isNull());
    EXPECT_TRUE(Value::Null.isNull());
    EXPECT_EQ(Value(true).getType(), Value::Type::Bool);
    EXPECT_EQ(Value(3).getType(), Value::Type::Int);
    EXPECT_EQ(Value(0.5f).getType(), Value::Type::Float);
    EXPECT_EQ(Value(0.5).getType(), Value::Type::Double);
    EXPECT_EQ(Value("x").getType(), Value::Type::String);
    // The cast makes the argument a C string pointer, and a null one has to read as empty text.
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).asString(), "");
    EXPECT_EQ(Value(ValueVector{}).getType(), Value::Type::Vector);
    EXPECT_EQ(Value(ValueMap{}).getType(), Value::Type::Map);
}

// One text with the result expected from each conversion; the float result is derived from
// asDouble.
struct TextCase {
    const char* text;
    int asInt;
    double asDouble;
    bool asBool;
};

// Numbers are read from the front of the text and stop at the first character that does not fit.
// For "-3.25e2x" the integer stops at the dot and gives -3, while the double takes the exponent
// and gives -325. asBool does not follow the number: only "", "0" and "false" are false here, so
// "abc" and "-" are true although they read as 0.
TEST(Value, TextConversionsReadLikeTheCLibrary) {
    const TextCase cases[] = {
        {"12", 12, 12.0, true},
        {"12abc", 12, 12.0, true},
        {"abc", 0, 0.0, true},
        {"", 0, 0.0, false},
        {"0", 0, 0.0, false},
        {"false", 0, 0.0, false},
        {"true", 0, 0.0, true},
        {"1", 1, 1.0, true},
        {"  -7 ", -7, -7.0, true},
        {"+5", 5, 5.0, true},
        {"-", 0, 0.0, true},
        {"0.5", 0, 0.5, true},
        {"-3.25e2x", -3, -325.0, true},
        {"99999999999", INT_MAX, 99999999999.0, true},
        {"-99999999999", INT_MIN, -99999999999.0, true},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        Value v(c.text);
        EXPECT_EQ(v.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(v.asDouble(), c.asDouble);
        EXPECT_FLOAT_EQ(v.asFloat(), static_cast<float>(c.asDouble));
        EXPECT_EQ(v.asBool(), c.asBool);
    }
}

TEST(Value, NumbersAndBoolsAsTextAndBack) {
    EXPECT_EQ(Value(12).asString(), "12");
    EXPECT_EQ(Value(-3).asString(), "-3");
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(false).asString(), "false");
    EXPECT_EQ(Value(0.5).asString(), "0.5");
    EXPECT_EQ(Value(0.1f).asString(), "0.1");
    EXPECT_EQ(Value(2.0).asString(), "2");
    EXPECT_EQ(Value().asString(), "");
    EXPECT_EQ(Value(ValueMap{{"a", 1}}).asString(), "");

    EXPECT_EQ(Value(true).asInt(), 1);
    EXPECT_EQ(Value(-2.9).asInt(), -2);
    // Out-of-range numbers are clamped to the nearest int limit; a bare cast would be undefined
    // behaviour in C++.
    EXPECT_EQ(Value(1e30).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e30f).asInt(), INT_MIN);
    EXPECT_EQ(Value(2).asBool(), true);
    EXPECT_EQ(Value(0).asBool(), false);
    EXPECT_EQ(Value(0.0).asBool(), false);
    EXPECT_EQ(Value().asBool(), false);
    EXPECT_EQ(Value().asInt(), 0);
    EXPECT_DOUBLE_EQ(Value(7).asDouble(), 7.0);
    // A double read back from its own text is the same number.
    const double third = 1.0 / 3.0;
    EXPECT_EQ(Value(Value(third).asString()).asDouble(), third);
}

TEST(Value, ContainersCopyDeeplyAndCompareByContent) {
    ValueMap inner{{"n", 1}, {"s", "x"}};
    Value original(ValueMap{{"list", ValueVector{Value(1), Value("two"), Value(inner)}}, {"flag", true}});
    Value copy = original;
    EXPECT_EQ(copy, original);

    // The edit is two levels down, so a copy that shared its inner list would change the original
    // too: the copy grows to four items, the original must stay at three.
    copy.asValueMap()["list"].asValueVector().push_back(Value(3.0));
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 3u);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.asValueMap().at("list").asValueVector().size(), 4u);

    copy = original; // assign into a moved-from value
    EXPECT_EQ(copy, original);
    Value& alias = copy;
    copy = alias; // self-assignment keeps the contents
    EXPECT_EQ(copy, original);
}

// The type is part of equality, so 1, 1.0, "1" and true all differ, and so do an empty list and an
// empty map.
TEST(Value, EqualityNeedsTheSameType) {
    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(true), Value(1));
    EXPECT_EQ(Value(), Value::Null);
    EXPECT_NE(Value(ValueVector{}), Value(ValueMap{}));
}

TEST(Value, WrongTypeContainerAccess) {
    // Being const, this value can't be changed by the access, so asking for the wrong container
    // yields an empty one.
    const Value text("abc");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());

    Value building(5);
    // On a non-const value the same call converts it: the 5 is dropped and the value becomes a map
    // that takes the new key.
    building.asValueMap()["k"] = "v";
    EXPECT_EQ(building.getType(), Value::Type::Map);
    EXPECT_EQ(building.asValueMap().at("k").asString(), "v");
}

} // namespace
