/*
 * Gives the storage tests a folder of their own and small helpers to plant, read and list files in
 * it. The helpers use the standard library and not the engine, so they can serve as an independent
 * check. Names passed to path(), put() and listing() are relative to the folder, while slurp()
 * takes a full path.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace storage_test {

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "eng_storage_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and pattern holds the real name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The trailing slash lets path() simply join the two strings.
        m_dir = pattern + "/";
    }
    void TearDown() override {
        // With an error code the calls below do not throw on a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code ec;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_dir, ec);
    }

    // Absolute path of `name` inside the folder.
    std::string path(const std::string& name) const { return m_dir + name; }

    void put(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        // Binary mode here and in slurp() keeps \r\n and zero bytes exactly as given.
        std::ofstream out(path(name), std::ios::binary);
        out << content;
    }

    // A file that cannot be opened gives "", just like an empty one; tests that care about the
    // difference have to check that it exists.
    static std::string slurp(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Sorted names of the entries directly in `sub` (default: the folder).
    std::vector<std::string> listing(const std::string& sub = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path(sub)))
            names.push_back(entry.path().filename().string());
        // The order of a directory iterator is unspecified, so sorting is what makes two listings
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_dir;
};

} // namespace storage_test
