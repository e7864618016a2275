/*
 * Checks the command line parser with two tables: argument lists it must accept, with the values
 * they give, and lists it must refuse, with a piece of the expected message. Both go through a
 * small helper that passes the arguments without a program name and hands back the error text on
 * request. No window or engine is involved, so a new option needs only a new row.
 */
#include <gtest/gtest.h>

#include "desktop/HostOptions.h"

namespace {

using desktop::HostOptions;

// The error text is copied out even on success, so a caller that asks for it sees whatever the
// parser left there.
std::optional<HostOptions> parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
    std::string error;
    auto o = HostOptions::parse(args, error);
    if (errorOut) *errorOut = error;
    return o;
}

TEST(HostOptionsTest, AcceptedCommandLines) {
    struct Case {
        std::vector<std::string> args;
        bool headless;
        std::optional<double> seconds;
        std::string screenshot;
    };
    const Case cases[] = {
        {{}, false, std::nullopt, ""},
        {{"--headless"}, true, 1.0, ""}, // a headless run always stops
        {{"--headless", "--seconds", "2.5", "--screenshot", "out.png"}, true, 2.5, "out.png"},
        {{"--screenshot", "/tmp/a.png", "--seconds", "0"}, false, 0.0, "/tmp/a.png"},
        {{"--seconds", "3600"}, false, 3600.0, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = parse(c.args, &error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->headless, c.headless);
        // Compares optionals, so a missing value and 0.0 are different results: "--seconds 0" must
        // come back as 0.0, while a windowed run without the option stays empty.
        EXPECT_EQ(o->seconds, c.seconds);
        EXPECT_EQ(o->screenshot, c.screenshot);
        EXPECT_FALSE(o->help);
    }
    // Help counts as an accepted command line: the parser returns options with the flag set
    // instead of an error.
    EXPECT_TRUE(parse({"--help"})->help);
    EXPECT_TRUE(parse({"-h"})->help);
}

TEST(HostOptionsTest, RefusedCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        // Only a part of the message, so the wording around it can change without breaking the
        // table.
        const char* inError;
    };
    const Case cases[] = {
        {{"--seconds"}, "--seconds needs"},
        {{"--seconds", "abc"}, "not a number"},
        {{"--seconds", "1x"}, "not a number"},
        {{"--seconds", ""}, "not a number"},
        {{"--seconds", "-1"}, "not a number"},
        {{"--seconds", "1e9"}, "not a number"}, // would hang a test run
        {{"--seconds", "nan"}, "not a number"},
        {{"--seconds", "inf"}, "not a number"},
        {{"--screenshot"}, "--screenshot needs"},
        {{"--screenshot", ""}, "empty file name"},
        {{"--window"}, "unknown option: --window"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Naming the first argument on failure relies on no row having an empty list.
        EXPECT_FALSE(parse(c.args, &error)) << c.args.front();
        EXPECT_NE(error.find(c.inError), std::string::npos) << error;
    }
}

} // namespace
