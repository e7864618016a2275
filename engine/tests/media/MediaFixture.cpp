/*
 * Prepares the input files of a test on disk. The constructor points the engine's resource lookup
 * at a folder under the harness's writable path; the writers then put files below it and return
 * their full paths. Sheet text is composed with frameEntry and sheetPlist and stored with
 * writeText. An image that cannot be written marks the test as failed, but the path is still
 * returned.
 */
#include "MediaFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "eng/storage/FileUtils.h"

namespace media_test {
namespace {
// The caller must free the surface, which is null if SDL could not create it. The fill stores the
// colour without blending, so the alpha is kept as given.
SDL_Surface* filled(int width, int height, eng::Color4B c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return s;
}

// A name may contain folders: "img/a.png" creates "img" first, since neither the image writers nor
// a file stream would create it.
std::string prepared(const std::string& root, const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(root) / name;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}
} // namespace

MediaTest::MediaTest() {
    // The root keeps its trailing slash, so a test can form a full path as root + name.
    root = h.writablePath() + "res/";
    std::filesystem::create_directories(root);
    h.files().setResourceRoot(root);
}

std::string MediaTest::writePng(const std::string& name, int width, int height, eng::Color4B colour) {
    const std::string path = prepared(root, name);
    SDL_Surface* s = filled(width, height, colour);
    // The null test comes first so that saving is skipped without a surface. Both save functions
    // return 0 on success, and SDL_FreeSurface accepts null.
    EXPECT_TRUE(s && IMG_SavePNG(s, path.c_str()) == 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

std::string MediaTest::writeJpeg(const std::string& name, int width, int height) {
    const std::string path = prepared(root, name);
    SDL_Surface* s = filled(width, height, {0, 128, 255, 255});
    EXPECT_TRUE(s && IMG_SaveJPG(s, path.c_str(), 90) == 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

std::string MediaTest::writeText(const std::string& name, const std::string& text) {
    const std::string path = prepared(root, name);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string MediaTest::copySystemFont(const std::string& systemFile, const std::string& name) {
    const std::string path = prepared(root, name);
    std::filesystem::copy_file(systemFile, path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

std::string sheetPlist(const std::string& frameEntries, const std::string& textureFile) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\"><dict>\n"
           "<key>frames</key><dict>\n" +
           frameEntries +
           "</dict>\n"
           "<key>metadata</key><dict>"
           "<key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           textureFile +
           "</string>"
           "<key>size</key><string>{64,64}</string>"
           "</dict>\n"
           "</dict></plist>\n";
}

std::string frameEntry(const std::string& name, const std::string& frame, bool rotated,
                       const std::string& offset, const std::string& sourceSize) {
    std::string entry = "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
                        "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
                        (rotated ? "<true/>" : "<false/>");
    // An empty sourceSize leaves the key out, which lets tests cover frames that have no original
    // size of their own.
    if (!sourceSize.empty()) entry += "<key>sourceSize</key><string>" + sourceSize + "</string>";
    return entry + "</dict>\n";
}

} // namespace media_test
