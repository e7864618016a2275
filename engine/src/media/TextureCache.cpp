/*
 * Loads an image file on first request and hands out the same texture while it stays cached, keyed
 * by the path keyFor finds. addTexture can store a texture under a free key, so lookup and removal
 * try the name as given before resolving it.
 */
#include "eng/media/TextureCache.h"

#include "eng/base/Log.h"
#include "eng/storage/FileUtils.h"

namespace eng {

std::unique_ptr<TextureCache> TextureCache::createDefault() { return std::make_unique<TextureCache>(); }

TextureCache* TextureCache::getInstance() { return &Context::current().get<TextureCache>(); }

std::string TextureCache::keyFor(const std::string& name, bool logMissing) const {
    if (name.empty()) return {};
    // An absolute path is its own key and is not checked for existence, so a missing file shows up
    // only when loading fails.
    if (name.front() == '/') return name;
    FileUtils& files = Context::current().get<FileUtils>();
    // Quiet lookups test for the file first, so fullPathForFilename is not asked about a missing
    // one.
    if (!logMissing && !files.isFileExist(name)) return {};
    return files.fullPathForFilename(name);
}

Texture* TextureCache::addImage(const std::string& name) {
    const std::string key = keyFor(name, true);
    if (key.empty()) {
        log("TextureCache: image %s not found", name.c_str());
        return nullptr;
    }
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second.get();
    Texture* texture = Texture::createFromFile(key);
    // A failure is not remembered, so the next request tries the file again.
    if (!texture) return nullptr;
    m_textures.emplace(key, texture);
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (key.empty() || !texture) return;
    m_textures[key] = texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.get();
    const std::string key = keyFor(name, false);
    // An empty key finds nothing, since neither addImage nor addTexture stores one.
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (m_textures.erase(name) != 0) return;
    const std::string key = keyFor(name, false);
    if (!key.empty()) m_textures.erase(key);
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // One reference is the cache's own.
        if (it->second->getReferenceCount() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

} // namespace eng
