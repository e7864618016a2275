/*
 * Tests the key and value store mainly through what is left on disk. Opening a second UserDefault
 * on the same file plays the part of the next launch, because it can know only what the first one
 * wrote. The file is read on the first use of a store, and that first use also moves a damaged
 * file aside and sweeps away temporaries of interrupted writes, so the order of construction,
 * planted files and first call matters in these tests. One test kills a real writing process to
 * show that the file is replaced whole.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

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
    // Each call gives a separate store with nothing loaded yet; they share only the file.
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
    // Keys and values that would break a careless writer: markup that tries to close its own
    // element, non-ASCII text, \r\n, blanks at the ends, an empty value and an empty key.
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
    // Deleting a key that does not exist is allowed and must not disturb the others.
    settings->deleteValueForKey("never there");

    // A second store on the same file stands for the next launch; no flush
    // was called, and the first store is still alive (no destructor help).
    auto reloaded = open();
    for (const auto& [key, value] : entries) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(reloaded->hasKey(key));
        // The default "missing" tells a lost entry from one stored as "". "plain" was set a second
        // time, so its later value is expected.
        EXPECT_EQ(reloaded->getStringForKey(key, "missing"), key == "plain" ? "changed" : value);
    }
    EXPECT_FALSE(reloaded->hasKey("doomed"));
    EXPECT_TRUE(UserDefault::kFlushesOnEverySet);
    // The store file is the only entry, so the many rewrites left no temporaries.
    EXPECT_EQ(listing(), std::vector<std::string>{UserDefault::kFileName});
}

TEST_F(UserDefaultTest, RemoveAllEmptiesTheStoreOnDisk) {
    auto settings = open();
    settings->setStringForKey("a", "1");
    settings->setStringForKey("b", "2");
    settings->removeAll();
    EXPECT_FALSE(settings->hasKey("a"));
    // Read through PropertyList and not through a store, so this shows the file itself is empty
    // and not just the memory of one object.
    EXPECT_TRUE(eng::PropertyList::mapFromFile(store()).empty());
    EXPECT_FALSE(open()->hasKey("b"));

    settings->setStringForKey("after", "logout");
    EXPECT_EQ(open()->getStringForKey("after"), "logout");
}

TEST_F(UserDefaultTest, TheFileIsReadOnFirstUseNotAtConstruction) {
    auto settings = open();
    // Written after construction. Had the constructor read the file, "late" would be missing
    // below.
    eng::PropertyList::writeMapToFile(eng::ValueMap{{"late", "yes"}, {"number", 7}}, store());
    EXPECT_EQ(settings->getStringForKey("late"), "yes");
    EXPECT_EQ(settings->getStringForKey("number"), "7"); // a hand-edited non-text entry reads as text
}

TEST_F(UserDefaultTest, ADamagedStoreIsKeptAsideAndTheStoreStartsEmpty) {
    // A file cut off in mid-write, an empty file, a valid list whose root is not a map, and binary
    // content with leading zeros, built with its length of 10 so the zeros are kept.
    const std::string damaged[] = {
        "<?xml version=\"1.0\"?><plist><dict><key>half</key><string>writ",
        "",
        "<plist><array><string>not a map</string></array></plist>",
        std::string("\0\0\0garbage", 10),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        // An earlier copy is not replaced. If it stayed, this round's copy would go to a numbered
        // name and the comparison below would read the old content.
        std::filesystem::remove(store() + ".damaged");
        put(UserDefault::kFileName, content);
        eng::LogCapture capture;
        auto settings = open();
        EXPECT_EQ(settings->getStringForKey("half", "default"), "default");
        EXPECT_TRUE(capture.contains("damaged"));
        EXPECT_TRUE(capture.contains(".damaged"));
        EXPECT_EQ(slurp(store() + ".damaged"), content);

        settings->setStringForKey("fresh", "start");
        // The file is sound again after the write, so this new store must load it without setting
        // anything aside.
        EXPECT_EQ(open()->getStringForKey("fresh"), "start");
        EXPECT_EQ(slurp(store() + ".damaged"), content) << "the damaged copy is not overwritten";
    }
}

TEST_F(UserDefaultTest, RemoveAllOnADamagedStoreStillKeepsTheDamagedCopy) {
    put(UserDefault::kFileName, "<plist><dict><key>x</key>");
    eng::LogCapture capture;
    // removeAll is the first call on this store, so the damaged file has to be noticed and kept
    // before the empty map is written over it.
    open()->removeAll();
    EXPECT_EQ(slurp(store() + ".damaged"), "<plist><dict><key>x</key>");
    EXPECT_TRUE(eng::PropertyList::mapFromFile(store()).empty());
}

TEST_F(UserDefaultTest, LeftoversOfInterruptedWritesAreRemovedWhenTheStoreOpens) {
    const std::string leaf = UserDefault::kFileName;
    open()->setStringForKey("kept", "yes");
    put("outside.txt", "not the store's");
    // A leftover is the store's file name, ".tmp-" and exactly six letters or digits.
    const std::string leftovers[] = {leaf + ".tmp-Ab12Cd", leaf + ".tmp-000000", leaf + ".tmp-zzzzzz"};
    for (const std::string& name : leftovers) put(name, "<plist><dict><key>kept</key><str");
    // Near misses: other names, other files' temporaries, and things that are
    // no regular file, all of which stay as they are.
    const std::string others[] = {
        leaf + ".tmp-Ab12",     leaf + ".tmp-Ab12Cd7", leaf + ".tmp-Ab.2Cd",       leaf + ".tmp-",
        "Other.xml.tmp-Ab12Cd", leaf + ".damaged",     "x" + leaf + ".tmp-Ab12Cd",
    };
    for (const std::string& name : others) put(name, "other");
    // "Folder" and "Linked" have six letters, so these names do match; only the check for a
    // regular file keeps them. The link's target is compared below as well.
    std::filesystem::create_directories(path(leaf + ".tmp-Folder"));
    std::filesystem::create_symlink(path("outside.txt"), path(leaf + ".tmp-Linked"));

    eng::LogCapture capture;
    auto settings = open();
    EXPECT_EQ(settings->getStringForKey("kept"), "yes");
    std::vector<std::string> expected(std::begin(others), std::end(others));
    expected.insert(expected.end(), {leaf, leaf + ".tmp-Folder", leaf + ".tmp-Linked", "outside.txt"});
    // listing() returns sorted names, so the expected ones need the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(), expected);
    EXPECT_EQ(slurp(path("outside.txt")), "not the store's");
    for (const std::string& name : leftovers) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(capture.contains("removed " + path(name) + ", left by an interrupted write"));
    }
    // Three leftovers, three lines: the near misses must be skipped silently.
    EXPECT_EQ(capture.lines().size(), std::size(leftovers)) << "nothing else is reported";

    // Only the first use of a store looks; a later write leaves none itself.
    put(leftovers[0], "again");
    settings->setStringForKey("kept", "still");
    // This store has already made its sweep, so the planted file survives the write. The new store
    // opened on the next line removes it on its first use.
    EXPECT_TRUE(std::filesystem::exists(path(leftovers[0])));
    EXPECT_EQ(open()->getStringForKey("kept"), "still");
    EXPECT_FALSE(std::filesystem::exists(path(leftovers[0])));
}

TEST_F(UserDefaultTest, RemoveAllTakesTheLeftoversOfInterruptedWritesWithIt) {
    auto settings = open();
    // This counts as the store's first use, so its sweep is over before the leftover appears. What
    // removes the file below is therefore removeAll itself, and the values in it do not outlive
    // the store's.
    settings->setStringForKey("token", "secret");
    // Left while this store was open, by a write of another process cut short.
    const std::string leftover = std::string(UserDefault::kFileName) + ".tmp-Q1w2E3";
    put(leftover, "<plist><dict><key>token</key><string>secret</string>");
    eng::LogCapture capture;
    settings->removeAll();
    EXPECT_TRUE(capture.contains("removed " + path(leftover)));
    EXPECT_EQ(listing(), std::vector<std::string>{UserDefault::kFileName});
    EXPECT_TRUE(eng::PropertyList::mapFromFile(store()).empty());
}

TEST_F(UserDefaultTest, EachDamagedStoreIsKeptAsideWithoutReplacingAnEarlierCopy) {
    const std::string damaged[] = {"<plist><dict><key>first", "<plist><dict><key>second", "", "fourth"};
    for (const std::string& content : damaged) {
        put(UserDefault::kFileName, content);
        eng::LogCapture capture;
        auto settings = open();
        // Any read triggers loading, and with it the move of the damaged file. The write that
        // follows gives the next round a sound file, which put() then damages again.
        EXPECT_FALSE(settings->hasKey("first"));
        settings->setStringForKey("run", content);
        EXPECT_TRUE(capture.contains("damaged"));
    }
    const std::string aside = store() + ".damaged";
    // The first copy takes the plain name and later ones the next free number from 2 on: "second"
    // goes to -2, the empty file to -3 and "fourth" to -4.
    EXPECT_EQ(slurp(aside), damaged[0]) << "the first copy kept is never replaced";
    EXPECT_EQ(slurp(aside + "-2"), damaged[1]);
    EXPECT_EQ(slurp(aside + "-3"), damaged[2]);
    EXPECT_EQ(slurp(aside + "-4"), damaged[3]);
    const std::string leaf = UserDefault::kFileName;
    EXPECT_EQ(listing(), (std::vector<std::string>{leaf, leaf + ".damaged", leaf + ".damaged-2",
                                                   leaf + ".damaged-3", leaf + ".damaged-4"}));
    EXPECT_EQ(open()->getStringForKey("run"), damaged[3]);

    // The log names the copy each run kept.
    put(UserDefault::kFileName, "fifth");
    eng::LogCapture capture;
    open()->hasKey("x");
    EXPECT_TRUE(capture.contains("kept as " + aside + "-5"));
}

// A process killed while it flushes, as a phone does to an app in the
// background, again and again until a kill lands mid-write and leaves its
// temporary behind. The next launch reads one whole write and no leftover.
TEST_F(UserDefaultTest, AProcessKilledMidFlushLeavesAWholeStoreAndNoLeftover) {
    // 4u << 20 is 4,194,304 bytes.
    const std::size_t size = 4u << 20; // long enough to be caught in the middle of a write
    const std::string leaf = UserDefault::kFileName;
    auto isLeftover = [&](const std::string& name) { return name.rfind(leaf + ".tmp-", 0) == 0; };
    bool caught = false;
    // Where a kill lands is a matter of timing, so up to 50 writers are started until one is
    // stopped with its temporary still on disk.
    for (int attempt = 0; attempt < 50 && !caught; ++attempt) {
        // The child reports through this pipe that its first write is complete. From then on a
        // whole store exists, whatever the kill interrupts.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL); // never outlives the test
            ::close(ready[0]);
            UserDefault settings(store());
            settings.setStringForKey("big", std::string(size, 'a'));
            // _exit leaves at once, without running the exit handlers and buffer flushes the child
            // inherited from the test program.
            if (::write(ready[1], "1", 1) != 1) ::_exit(1);
            // Each value is one letter repeated, and the letter changes with every write. A file
            // put together from two writes would show two letters, which the check at the end
            // would notice.
            for (int i = 1;; ++i) settings.setStringForKey("big", std::string(size, char('a' + i % 26)));
        }
        ::close(ready[1]);
        char byte = 0;
        // If the child dies before it reports, read meets the end of the pipe and returns 0. That
        // works only because the parent has closed its own writing end.
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        // Killed the moment one of its temporaries shows, bounded in time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (started && std::chrono::steady_clock::now() < until) {
            const auto names = listing();
            if (std::any_of(names.begin(), names.end(), isLeftover)) break;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child ensures it can no longer touch the folder when the listing below
        // is taken, and it comes before the check of started so that a failure leaves no process
        // behind.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the writer never wrote its first value";
        ASSERT_TRUE(WIFSIGNALED(status));
        const auto names = listing();
        // Looked up again, since the write may have finished between the sighting and the kill. In
        // that case no temporary is left and the next attempt begins.
        caught = std::any_of(names.begin(), names.end(), isLeftover);
    }
    ASSERT_TRUE(caught) << "no kill landed in the middle of a write";

    eng::LogCapture capture;
    // First use of the store after the kill: it loads the value and sweeps the leftover, both of
    // which are checked below.
    const std::string big = open()->getStringForKey("big");
    ASSERT_EQ(big.size(), size);
    // The expected text is built from the first letter, because any of the writes may have been
    // the last complete one.
    EXPECT_EQ(big, std::string(size, big[0])) << "one write, whole";
    EXPECT_FALSE(capture.contains("damaged"));
    EXPECT_TRUE(capture.contains("left by an interrupted write"));
    EXPECT_EQ(listing(), std::vector<std::string>{leaf});
}

TEST_F(UserDefaultTest, AFailedFlushIsReportedAndKeepsTheValueInMemory) {
    // The parent folders do not exist and are not created, so every save fails.
    UserDefault settings(path("no/such/folder/") + UserDefault::kFileName);
    eng::LogCapture capture;
    // The setter gives no result to test, so the failure shows in the log and in the return value
    // of flush(), while the value stays readable in memory.
    settings.setStringForKey("k", "v");
    EXPECT_EQ(settings.getStringForKey("k"), "v");
    EXPECT_FALSE(settings.flush());
    EXPECT_TRUE(capture.contains("not saved"));
}

TEST_F(UserDefaultTest, TheDefaultStoreLivesInTheWritableFolder) {
    eng::Context context;
    // FileUtils has to be installed before the store is asked for, as the store's path comes from
    // its writable folder.
    context.install(std::make_unique<eng::FileUtils>(path("res"), path("data")));
    UserDefault& settings = context.get<UserDefault>();
    EXPECT_EQ(settings.getFilePath(), path("data/UserDefault.xml"));
    settings.setStringForKey("k", "v");
    EXPECT_TRUE(std::filesystem::exists(path("data/UserDefault.xml")));
}

} // namespace
