/*
 * Lays out small program folders under the temporary directory and checks which resource folder
 * the locator picks. The order under test is the folder beside the program, then the installed
 * share folder, then the build tree. The tests create or remove folders to make the search move on
 * to the next place.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "desktop/ResourceLocator.h"

namespace {

namespace fs = std::filesystem;
using desktop::ResourceLocator;

class ResourceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("zv_locator_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "bin");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // Ends in a slash, the form in which SDL reports the program's folder.
    std::string bin() const { return (m_root / "bin").string() + "/"; }
    fs::path m_root;
};

TEST_F(ResourceLocatorTest, BesideTheProgramComesBeforeTheInstalledFolder) {
    fs::create_directories(m_root / "bin/resources");
    fs::create_directories(m_root / "share/zorvel/resources");
    EXPECT_EQ(ResourceLocator::find(bin()), bin() + "resources/");

    // Only the first choice is removed, so the installed folder, there all along, now wins.
    fs::remove_all(m_root / "bin/resources");
    EXPECT_EQ(ResourceLocator::find(bin()), bin() + "../share/zorvel/resources/");
}

TEST_F(ResourceLocatorTest, WithNothingInstalledTheBuildTreeFolderIsUsed) {
    const auto candidates = ResourceLocator::candidates((m_root / "bin").string()); // no trailing slash
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], bin() + "resources/");
    // The list was built without a trailing slash and the search with one, so their agreement
    // shows that both spellings lead to the same place. The build tree's folder must exist on the
    // machine that runs this.
    EXPECT_EQ(candidates.back(), ResourceLocator::find(bin()));
    EXPECT_TRUE(fs::is_directory(candidates.back()));
}

TEST_F(ResourceLocatorTest, AFileNamedLikeTheFolderIsNotTaken) {
    {
        // Creates an empty plain file where the folder would be; a mere test for existence would
        // accept it.
        std::FILE* f = std::fopen((m_root / "bin/resources").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    EXPECT_NE(ResourceLocator::find(bin()), bin() + "resources/");
}

} // namespace
