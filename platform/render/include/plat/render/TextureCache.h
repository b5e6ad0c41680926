#pragma once
// TextureCache: textures by full path, so one picture file is read once.
//
//  - addImage(file) resolves the name (asset name or absolute path) to a full
//    path, and returns the cached texture or reads the file. A missing or
//    corrupt file gives null (the image reader logs one line).
//  - The cache holds one reference per texture. Removing textures only drops
//    that reference: a sprite on screen keeps its texture alive and drawing.
//  - After a removal, addImage of the same name reads the file afresh (a
//    picture rewritten in the writable folder shows its new pixels).
//  - removeUnusedTextures drops the textures nobody else holds.

#include <map>
#include <string>

namespace plat {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    Texture2D* addImage(const std::string& file);
    // Caches a texture made from `image` under `key` (a texture already under
    // that key is returned unchanged).
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    // The full path `file` resolves to (the cache key), or "" when missing.
    std::string fullPathFor(const std::string& file) const;

    void removeAllTextures();
    void removeUnusedTextures();
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);

    size_t getTextureCount() const { return textures_.size(); }
    // One line per texture: key, size, references (debugging).
    std::string getCachedTextureInfo() const;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    std::map<std::string, Texture2D*> textures_;
};

}  // namespace plat
