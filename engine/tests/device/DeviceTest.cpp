/*
 * Checks how locale strings become language codes, which links a device agrees to open, how the
 * end of the application is signalled, and how a helper program is started. DesktopDevice takes
 * its launcher as a callback, so the link tests record the argument list instead of starting a
 * browser. The same table of links drives the desktop and the recording device, which keeps their
 * accept and refuse rules equal. The spawn test does start a real process and watches the file
 * system for its effect.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <unistd.h>

#include "eng/base/Log.h"
#include "eng/device/DesktopDevice.h"
#include "eng/device/Locale.h"
#include "eng/device/RecordingDevice.h"

namespace {

namespace fs = std::filesystem;

TEST(Locale, NormalizeAndLanguageCode) {
    struct Case {
        const char* value;
        const char* locale;
        const char* language;
    };
    // A value is cut at the first '.' or '@' and its case is evened out: "pt_BR.utf8@x" gives
    // "pt_BR" and then "pt", and "ES_es" gives "es_ES". Values that name no usable locale, such as
    // "C", "e" or "es_", normalize to an empty string, and their language falls back to "en".
    const Case cases[] = {
        {"es_ES.UTF-8", "es_ES", "es"},
        {"en_US", "en_US", "en"},
        {"de", "de", "de"},
        {"pt_BR.utf8@x", "pt_BR", "pt"},
        {"ES_es", "es_ES", "es"},
        {"fr_CA@euro", "fr_CA", "fr"},
        {"es_419", "es_419", "es"},
        {"C", "", "en"},
        {"C.UTF-8", "", "en"},
        {"POSIX", "", "en"},
        {"", "", "en"},
        {"e", "", "en"},
        {"es_", "", "en"},
        {"../../etc", "", "en"},
        {"es_ES;rm", "", "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::locale::normalize(c.value), c.locale) << c.value;
        EXPECT_EQ(eng::locale::languageCode(c.value), c.language) << c.value;
    }
}

// Sets the three locale variables for one case and puts them back after.
class LocaleEnvironment : public ::testing::Test {
protected:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* n : kNames) {
            const char* v = std::getenv(n);
            // An unset variable is saved as nullopt and an empty one as "", so that TearDown can
            // restore either state exactly. The push order follows kNames, because TearDown pairs
            // names and values by index.
            m_saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) set(kNames[i], m_saved[i]);
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    std::vector<std::optional<std::string>> m_saved;
};

TEST_F(LocaleEnvironment, FirstNonEmptyOfLcAllLcMessagesLangWins) {
    using Opt = std::optional<std::string>;
    struct Case {
        Opt lcAll, lcMessages, lang;
        const char* language;
    };
    // In the second row LC_ALL is empty and is passed over, so en_GB in LC_MESSAGES decides and
    // es_ES in LANG is not reached. In the last row LC_ALL holds "C", which ends the search with
    // "en" although LANG names Spanish.
    const Case cases[] = {
        {Opt("es_ES.UTF-8"), Opt("en_GB"), Opt("de_DE"), "es"},
        {Opt(""), Opt("en_GB"), Opt("es_ES"), "en"},
        {std::nullopt, std::nullopt, Opt("es_MX.UTF-8"), "es"},
        {Opt(""), Opt(""), Opt("fr_FR"), "fr"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
        {Opt("C"), std::nullopt, Opt("es_ES"), "en"}, // C is a choice, not a gap
    };
    eng::DesktopDevice device([](const std::vector<std::string>&) { return true; });
    for (const Case& c : cases) {
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(device.getLanguageCode(), c.language)
            << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " " << c.lang.value_or("-");
    }
}

struct UrlCase {
    const char* url;
    bool accepted;
};
// Shared by the desktop and the recording test, so a new row changes what both devices must do.
// The refused rows cover other schemes, a scheme with no host, text before the scheme, and a space
// or line break inside the link.
const UrlCase kUrlCases[] = {
    {"https://www.example.com/page", true},
    {"http://example.com", true},
    {"HTTPS://example.com/a?b=c&d=$(e)", true}, // one argument to the opener, never a shell
    {"https://", false},
    {"http://", false},
    {"", false},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"market://details?id=x", false},
    {"-https://example.com", false},
    {"https://example.com/a b", false},
    {"https://example.com/\nrm", false},
    {"httpsx://example.com", false},
};

TEST(DesktopDevice, OpensOnlyHttpAndHttpsThroughTheOpener) {
    std::vector<std::vector<std::string>> launched;
    eng::DesktopDevice device([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    for (const UrlCase& c : kUrlCases) {
        eng::LogCapture logs;
        // One device serves the whole table, so the launches of the previous row must be dropped
        // before counting this row's.
        launched.clear();
        EXPECT_EQ(device.openURL(c.url), c.accepted) << c.url;
        if (c.accepted) {
            // ASSERT rather than EXPECT, because the next line reads launched[0] and must not run
            // on an empty list.
            ASSERT_EQ(launched.size(), 1u) << c.url;
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
            EXPECT_TRUE(logs.contains("refused")) << c.url;
        }
    }

    // The link itself is acceptable here, so the false result and the log line come from the
    // launcher's failure, not from the refusal path.
    eng::DesktopDevice broken([](const std::vector<std::string>&) { return false; });
    eng::LogCapture logs;
    EXPECT_FALSE(broken.openURL("https://example.com"));
    EXPECT_TRUE(logs.contains("could not open"));
}

TEST(RecordingDevice, RecordsLinksAndAcceptsAsTheDesktopDoes) {
    eng::LogCapture logs;
    eng::RecordingDevice device("es");
    EXPECT_EQ(device.getLanguageCode(), "es");
    device.setLanguageCode("en");
    EXPECT_EQ(device.getLanguageCode(), "en");
    std::vector<std::string> expectedOpened;
    for (const UrlCase& c : kUrlCases) {
        EXPECT_EQ(device.openURL(c.url), c.accepted) << c.url;
        if (c.accepted) expectedOpened.push_back(c.url);
    }
    // urlRequests() counts refused links too, while openedUrls() holds just the accepted ones, in
    // call order.
    EXPECT_EQ(device.urlRequests().size(), std::size(kUrlCases));
    EXPECT_EQ(device.openedUrls(), expectedOpened);
}

TEST(Device, EndApplicationBeforeAndAfterTheHook) {
    eng::RecordingDevice device;
    {
        // With no hook set, the request is still remembered as a flag and logged.
        eng::LogCapture logs;
        device.endApplication();
        EXPECT_TRUE(device.isEndRequested());
        EXPECT_TRUE(logs.contains("end of the application"));
    }
    int ended = 0;
    device.setEndApplicationHook([&ended] { ++ended; });
    device.endApplication();
    // A count of 1 shows that the hook ran for the second call alone: setting it does not replay
    // the earlier request.
    EXPECT_EQ(ended, 1);
}

TEST(DesktopDevice, SpawnPassesArgumentsLiterally) {
    // The process id keeps test runs that overlap on one machine out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("eng_device_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A shell would expand this; the spawned program must get it as written.
    const fs::path target = dir / "$(echo x);y";
    ASSERT_TRUE(eng::DesktopDevice::spawnDetached({"touch", target.string()}));
    // The program runs detached and may create the file after spawnDetached() has returned, so
    // this polls for up to 500 * 10 ms = 5 s and stops as soon as the file is there.
    for (int i = 0; i < 500 && !fs::exists(target); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(target));
    // A shell would have expanded `$(echo x)` and ended the command at the semicolon, touching a
    // file named "x" instead.
    EXPECT_FALSE(fs::exists(dir / "x"));

    eng::LogCapture logs;
    EXPECT_FALSE(eng::DesktopDevice::spawnDetached({"no-such-program-for-eng-tests"}));
    EXPECT_TRUE(logs.contains("cannot start"));
    // An empty argument list names no program, and must give false rather than read a missing
    // first element.
    EXPECT_FALSE(eng::DesktopDevice::spawnDetached({}));
    fs::remove_all(dir);
}

} // namespace
