#pragma once

#include <map>
#include <memory>
#include <string>

#include "eng/base/Context.h"
#include "eng/base/Ref.h"
#include "eng/media/SpriteFrame.h"
#include "eng/storage/Value.h"

namespace eng {

// Frames of loaded sprite sheets, found by name. A sheet is a property list
// whose "frames" dict maps each frame name to its region and whose
// "metadata" names the texture (looked up beside the sheet first, then
// through the search paths). Main thread only.
class SpriteFrameCache : public Service {
public:
    static std::unique_ptr<SpriteFrameCache> createDefault();
    static SpriteFrameCache* getInstance();

    // Adds every frame of the sheet; false, with a log line, when the sheet or
    // its texture is missing or damaged. Names already present are replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Same, with the texture given instead of the one the sheet names.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithDictionary(const ValueMap& sheet, Texture* texture, const std::string& origin);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The frame, or nullptr when no loaded sheet has it (no log line: callers
    // often fall back to a file of the same name).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    std::size_t getSpriteFrameCount() const { return m_frames.size(); }

    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the sheet defines.
    void removeSpriteFramesFromFile(const std::string& plist);

private:
    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
};

} // namespace eng
