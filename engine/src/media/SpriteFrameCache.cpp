/*
 * Keeps sprite frames by name, filled from sheet property lists or added singly. Loading a sheet
 * file resolves its path, reads its map, finds its texture and passes both to
 * addSpriteFramesWithDictionary, which checks each entry against the texture and stores the good
 * ones. Frames of different sheets share one set of names, in which a later addition replaces an
 * earlier one.
 */
#include "eng/media/SpriteFrameCache.h"

#include "SpriteSheetReader.h"
#include "eng/base/Log.h"
#include "eng/media/TextureCache.h"
#include "eng/storage/FileUtils.h"

namespace eng {
namespace {
std::string folderOf(const std::string& path) {
    // The slash is kept so that a file name can be appended directly: "ui/menu.plist" gives "ui/",
    // and a bare name gives an empty folder.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The texture a sheet names: beside the sheet first, then through the search
// paths; with no name, the sheet's own name with ".png".
Texture* sheetTexture(const std::string& sheetPath, std::string name) {
    if (name.empty()) {
        // For "ui/menu.plist" the leaf is "menu.plist", which is cut at its last dot, so the
        // texture name becomes "menu.png".
        std::string leaf = sheetPath.substr(folderOf(sheetPath).size());
        const auto dot = leaf.find_last_of('.');
        if (dot != std::string::npos) leaf.resize(dot);
        name = leaf + ".png";
    }
    FileUtils& files = Context::current().get<FileUtils>();
    const std::string beside = folderOf(sheetPath) + name;
    // An absolute name must not be joined to the sheet's folder. front() is valid because name has
    // been filled in above if it was empty.
    if (name.front() != '/' && files.isFileExist(beside))
        return TextureCache::getInstance()->addImage(beside);
    return TextureCache::getInstance()->addImage(name);
}

Rect textureBounds(const Texture& t) { return Rect(Vec2(), t.getContentSize()); }

bool inside(const Rect& r, const Rect& bounds) {
    // Touching the edge is allowed, so a region ending at x 256 fits a texture 256 wide. A NaN
    // coordinate fails its comparison and counts as outside.
    return r.getMinX() >= bounds.getMinX() && r.getMinY() >= bounds.getMinY() &&
           r.getMaxX() <= bounds.getMaxX() && r.getMaxY() <= bounds.getMaxY();
}
} // namespace

std::unique_ptr<SpriteFrameCache> SpriteFrameCache::createDefault() {
    return std::make_unique<SpriteFrameCache>();
}

SpriteFrameCache* SpriteFrameCache::getInstance() { return &Context::current().get<SpriteFrameCache>(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    FileUtils& files = Context::current().get<FileUtils>();
    const std::string path = files.fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: sheet %s not found", plist.c_str());
        return false;
    }
    const ValueMap root = files.getValueMapFromFile(path);
    if (root.empty()) {
        log("SpriteFrameCache: sheet %s is empty or damaged", plist.c_str());
        return false;
    }
    // This first reading only serves to find the texture name. addSpriteFramesWithDictionary reads
    // the sheet again and logs the skipped entries, so they are dropped here rather than reported
    // twice.
    std::vector<std::string> ignored;
    const std::string named = textureFile.empty() ? media::readSheet(root, ignored).textureFile : textureFile;
    // A texture given by the caller goes straight to the texture cache. Only a name taken from the
    // sheet, or derived from it, is tried beside the sheet first.
    Texture* texture =
        textureFile.empty() ? sheetTexture(path, named) : TextureCache::getInstance()->addImage(named);
    if (!texture) {
        log("SpriteFrameCache: no texture for sheet %s", plist.c_str());
        return false;
    }
    return addSpriteFramesWithDictionary(root, texture, plist);
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture* texture,
                                                     const std::string& origin) {
    if (!texture) return false;
    std::vector<std::string> skipped;
    const media::SheetInfo info = media::readSheet(sheet, skipped);
    const Rect bounds = textureBounds(*texture);
    // Entries are judged one by one, so a partly bad sheet still adds its good frames and returns
    // true; the result is false when none was usable.
    std::size_t added = 0;
    for (const media::SheetFrame& f : info.frames) {
        // The bounds test uses the extents in the texture, not the upright ones: a turned 30 x 50
        // frame at x 60 reaches x 110 and is refused on a texture 100 wide.
        SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
        // A region outside the texture would make renderers read past its pixels.
        if (!frame || !inside(frame->getRectInTexture(), bounds)) {
            skipped.push_back(f.name);
            continue;
        }
        frame->setName(f.name);
        m_frames[f.name] = frame;
        ++added;
    }
    for (const std::string& name : skipped)
        log("SpriteFrameCache: %s: frame %s is malformed, skipped", origin.c_str(), name.c_str());
    if (added == 0) log("SpriteFrameCache: %s has no usable frame", origin.c_str());
    return added > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // A frame that already has a name keeps it, so one frame can be cached under several names.
    if (frame->getName().empty()) frame->setName(name);
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() { m_frames.clear(); }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    FileUtils& files = Context::current().get<FileUtils>();
    const std::string path = files.fullPathForFilename(plist);
    if (path.empty()) return;
    // The names come from reading the sheet again, so the file must still be found. Each listed
    // name is erased whichever sheet supplied the cached frame, and a name that is not cached
    // erases nothing.
    std::vector<std::string> ignored;
    for (const media::SheetFrame& f : media::readSheet(files.getValueMapFromFile(path), ignored).frames)
        m_frames.erase(f.name);
}

} // namespace eng
