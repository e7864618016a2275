/*
 * Checks the property list reader and writer from three sides: values that go out and come back
 * unchanged, text written by other tools, and damaged input. Round trips compare whole Value
 * trees, so a changed type is caught as well as a changed content. Input that cannot be read has
 * to give an empty container and a log line, while parse() hands the reason to its caller. Tests
 * that need files use the temporary folder fixture, and the others work on text in memory.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "TempFolder.h"
#include "ValuePrinter.h"
#include "eng/base/Log.h"
#include "eng/storage/PropertyList.h"

using eng::PropertyList;
using eng::Value;
using eng::ValueMap;
using eng::ValueVector;

namespace {

// Needs a name of its own because GoogleTest does not let one suite mix TEST with TEST_F, and
// PropertyList is used with TEST below.
class PropertyListFiles : public storage_test::TempFolder {};

// One entry for each kind of value, plus contents that are awkward in XML: markup characters,
// "]]>", leading and trailing blanks, a string of blanks alone, \r\n, an empty key, and empty
// containers at depth. Each call builds a new map.
ValueMap everyType() {
    ValueMap nested{
        {"list", ValueVector{Value(1), Value(ValueMap{{"deep", ValueVector{Value(true)}}}), Value("x")}},
        {"emptyList", ValueVector{}},
        {"emptyMap", ValueMap{}}};
    return ValueMap{
        {"text", "plain"},
        {"markup", "<a href=\"x\">&amp; 'q' ]]> </a>"},
        {"utf8", "Comodín ñ 漢字 😀"},
        {"blanks", "  padded\ttext  "},
        {"onlyBlanks", "   "},
        {"lines", "one\ntwo\r\nthree"},
        {"empty", ""},
        {"int", 42},
        {"negative", -3},
        {"intMin", INT_MIN},
        {"intMax", INT_MAX},
        {"half", 0.5},
        {"third", 1.0 / 3.0},
        {"huge", -1e300},
        {"yes", true},
        {"no", false},
        {"", "empty key"},
        {"key <&> \"quoted\"", "v"},
        {"nested", nested},
        {"array", ValueVector{Value(ValueVector{Value(1), Value(2)}), Value(ValueMap{{"k", "v"}})}},
    };
}

TEST_F(PropertyListFiles, EveryTypeAndNestingSurvivesAFileRoundTrip) {
    const ValueMap original = everyType();
    ASSERT_TRUE(PropertyList::writeMapToFile(original, path("all.plist")));
    ValueMap back = PropertyList::mapFromFile(path("all.plist"));
    EXPECT_EQ(Value(back), Value(original));
    // Checked separately because XML turns a literal \r\n into \n on reading, so the carriage
    // return survives only if the writer escapes it.
    EXPECT_EQ(back.at("lines").asString(), "one\ntwo\r\nthree");
}

TEST_F(PropertyListFiles, WrittenFilesAreStandardAndDeterministic) {
    // The two files come from two separately built maps, so equal bytes show that the output
    // depends on the contents alone.
    ASSERT_TRUE(PropertyList::writeMapToFile(everyType(), path("a.plist")));
    ASSERT_TRUE(PropertyList::writeMapToFile(everyType(), path("b.plist")));
    const std::string text = slurp(path("a.plist"));
    EXPECT_EQ(text, slurp(path("b.plist")));
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the header.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC", 0), 0u);
    EXPECT_NE(text.find("<plist version=\"1.0\">\n<dict>\n\t<key>"), std::string::npos);
    EXPECT_NE(text.find("<integer>-3</integer>"), std::string::npos);
    EXPECT_NE(text.find("<real>0.5</real>"), std::string::npos);
    EXPECT_NE(text.find("<string>  padded\ttext  </string>"), std::string::npos);
    // Keys in order, so a rewrite of the same map changes no byte.
    EXPECT_LT(text.find("<key>half</key>"), text.find("<key>int</key>"));
}

// The format has one real type, so a float comes back as a Double. Enough digits must be written
// that narrowing the result gives 0.1f again; 2.5 is exact in both types and can be compared as a
// double.
TEST(PropertyList, FloatsReadBackAsDoublesOfTheSameValue) {
    ValueMap back =
        PropertyList::mapFromText(PropertyList::toText(Value(ValueMap{{"f", 0.1f}, {"g", 2.5f}})));
    EXPECT_EQ(back.at("f").getType(), Value::Type::Double);
    EXPECT_EQ(back.at("f").asFloat(), 0.1f);
    EXPECT_EQ(back.at("g").asDouble(), 2.5);
}

// A null has no form in the file. In a map its key goes with it, and in an array the later
// elements move up: {null, 2} reads back as {2}.
TEST(PropertyList, NullValuesAreLeftOutWithALogLine) {
    eng::LogCapture capture;
    ValueMap back = PropertyList::mapFromText(PropertyList::toText(
        Value(ValueMap{{"gone", Value()}, {"kept", 1}, {"list", ValueVector{Value(), Value(2)}}})));
    EXPECT_EQ(Value(back), Value(ValueMap{{"kept", 1}, {"list", ValueVector{Value(2)}}}));
    EXPECT_TRUE(capture.contains("gone"));
}

// Input in a style the writer above does not produce: comments between entries, indentation,
// CDATA, numeric character references, padded and signed integers, self-closed elements, and date
// and data elements.
const char* const kForeign = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<!-- written by another tool -->
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
      <key>bt_enviar.png</key>
      <dict>
        <key>frame</key>   <string>{{2,2},{100,50}}</string>
        <key>rotated</key> <false/>
      </dict>
    </dict>
    <!-- a comment between entries -->
    <key>offset</key>
    <integer>-3</integer>
    <key>scale</key>
    <real>0.5</real>
    <key>big</key>
    <integer>  +12 </integer>
    <key>exp</key>
    <real>1E3</real>
    <key>flag</key>
    <true/>
    <key>entities</key>
    <string>a &amp; b &lt;c&gt; &quot;d&quot; &#233;&#x41;</string>
    <key>cdata</key>
    <string><![CDATA[<raw> & text]]></string>
    <key>list</key>
    <array>
      <string>one</string>
      <integer>2</integer>
      <array/>
      <dict/>
    </array>
    <key>when</key>
    <date>2014-03-01T10:00:00Z</date>
    <key>blob</key>
    <data>
      AAEC
      AwQ=
    </data>
    <key>empty</key>
    <string/>
  </dict>
</plist>
)";

TEST(PropertyList, ReadsFilesOfOtherTools) {
    eng::LogCapture capture;
    ValueMap map = PropertyList::mapFromText(kForeign);
    // at() throws when a key is absent, so a missing frame ends the test here.
    const ValueMap& frame = map["frames"].asValueMap().at("bt_enviar.png").asValueMap();
    EXPECT_EQ(frame.at("frame"), Value("{{2,2},{100,50}}"));
    EXPECT_EQ(frame.at("rotated"), Value(false));
    EXPECT_EQ(map["offset"], Value(-3));
    EXPECT_EQ(map["scale"], Value(0.5));
    // The element holds "  +12 ", so blanks around the number and a plus sign are both accepted.
    EXPECT_EQ(map["big"], Value(12));
    EXPECT_EQ(map["exp"], Value(1000.0));
    EXPECT_EQ(map["flag"], Value(true));
    // The literal is split because a hex escape takes as many hex digits as follow: "\xA9A" would
    // be read as one escape and not as a byte followed by the letter A.
    EXPECT_EQ(map["entities"], Value("a & b <c> \"d\" \xC3\xA9"
                                     "A"));
    EXPECT_EQ(map["cdata"], Value("<raw> & text"));
    EXPECT_EQ(map["list"],
              Value(ValueVector{Value("one"), Value(2), Value(ValueVector{}), Value(ValueMap{})}));
    // Value has no date or binary type here, so both elements arrive as strings. The data stays in
    // Base64 with its line breaks and indentation removed, and the log mentions that it was read
    // as text.
    EXPECT_EQ(map["when"], Value("2014-03-01T10:00:00Z"));
    EXPECT_EQ(map["blob"], Value("AAECAwQ="));
    EXPECT_EQ(map["empty"], Value(""));
    EXPECT_TRUE(capture.contains("read as text"));
}

TEST(PropertyList, RootArraysAndOutOfRangeNumbers) {
    ValueVector list = PropertyList::vectorFromText(
        "<plist><array><integer>9999999999</integer><real>-inf</real><real>nan</real></array></plist>");
    // A hard assertion, since the lines below index the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Value(9999999999.0)); // wider than int: kept, not clamped
    EXPECT_EQ(list[1].asDouble(), -std::numeric_limits<double>::infinity());
    // NaN is not equal even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(list[2].asDouble()));

    ValueMap special{{"inf", std::numeric_limits<double>::infinity()}};
    // Infinity must be written in a form the reader takes back.
    EXPECT_EQ(Value(PropertyList::mapFromText(PropertyList::toText(Value(special)))), Value(special));
}

struct DamagedCase {
    const char* name;
    // A std::string with its own length, so that a case can contain zero bytes.
    std::string content;
};

TEST_F(PropertyListFiles, DamagedOrMissingFilesReadAsEmptyWithALogLine) {
    // 2000 nested arrays must end in an empty result and a log line, not in an exhausted stack.
    std::string deep;
    for (int i = 0; i < 2000; ++i) deep += "<array>";
    // Covers files that are not XML at all, XML that breaks off, well-formed XML that breaks the
    // format's rules, such as a key without a value or two roots, and valid lists whose root is no
    // map. For mapFromFile the outcome is the same in each case. The binary case passes its
    // length, 13, because the content has a zero after the first eight characters.
    const DamagedCase cases[] = {
        {"empty.plist", ""},
        {"text.plist", "just some words"},
        {"binary.plist", std::string("bplist00\0\x01\x02\xff\xfe", 13)},
        {"truncated.plist", "<plist version=\"1.0\"><dict><key>a</key><string>b"},
        {"keyWithoutValue.plist", "<plist><dict><key>a</key></dict></plist>"},
        {"valueWithoutKey.plist", "<plist><dict><string>x</string></dict></plist>"},
        {"badInteger.plist", "<plist><dict><key>a</key><integer>12abc</integer></dict></plist>"},
        {"emptyInteger.plist", "<plist><dict><key>a</key><integer/></dict></plist>"},
        {"badReal.plist", "<plist><dict><key>a</key><real>0.5.5</real></dict></plist>"},
        {"unknownElement.plist", "<plist><dict><key>a</key><number>1</number></dict></plist>"},
        {"emptyPlist.plist", "<plist version=\"1.0\"></plist>"},
        {"twoRoots.plist", "<plist><dict/><dict/></plist>"},
        {"rootArray.plist", "<plist><array><string>x</string></array></plist>"},
        {"rootString.plist", "<plist><string>x</string></plist>"},
        {"tooDeep.plist", "<plist>" + deep + "</plist>"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.name, c.content);
        // A new capture for each case, so a line logged for an earlier file cannot satisfy the
        // check.
        eng::LogCapture capture;
        EXPECT_TRUE(PropertyList::mapFromFile(path(c.name)).empty());
        EXPECT_TRUE(capture.contains(path(c.name))) << "no log line naming the file";
    }
    eng::LogCapture capture;
    EXPECT_TRUE(PropertyList::mapFromFile(path("missing.plist")).empty());
    EXPECT_TRUE(PropertyList::vectorFromFile(path("missing.plist")).empty());
    EXPECT_TRUE(PropertyList::mapFromFile(m_dir).empty()); // a folder, not a file
    EXPECT_TRUE(capture.contains("missing.plist is missing"));
}

TEST(PropertyList, ParseReportsWhyADocumentIsDamaged) {
    // Starts as 5 so that the isNull check shows a failed parse clears the output and does not
    // leave the old value in place.
    Value root(5);
    std::string error;
    EXPECT_FALSE(PropertyList::parse("<plist><dict><key>a</key></dict></plist>", root, error));
    EXPECT_TRUE(root.isNull());
    EXPECT_NE(error.find("no value"), std::string::npos);
    EXPECT_TRUE(
        PropertyList::parse("<dict><key>a</key><true/></dict>", root, error)); // bare root, no <plist>
    EXPECT_EQ(root, Value(ValueMap{{"a", true}}));
    // error still held the first call's message, so a successful parse has to clear it.
    EXPECT_TRUE(error.empty());
}

} // namespace
