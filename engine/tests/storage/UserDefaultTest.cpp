#include <gtest/gtest.h>

#include "TempFolder.h"
#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"
#include "eng/storage/PropertyList.h"
#include "eng/storage/UserDefault.h"

using eng::UserDefault;

namespace {

class UserDefaultTest : public storage_test::TempFolder {
protected:
    std::string store() const { return path(UserDefault::kFileName); }
    std::unique_ptr<UserDefault> open() const { return std::make_unique<UserDefault>(store()); }
};

TEST_F(UserDefaultTest, MissingKeysGiveTheDefault) {
    auto settings = open();
    EXPECT_EQ(settings->getStringForKey("nothing"), "");
    EXPECT_EQ(settings->getStringForKey("nothing", "-1"), "-1");
    EXPECT_FALSE(settings->hasKey("nothing"));
    EXPECT_FALSE(std::filesystem::exists(store())) << "reading alone writes nothing";
}

TEST_F(UserDefaultTest, EveryChangeIsOnDiskBeforeTheCallReturns) {
    const std::pair<std::string, std::string> entries[] = {
        {"plain", "value"},
        {"<key & \"quoted\">", "</string><string>injected"},
        {"ñandú 漢字", "valor 😀\r\nsecond line"},
        {"empty", ""},
        {"", "empty key"},
        {"T2xIbA==", "qNkZ3Ptq+/9a7w=="},
        {"  spaced  ", "  "},
    };
    auto settings = open();
    for (const auto& [key, value] : entries) settings->setStringForKey(key, value);
    settings->setStringForKey("plain", "changed");
    settings->setStringForKey("doomed", "x");
    settings->deleteValueForKey("doomed");
    settings->deleteValueForKey("never there");

    // A second store on the same file stands for the next launch; no flush
    // was called, and the first store is still alive (no destructor help).
    auto reloaded = open();
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(reloaded->hasKey(key));
        EXPECT_EQ(reloaded->getStringForKey(key, "missing"), key == "plain" ? "changed" : value);
    }
    EXPECT_FALSE(reloaded->hasKey("doomed"));
    EXPECT_TRUE(UserDefault::kFlushesOnEverySet);
    EXPECT_EQ(listing(), std::vector<std::string>{UserDefault::kFileName});
}

TEST_F(UserDefaultTest, RemoveAllEmptiesTheStoreOnDisk) {
    auto settings = open();
    settings->setStringForKey("a", "1");
    settings->setStringForKey("b", "2");
    settings->removeAll();
    EXPECT_FALSE(settings->hasKey("a"));
    EXPECT_TRUE(eng::PropertyList::mapFromFile(store()).empty());
    EXPECT_FALSE(open()->hasKey("b"));

    settings->setStringForKey("after", "logout");
    EXPECT_EQ(open()->getStringForKey("after"), "logout");
}

TEST_F(UserDefaultTest, TheFileIsReadOnFirstUseNotAtConstruction) {
    auto settings = open();
    eng::PropertyList::writeMapToFile(eng::ValueMap{{"late", "yes"}, {"number", 7}}, store());
    EXPECT_EQ(settings->getStringForKey("late"), "yes");
    EXPECT_EQ(settings->getStringForKey("number"), "7"); // a hand-edited non-text entry reads as text
}

TEST_F(UserDefaultTest, ADamagedStoreIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "<?xml version=\"1.0\"?><plist><dict><key>half</key><string>writ",
        "",
        "<plist><array><string>not a map</string></array></plist>",
        std::string("\0\0\0garbage", 10),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        std::filesystem::remove(store() + ".damaged");
        put(UserDefault::kFileName, content);
        eng::LogCapture capture;
        auto settings = open();
        EXPECT_EQ(settings->getStringForKey("half", "default"), "default");
        EXPECT_TRUE(capture.contains("damaged"));
        EXPECT_TRUE(capture.contains(".damaged"));
        EXPECT_EQ(slurp(store() + ".damaged"), content);

        settings->setStringForKey("fresh", "start");
        EXPECT_EQ(open()->getStringForKey("fresh"), "start");
        EXPECT_EQ(slurp(store() + ".damaged"), content) << "the damaged copy is not overwritten";
    }
}

TEST_F(UserDefaultTest, RemoveAllOnADamagedStoreStillKeepsTheDamagedCopy) {
    put(UserDefault::kFileName, "<plist><dict><key>x</key>");
    eng::LogCapture capture;
    open()->removeAll();
    EXPECT_EQ(slurp(store() + ".damaged"), "<plist><dict><key>x</key>");
    EXPECT_TRUE(eng::PropertyList::mapFromFile(store()).empty());
}

TEST_F(UserDefaultTest, ALeftoverTemporaryFromACrashChangesNothing) {
    open()->setStringForKey("kept", "yes");
    put(std::string(UserDefault::kFileName) + ".tmp-Ab12Cd", "<plist><dict><key>kept</key><str");
    eng::LogCapture capture;
    EXPECT_EQ(open()->getStringForKey("kept"), "yes");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(UserDefaultTest, AFailedFlushIsReportedAndKeepsTheValueInMemory) {
    UserDefault settings(path("no/such/folder/") + UserDefault::kFileName);
    eng::LogCapture capture;
    settings.setStringForKey("k", "v");
    EXPECT_EQ(settings.getStringForKey("k"), "v");
    EXPECT_FALSE(settings.flush());
    EXPECT_TRUE(capture.contains("not saved"));
}

TEST_F(UserDefaultTest, TheDefaultStoreLivesInTheWritableFolder) {
    eng::Context context;
    context.install(std::make_unique<eng::FileUtils>(path("res"), path("data")));
    UserDefault& settings = context.get<UserDefault>();
    EXPECT_EQ(settings.getFilePath(), path("data/UserDefault.xml"));
    settings.setStringForKey("k", "v");
    EXPECT_TRUE(std::filesystem::exists(path("data/UserDefault.xml")));
}

} // namespace
