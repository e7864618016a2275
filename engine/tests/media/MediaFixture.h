#pragma once

#include <gtest/gtest.h>

#include <string>

#include "eng/base/Types.h"
#include "eng/testing/Harness.h"

namespace media_test {

// A fresh engine whose resource root is an empty temporary folder the test
// fills with its own images, sheets and fonts.
class MediaTest : public ::testing::Test {
protected:
    MediaTest();

    // Writes a PNG / JPEG of one colour under the resource root; returns its path.
    std::string writePng(const std::string& name, int width, int height,
                         eng::Color4B colour = {255, 0, 0, 255});
    std::string writeJpeg(const std::string& name, int width, int height);
    std::string writeText(const std::string& name, const std::string& text);
    // Copies a system font into the resources under `name`.
    std::string copySystemFont(const std::string& systemFile, const std::string& name);

    eng::testing::Harness h;
    std::string root;
};

// A sheet in the "frame"/"offset"/"sourceSize" form with the given entries
// (each a complete <key>name</key><dict>...</dict> text).
std::string sheetPlist(const std::string& frameEntries, const std::string& textureFile);
std::string frameEntry(const std::string& name, const std::string& frame, bool rotated = false,
                       const std::string& offset = "{0,0}", const std::string& sourceSize = "");

inline constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace media_test
