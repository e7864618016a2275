#pragma once

#include <map>
#include <memory>
#include <string>

#include "eng/base/Context.h"
#include "eng/base/Ref.h"
#include "eng/media/Texture.h"

namespace eng {

// Textures loaded by file name, shared by every sprite that shows them. The
// cache retains each texture; users (sprites, frames) retain their own, so
// dropping the cache never frees a texture still in use. Main thread only.
class TextureCache : public Service {
public:
    static std::unique_ptr<TextureCache> createDefault();
    // The current context's cache.
    static TextureCache* getInstance();

    // The texture for `name`, resolved through the search paths (an absolute
    // path is used as it is), loaded on first use. nullptr, with a log line,
    // when the file is missing or is not an image.
    Texture* addImage(const std::string& name);
    // Caches a texture made elsewhere under `key` (replacing what was there).
    void addTexture(const std::string& key, Texture* texture);
    // The cached texture for `name` (same resolution as addImage), or nullptr;
    // never loads.
    Texture* getTextureForKey(const std::string& name) const;
    // Forgets one texture, e.g. after its file was replaced on disk.
    void removeTextureForKey(const std::string& name);

    // Drops every cached texture (those in use stay alive with their users).
    void removeAllTextures();
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return m_textures.size(); }

private:
    std::string keyFor(const std::string& name, bool logMissing) const;

    std::map<std::string, RefPtr<Texture>> m_textures; // by resolved path
};

} // namespace eng
