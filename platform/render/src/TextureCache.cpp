/*
 * Shares textures by string key, keeping one reference to each and returning plain pointers that
 * callers retain if they need them longer. Pictures loaded by file name are stored under their
 * resolved path, while ready-made images are stored under the caller's key as given. Lookup and
 * removal by key therefore try the given string first and the resolved path second. Textures stay
 * until removed by hand or swept by removeUnusedTextures.
 */
#include "plat/render/TextureCache.h"

#include <vector>

#include "plat/core/Log.h"
#include "plat/render/Image.h"
#include "plat/render/Texture2D.h"
#include "plat/storage/FileUtils.h"

namespace plat {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();  // lives for the process
    return cache;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::fullPathFor(const std::string& file) const {
    if (file.empty()) return "";
    return FileUtils::getInstance()->fullPathForFilename(file);
}

Texture2D* TextureCache::addImage(const std::string& file) {
    if (file.empty()) {
        logModule("render", "TextureCache: empty picture name");
        return nullptr;
    }
    // Two names that resolve to the same path share one texture, and a hit returns before anything
    // is read from disk.
    std::string key = fullPathFor(file);
    if (!key.empty()) {
        auto it = textures_.find(key);
        if (it != textures_.end()) return it->second;
    }
    // The image reader logs a missing or unreadable file once.
    Image* image = new Image();
    bool ok = image->initWithImageFile(key.empty() ? file : key);
    Texture2D* tex = nullptr;
    if (ok) {
        tex = new Texture2D();
        if (tex->initWithImage(image)) {
            tex->setPath(key);
            textures_[key] = tex;  // the cache's reference
        } else {
            delete tex;
            tex = nullptr;
        }
    }
    // The texture copied the pixels, so the image is not needed after this on either outcome.
    image->release();
    return tex;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || key.empty()) {
        logModule("render", "TextureCache: no image or key");
        return nullptr;
    }
    auto it = textures_.find(key);
    // An existing key wins: the new image is ignored and the texture already stored is returned.
    if (it != textures_.end()) return it->second;
    Texture2D* tex = new Texture2D();
    if (!tex->initWithImage(image)) {
        delete tex;
        return nullptr;
    }
    tex->setPath(key);
    textures_[key] = tex;
    return tex;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::string full = fullPathFor(key);
    it = textures_.find(full);
    return it != textures_.end() ? it->second : nullptr;
}

void TextureCache::removeAllTextures() {
    // Entries leave the map before their textures are released, so a lookup cannot find one that
    // is going away.
    auto old = std::move(textures_);
    textures_.clear();
    for (auto& kv : old) kv.second->release();
}

void TextureCache::removeUnusedTextures() {
    std::vector<Texture2D*> unused;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 means only the cache still holds the texture. One in use elsewhere has 2 or
        // more and stays.
        if (it->second->getReferenceCount() == 1) {
            unused.push_back(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // Released after the walk, so no texture is destroyed while the map is being iterated.
    for (Texture2D* t : unused) t->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Searches by pointer because the caller has no key, so the cost grows with the cache. A
    // texture that is not cached is left alone and its count is unchanged.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) it = textures_.find(fullPathFor(key));
    if (it == textures_.end()) return;
    Texture2D* t = it->second;
    textures_.erase(it);
    t->release();
}

// Gives one line per texture, such as "a.png" 64x32 refs=1, where refs includes the cache's own
// reference.
std::string TextureCache::getCachedTextureInfo() const {
    std::string out;
    for (const auto& kv : textures_)
        out += formatString("\"%s\" %dx%d refs=%u\n", kv.first.c_str(), kv.second->getPixelsWide(),
                            kv.second->getPixelsHigh(), kv.second->getReferenceCount());
    return out;
}

}  // namespace plat
