#pragma once
// SkeletonJson: reads the skeleton JSON export, versions 3.5 to 4.x.
//
// The version (skeleton.spine) picks the layouts: skins as an object
// (3.5-3.7) or an array (3.8+), in either case recognised by shape; the
// curve encoding (3.5-3.7 normalised [cx1, cy1, cx2, cy2]; 3.8 `curve` with
// c2, c3, c4; 4.x absolute per-channel arrays); rotate keys `angle` (3.x) or
// `value` (4.x, `angle` also accepted); colour timelines `color`/`twoColor`
// (3.x) or `rgba`, `rgb`, `alpha`, `rgba2`, `rgb2` (4.x); key times required
// up to 3.7, 0 when absent from 3.8. Object members are walked in file order
// with repeated keys kept, so repeated animation names all survive.
//
// The data scale multiplies every length: bone positions and lengths,
// attachment positions and sizes, mesh vertices, translate keys (and their
// curve values), skeleton bounds.
//
// Attachments take their atlas region by `path` (else by name); a missing
// region is logged once per attachment and the attachment is kept undrawn.
// Parts the runtime does not play are skipped with one log line each kind:
// ik / transform / path constraints, deform and constraint timelines,
// bounding box, path, point and clipping attachments.
//
// Malformed input (not JSON, not an object, no bones, a bone whose parent is
// unknown or not listed before it, a slot on an unknown bone, an attachment
// under an unknown slot) gives null and one log line under "skeleton".

#include <memory>
#include <string>

#include "plat/skeleton/SkeletonData.h"

namespace plat {

class SkeletonJson {
public:
    // `name` is used in log lines only.
    static std::unique_ptr<SkeletonData> read(const std::string& json, std::shared_ptr<Atlas> atlas,
                                              float scale, const std::string& name);
    // Reads a file (asset name or absolute path); null with one log line when
    // it is missing or malformed.
    static std::unique_ptr<SkeletonData> readFile(const std::string& file, std::shared_ptr<Atlas> atlas,
                                                  float scale);
};

}  // namespace plat
