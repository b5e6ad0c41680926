#pragma once
// Helpers shared by the skeleton tests: fixture paths, loading, log lines.

#include <memory>
#include <string>
#include <vector>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/skeleton/SkeletonJson.h"

namespace skeltest {

inline std::string dataPath(const std::string& name) {
    return std::string(VELMORIN_TEST_DATA) + "/skeleton/" + name;
}

// The three format versions of the same skeleton, with their atlases.
struct VersionCase {
    const char* json;
    const char* atlas;
    int major;
    int minor;
};
inline const std::vector<VersionCase>& versions() {
    static const std::vector<VersionCase> v = {
        {"hero-3.7.json", "hero-legacy.atlas", 3, 7},
        {"hero-3.8.json", "hero-legacy.atlas", 3, 8},
        {"hero-4.2.json", "hero4.atlas", 4, 2},
    };
    return v;
}

inline std::shared_ptr<plat::SkeletonData> load(const std::string& json, const std::string& atlas,
                                                float scale = 1.f) {
    std::shared_ptr<plat::Atlas> a(plat::Atlas::load(dataPath(atlas)));
    return std::shared_ptr<plat::SkeletonData>(plat::SkeletonJson::readFile(dataPath(json), a, scale));
}

// Log lines of the skeleton module recorded since the recorder was cleared.
inline std::vector<std::string> skeletonLogs() {
    std::vector<std::string> out;
    for (const auto& e : plat::Recorder::instance().eventsOf("log", "tag", plat::Value("skeleton")))
        out.push_back(e.get("text").asString());
    return out;
}

inline void quiet() {
    plat::setLogToStderr(false);
    plat::Recorder::instance().clear();
}

}  // namespace skeltest
