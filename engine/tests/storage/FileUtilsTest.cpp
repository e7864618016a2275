/*
 * Exercises FileUtils against real files in a throwaway folder, with "res" as the resource root
 * and "data" as the writable folder. Files are planted and inspected with the fixture's own
 * helpers, so a wrong read or write is not hidden by FileUtils agreeing with itself. The tests
 * cover name lookup, the choice of the default writable folder, round trips, writes and removals
 * that must fail without side effects, and the filter for leaf names. Where a failure has to be
 * reported, a LogCapture in scope collects the log lines to check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "TempFolder.h"
#include "ValuePrinter.h"
#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"

using eng::FileUtils;
using eng::Value;
using eng::ValueMap;

namespace {

class FileUtilsTest : public storage_test::TempFolder {
protected:
    // The base SetUp has to come first: it creates the folder that path() builds on, and both
    // constructor arguments are made with path().
    void SetUp() override {
        TempFolder::SetUp();
        m_files = std::make_unique<FileUtils>(path("res"), path("data"));
    }
    std::unique_ptr<FileUtils> m_files;
};

// Each folder holds an x.txt, so the path that comes back shows which one was tried first. The
// file names exist in more than one place on purpose; only_root.txt exists in the root alone and
// shows the fallback.
TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    put("res/a/x.txt", "a");
    put("res/b/x.txt", "b");
    put("res/x.txt", "root");
    put("res/only_root.txt", "root");
    put("abs/y.txt", "abs");

    EXPECT_EQ(m_files->fullPathForFilename("x.txt"), path("res/x.txt"));
    // Search paths are stored with a trailing slash, added when it is missing: "b" becomes "b/"
    // and "a/" stays.
    m_files->setSearchPaths({"b", "a/"});
    EXPECT_EQ(m_files->getSearchPaths(), (std::vector<std::string>{"b/", "a/"}));
    EXPECT_EQ(m_files->fullPathForFilename("x.txt"), path("res/b/x.txt"));
    // "a" has to be normalised to "a/" before the comparison, or it would count as a new entry and
    // the size would be 3.
    m_files->addSearchPath("a", true); // already present: not added twice
    EXPECT_EQ(m_files->getSearchPaths().size(), 2u);
    m_files->setSearchPaths({"a", "b"});
    EXPECT_EQ(m_files->fullPathForFilename("x.txt"), path("res/a/x.txt"));
    EXPECT_EQ(m_files->fullPathForFilename("only_root.txt"), path("res/only_root.txt"));
    // A name may carry a folder. With the paths a/ and b/, neither a/b/x.txt nor b/b/x.txt exists,
    // so the root supplies res/b/x.txt.
    EXPECT_EQ(m_files->fullPathForFilename("b/x.txt"), path("res/b/x.txt"));

    m_files->addSearchPath(path("abs"), true); // absolute search paths are used as they are
    EXPECT_EQ(m_files->fullPathForFilename("y.txt"), path("abs/y.txt"));

    // Relative search paths follow the root when it moves.
    put("other/a/x.txt", "other");
    m_files->setResourceRoot(path("other"));
    EXPECT_EQ(m_files->fullPathForFilename("x.txt"), path("other/a/x.txt"));
}

TEST_F(FileUtilsTest, AbsoluteNamesMissingNamesAndFolders) {
    put("res/dir/inner.txt", "x");
    put("abs.txt", "x");
    EXPECT_EQ(m_files->fullPathForFilename(path("abs.txt")), path("abs.txt"));
    EXPECT_TRUE(m_files->isFileExist(path("abs.txt")));
    EXPECT_TRUE(m_files->isFileExist("dir/inner.txt"));

    // The capture begins after the successful lookups and covers the two failing isFileExist
    // calls, which must stay silent. The failing fullPathForFilename below shares the capture and
    // must log.
    eng::LogCapture capture;
    EXPECT_FALSE(m_files->isFileExist("dir")); // a folder is not a file
    EXPECT_FALSE(m_files->isFileExist(path("nope.txt")));
    EXPECT_TRUE(capture.lines().empty()) << "isFileExist must not log";

    EXPECT_EQ(m_files->fullPathForFilename("nope.txt"), "");
    EXPECT_TRUE(capture.contains("\"nope.txt\" not found"));
    EXPECT_EQ(m_files->fullPathForFilename(path("nope.txt")), "");
    // An empty name gives an empty path, not the root folder itself.
    EXPECT_EQ(m_files->fullPathForFilename(""), "");
    EXPECT_FALSE(m_files->readText("nope.txt").has_value());
}

// Constructing FileUtils is enough to create the folder with its missing parents: neither "deep"
// nor "er" exists beforehand.
TEST_F(FileUtilsTest, WritableFolderIsCreatedAndEndsWithASeparator) {
    FileUtils nested(path("res"), path("deep/er/data"));
    EXPECT_EQ(nested.getWritablePath(), path("deep/er/data/"));
    struct stat info {};
    ASSERT_EQ(::stat(path("deep/er/data").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// Restores an environment variable on scope exit.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : m_name(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once the variable is changed. An empty optional means the variable was not set,
        // which differs from being set to "".
        if (const char* old = std::getenv(name)) m_old = old;
        // A null value removes the variable for the lifetime of the object.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvOverride() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals. The value is needed during construction alone, which is why a temporary's c_str()
    // will do there.
    const char* m_name;
    std::optional<std::string> m_old;
};

// XDG_DATA_HOME wins when it holds an absolute path; otherwise the folder is .local/share under
// HOME. The inner scopes end each override before the next one begins.
TEST_F(FileUtilsTest, DefaultWritableFolderFollowsTheDesktopConvention) {
    {
        EnvOverride xdg("XDG_DATA_HOME", path("xdg").c_str());
        EXPECT_EQ(FileUtils::createDefault()->getWritablePath(), path("xdg/zorvel/"));
        EXPECT_TRUE(std::filesystem::is_directory(path("xdg/zorvel")));
    }
    // Stays in force for both blocks below, so the fallback lands in the test folder and not in
    // the real home.
    EnvOverride home("HOME", path("home").c_str());
    {
        EnvOverride xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(FileUtils::createDefault()->getWritablePath(), path("home/.local/share/zorvel/"));
    }
    {
        // A relative value is treated as if the variable were not set, as the XDG base directory
        // rules ask.
        EnvOverride xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(FileUtils::createDefault()->getWritablePath(), path("home/.local/share/zorvel/"));
    }
}

TEST_F(FileUtilsTest, TextAndBytesRoundTripThroughTheWritableFolder) {
    // The text mixes \n with \r\n and has a non-ASCII letter, and the bytes include zeros, 0xff,
    // 10 and 13. Newline translation or stopping at a zero byte would break the comparison.
    const std::string text = "línea 1\nline 2\r\n";
    const std::vector<std::uint8_t> bytes{0, 1, 2, 0xff, 0, 10, 13};
    ASSERT_TRUE(m_files->writeText("note.txt", text));
    // Writes take an absolute path as well as a name relative to the writable folder.
    ASSERT_TRUE(m_files->writeBytes(path("data/blob.bin"), bytes));
    EXPECT_EQ(slurp(path("data/note.txt")), text);
    // Reads of relative names go through the search paths, so read by full path.
    EXPECT_EQ(m_files->readText(m_files->getWritablePath() + "note.txt"), text);
    EXPECT_EQ(m_files->readBytes(m_files->getWritablePath() + "blob.bin"), bytes);
    ASSERT_TRUE(m_files->writeText("note.txt", "")); // replaced, even by nothing
    // readText returns an optional, and this comparison holds only if it has a value: an empty
    // file is a successful read, unlike a missing one.
    EXPECT_EQ(m_files->readText(m_files->getWritablePath() + "note.txt"), "");
}

TEST_F(FileUtilsTest, ValueMapFilesRoundTrip) {
    ValueMap pending{{"datos", "4#@#500_#_-300#@#r0a#@#0#@#1#@#0#@#2#@#0"}};
    const std::string file = m_files->getWritablePath() + "g123.plist";
    ASSERT_TRUE(m_files->writeValueMapToFile(pending, "g123.plist"));
    EXPECT_TRUE(m_files->isFileExist(file));
    // Wrapping both maps in Value compares them with their types and contents.
    EXPECT_EQ(Value(m_files->getValueMapFromFile(file)), Value(pending));
    eng::LogCapture capture;
    EXPECT_TRUE(m_files->getValueMapFromFile("missing.plist").empty());
    EXPECT_FALSE(capture.lines().empty());
}

// The second write goes over an existing file. Since listing() shows every entry of the folder, a
// temporary file left by any of the three writes would appear as an extra name.
TEST_F(FileUtilsTest, AtomicWriteLeavesNoTemporaryBehind) {
    ASSERT_TRUE(m_files->writeText("f.txt", "old"));
    ASSERT_TRUE(m_files->writeText("f.txt", "new"));
    ASSERT_TRUE(m_files->writeValueMapToFile(ValueMap{{"k", "v"}}, "m.plist"));
    EXPECT_EQ(listing("data"), (std::vector<std::string>{"f.txt", "m.plist"}));
    EXPECT_EQ(slurp(path("data/f.txt")), "new");
}

TEST_F(FileUtilsTest, FailedWritesLeaveEverythingAsItWas) {
    put("data/keep.txt", "precious");
    put("data/folder/inside.txt", "inside");
    std::filesystem::create_directories(path("data/empty"));
    // The targets are a folder with a file in it, an empty folder, a file whose parent folders do
    // not exist, an existing file name with a trailing slash, and the root of the file system. The
    // missing parents must not be created either.
    const char* targets[] = {"folder", "empty", "no/such/dir/f.txt", "keep.txt/", "/"};
    const auto before = listing("data");
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        eng::LogCapture capture;
        EXPECT_FALSE(m_files->writeText(target, "new"));
        EXPECT_FALSE(m_files->writeValueMapToFile(ValueMap{{"k", "v"}}, target));
        EXPECT_FALSE(capture.lines().empty());
        // Compared after each target, so a stray temporary or a new folder is blamed on the target
        // that caused it.
        EXPECT_EQ(listing("data"), before);
    }
    EXPECT_EQ(listing("data/folder"), std::vector<std::string>{"inside.txt"});
    EXPECT_TRUE(listing("data/empty").empty());
    EXPECT_EQ(slurp(path("data/keep.txt")), "precious");
}

TEST_F(FileUtilsTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    put("data/ro/existing.txt", "old");
    ::chmod(path("data/ro").c_str(), 0500);
    // Root may write in spite of mode 0500. The failure cannot be provoked then, so the test is
    // skipped.
    if (::access(path("data/ro").c_str(), W_OK) == 0)
        GTEST_SKIP() << "these rights ignore folder permissions";
    eng::LogCapture capture;
    EXPECT_FALSE(m_files->writeText("ro/existing.txt", "new"));
    EXPECT_TRUE(capture.contains("cannot write"));
    // The failed write must leave no temporary next to the old file, and the old file must keep
    // its content.
    EXPECT_EQ(listing("data/ro"), std::vector<std::string>{"existing.txt"});
    EXPECT_EQ(slurp(path("data/ro/existing.txt")), "old");
}

// Removal aims at a state, the file being gone, so a missing file counts as success, even one in a
// folder that does not exist.
TEST_F(FileUtilsTest, RemoveFile) {
    put("data/gone.plist", "x");
    EXPECT_TRUE(m_files->removeFile("gone.plist"));
    EXPECT_FALSE(std::filesystem::exists(path("data/gone.plist")));
    EXPECT_TRUE(m_files->removeFile("gone.plist")); // already missing: no error
    EXPECT_TRUE(m_files->removeFile(path("data/never/was.plist")));

    // The folder is empty on purpose: a plain remove call would delete an empty folder, so only a
    // check of the file type keeps it.
    std::filesystem::create_directories(path("data/folder"));
    eng::LogCapture capture;
    EXPECT_FALSE(m_files->removeFile("folder"));
    EXPECT_TRUE(std::filesystem::is_directory(path("data/folder")));
    EXPECT_TRUE(capture.contains("cannot remove"));
}

TEST(FileUtils, SafeLeafNames) {
    // The limit is inclusive: a name of exactly kMaxLeafNameLength characters passes, and the
    // refused list has the same name with one more.
    const std::string longest(FileUtils::kMaxLeafNameLength, 'a');
    // Dots are fine inside or at the end of a name, as in "a..b" and "x."; the refused list shows
    // that a leading dot is not.
    const char* accepted[] = {"a", "123", "game_42.plist", "A-b_c.9", "x.", "UserDefault.xml", "a..b"};
    for (const char* name : accepted) EXPECT_TRUE(FileUtils::isSafeLeafName(name)) << name;
    EXPECT_TRUE(FileUtils::isSafeLeafName(longest));

    // The name with a zero byte is built with an explicit length of 3. Without it the string would
    // end at the zero and be "a", which is an accepted name.
    const std::string refused[] = {
        "",
        ".",
        "..",
        ".hidden",
        "../x",
        "a/b",
        "/etc/passwd",
        "a\\b",
        "sub/",
        "a b",
        "a\tb",
        "caf\xC3\xA9",
        "a:b",
        "a*",
        "~",
        "$HOME",
        "a\nb",
        std::string("a\0b", 3),
        "%2e%2e",
        longest + "a",
    };
    for (const std::string& name : refused) EXPECT_FALSE(FileUtils::isSafeLeafName(name)) << name;
}

} // namespace
