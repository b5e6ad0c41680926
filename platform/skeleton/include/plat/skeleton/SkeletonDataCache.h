#pragma once
// SkeletonDataCache: skeleton data by (JSON file, atlas file, data scale), so
// that ten butterflies read their files once. Atlases are cached by file too.
// Entries stay until purge(); the data is shared, so purging never breaks a
// skeleton still in use.

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "plat/skeleton/SkeletonData.h"

namespace plat {

class SkeletonDataCache {
public:
    static SkeletonDataCache& instance();

    // Null (with one log line from the reader) when either file is missing
    // or malformed; a failure is not cached, so a fixed file is read again.
    std::shared_ptr<SkeletonData> get(const std::string& jsonFile, const std::string& atlasFile,
                                      float scale);
    std::shared_ptr<Atlas> getAtlas(const std::string& atlasFile);
    void purge();
    size_t size() const { return data_.size(); }

private:
    std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<SkeletonData>> data_;
    std::map<std::string, std::shared_ptr<Atlas>> atlases_;
};

}  // namespace plat
