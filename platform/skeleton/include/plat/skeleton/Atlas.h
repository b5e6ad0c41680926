#pragma once
// Atlas: the texture atlas text format that goes with a skeleton.
//
// The text is read line by line. A page starts with a name line at the top
// of the file or after a blank line (the picture file, relative to the
// atlas), followed by its properties; every later name line starts a region
// of that page, followed by its properties. A line holding ':' is a property
// "key: v1, v2, ..."; the order of properties is free and unknown keys are
// ignored. Both region syntaxes are read:
//   legacy (up to 3.8): xy, size, orig, offset, rotate true|false, index,
//                       split, pad;
//   4.x:                bounds x,y,w,h, offsets left,bottom,origW,origH,
//                       rotate false|true|degrees, index.
// Page properties: size, format, filter, repeat, pma (premultiplied alpha),
// scale.
//
// Geometry. Page pixels are y down from the top-left corner. A region's
// x, y are its top-left corner in the page; width, height its packed size as
// listed (unrotated); offsetX/offsetY the whitespace stripped at the left and
// bottom of the original picture of originalWidth x originalHeight. A region
// stored rotated (degrees 90, the legacy `rotate: true`) lies in the page
// turned 90 degrees counter-clockwise and covers height x width pixels there.
// u, v, u2, v2 are the corners of that footprint divided by the page size.
// regionUV() maps a point given in the unrotated packed picture (0..1, y down)
// to page coordinates, whatever the rotation.
//
// Bad input: text that holds no page, or a region line before any page, is
// malformed (load fails with one log line under "skeleton"). Numbers that do
// not parse read as 0.

#include <memory>
#include <string>
#include <vector>

#include "plat/core/Geometry.h"

namespace plat {

struct AtlasPage {
    std::string name;      // as written in the atlas
    std::string path;      // name joined to the atlas file's folder
    int width = 0;         // 0 when the atlas gives no size (taken from the picture)
    int height = 0;
    std::string format;
    std::string minFilter, magFilter;
    std::string repeat = "none";
    bool pma = false;      // 4.x: the picture holds premultiplied colours
    float scale = 1.f;
};

struct AtlasRegion {
    std::string name;
    int page = 0;          // index into Atlas::pages()
    int x = 0, y = 0;      // top-left of the footprint in the page, pixels
    int width = 0, height = 0;                  // packed size, unrotated
    float offsetX = 0.f, offsetY = 0.f;         // stripped at left and bottom
    int originalWidth = 0, originalHeight = 0;  // before stripping
    int degrees = 0;       // 0, 90, 180 or 270 (counter-clockwise in the page)
    int index = -1;
    std::vector<int> splits, pads;
    float u = 0.f, v = 0.f, u2 = 0.f, v2 = 0.f;

    bool rotated() const { return degrees == 90 || degrees == 270; }
    // Page coordinates (0..1, y down) of the point (pu, pv) of the unrotated
    // packed picture (0..1, y down).
    Vec2 regionUV(float pu, float pv) const;
};

class Atlas {
public:
    // Reads atlas text; `atlasPath` names the file (its folder prefixes the
    // page names). Null with one log line when the text is malformed.
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& atlasPath);
    // Reads an atlas file (asset name or absolute path). Null with one log
    // line when it is missing or malformed.
    static std::unique_ptr<Atlas> load(const std::string& file);

    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<AtlasRegion>& regions() const { return regions_; }
    // The first region of that name (file order), or null.
    const AtlasRegion* findRegion(const std::string& name) const;
    // Sets a page's size (from its picture when the atlas gave none) and
    // recomputes the texture coordinates of its regions.
    void setPageSize(int page, int width, int height);
    const std::string& getPath() const { return path_; }

private:
    void computeUVs(AtlasRegion& r) const;

    std::string path_;
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
};

}  // namespace plat
