/*
 * Keeps loaded atlases and skeletons in memory so that repeated requests share them.
 */
#include "plat/skeleton/SkeletonDataCache.h"

#include "plat/skeleton/SkeletonJson.h"

namespace plat {

SkeletonDataCache& SkeletonDataCache::instance() {
    static SkeletonDataCache cache;
    return cache;
}

std::shared_ptr<Atlas> SkeletonDataCache::getAtlas(const std::string& atlasFile) {
    auto it = atlases_.find(atlasFile);
    if (it != atlases_.end()) return it->second;
    std::shared_ptr<Atlas> atlas(Atlas::load(atlasFile));
    // Failures are not stored, so the next request tries the file again.
    if (atlas) atlases_[atlasFile] = atlas;
    return atlas;
}

std::shared_ptr<SkeletonData> SkeletonDataCache::get(const std::string& jsonFile, const std::string& atlasFile,
                                                     float scale) {
    // Scale is part of the key because it is baked into the data at load.
    auto key = std::make_tuple(jsonFile, atlasFile, scale);
    auto it = data_.find(key);
    if (it != data_.end()) return it->second;
    std::shared_ptr<Atlas> atlas = getAtlas(atlasFile);
    if (!atlas) return nullptr;
    std::shared_ptr<SkeletonData> data(SkeletonJson::readFile(jsonFile, atlas, scale));
    if (data) data_[key] = data;
    return data;
}

// Nodes holding a shared_ptr keep their data; only the cache lets go.
void SkeletonDataCache::purge() {
    data_.clear();
    atlases_.clear();
}

}  // namespace plat
