/*
 * Reads a text atlas into pages and named regions and works out where each region lies as
 * fractions of its page. Atlas::load reads the file and hands its text to Atlas::parse, which goes
 * line by line and passes keys with their values to pageProperty or regionProperty. UVs depend on
 * the page size, so parse computes them last, and load has setPageSize compute them again when the
 * size must come from the PNG. AtlasRegion::regionUV then turns picture coordinates into page
 * coordinates.
 */
#include "plat/skeleton/Atlas.h"

#include <cstdint>
#include <cstdlib>

#include "SkeletonFiles.h"
#include "plat/core/Log.h"

namespace plat {

namespace {

// Strips '\r' as well, so text with Windows line endings parses the same. A string of blanks comes
// back empty.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// The result has at least one element: "" gives one empty string, and "1, ,3" gives "1", "" and
// "3", so positions are kept.
std::vector<std::string> splitValues(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        out.push_back(trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// A missing or non-numeric value gives 0. The clamp to a billion either way makes the cast to int
// fit and leaves room for x + width in computeUVs: two clamped values sum to at most 2000000000.
int toInt(const std::vector<std::string>& v, size_t i) {
    if (i >= v.size()) return 0;
    long n = std::strtol(v[i].c_str(), nullptr, 10);
    if (n > 1000000000L) n = 1000000000L;
    if (n < -1000000000L) n = -1000000000L;
    return static_cast<int>(n);
}

float toFloat(const std::vector<std::string>& v, size_t i) {
    return i < v.size() ? std::strtof(v[i].c_str(), nullptr) : 0.f;
}

// Applies one region property; legacy and 4.x keys side by side.
void regionProperty(AtlasRegion& r, const std::string& key, const std::vector<std::string>& v,
                    bool& hasOrig) {
    if (key == "xy") {
        r.x = toInt(v, 0); r.y = toInt(v, 1);
    } else if (key == "size") {
        r.width = toInt(v, 0); r.height = toInt(v, 1);
    } else if (key == "bounds") {
        r.x = toInt(v, 0); r.y = toInt(v, 1); r.width = toInt(v, 2); r.height = toInt(v, 3);
    } else if (key == "offset") {
        r.offsetX = toFloat(v, 0); r.offsetY = toFloat(v, 1);
    } else if (key == "orig") {
        // hasOrig tells finishRegion in parse that the original size was given and must not be
        // replaced by the packed size.
        r.originalWidth = toInt(v, 0); r.originalHeight = toInt(v, 1); hasOrig = true;
    } else if (key == "offsets") {
        r.offsetX = toFloat(v, 0); r.offsetY = toFloat(v, 1);
        r.originalWidth = toInt(v, 2); r.originalHeight = toInt(v, 3); hasOrig = true;
    } else if (key == "rotate") {
        const std::string& s = v.empty() ? std::string() : v[0];
        // Accepts a flag or an angle. Adding 360 before the second modulo makes negatives
        // positive: -90 becomes 270, and 450 becomes 90. Angles that are not quarter turns, such
        // as 45, fall back to 0, because regionUV has cases for quarter turns only.
        if (s == "true") r.degrees = 90;
        else if (s == "false" || s.empty()) r.degrees = 0;
        else r.degrees = ((toInt(v, 0) % 360) + 360) % 360;
        if (r.degrees % 90 != 0) r.degrees = 0;
    } else if (key == "index") {
        r.index = toInt(v, 0);
    } else if (key == "split") {
        // Cleared first, so a repeated key replaces the earlier list instead of extending it.
        r.splits.clear();
        for (size_t i = 0; i < v.size(); ++i) r.splits.push_back(toInt(v, i));
    } else if (key == "pad") {
        r.pads.clear();
        for (size_t i = 0; i < v.size(); ++i) r.pads.push_back(toInt(v, i));
    }
}

void pageProperty(AtlasPage& p, const std::string& key, const std::vector<std::string>& v) {
    // Keys not listed here are ignored, as in regionProperty.
    if (key == "size") {
        p.width = toInt(v, 0); p.height = toInt(v, 1);
    } else if (key == "format") {
        p.format = v.empty() ? "" : v[0];
    } else if (key == "filter") {
        p.minFilter = v.empty() ? "" : v[0];
        // A single filter name serves for both minifying and magnifying.
        p.magFilter = v.size() > 1 ? v[1] : p.minFilter;
    } else if (key == "repeat") {
        p.repeat = v.empty() ? "none" : v[0];
    } else if (key == "pma") {
        p.pma = !v.empty() && v[0] == "true";
    } else if (key == "scale") {
        p.scale = toFloat(v, 0);
    }
}

// Width and height from a PNG file's header.
bool pngSize(const std::string& path, int& w, int& h) {
    std::string bytes;
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height.
    if (!skeleton_files::read(path, bytes) || bytes.size() < 24) return false;
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be32 = [&](size_t at) {
        // PNG stores integers with the high byte first. The cast to uint8_t stops bytes of 0x80
        // and above from being sign-extended; 00 00 02 00 gives 512.
        return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24) |
               (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
    };
    uint32_t pw = be32(16), ph = be32(20);
    // w and h are written only on success, so the caller's values survive a failure.
    if (pw == 0 || ph == 0 || pw > 65536 || ph > 65536) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

}  // namespace

// Takes pu and pv from 0 to 1 across the upright packed picture, with pv running down, and undoes
// the rotation it has on the page.
Vec2 AtlasRegion::regionUV(float pu, float pv) const {
    float w = u2 - u, h = v2 - v;
    switch (degrees) {
        // The picture's top-left (0, 0) lands on (u, v2) and its top-right (1, 0) on (u, v), so
        // its top edge runs up the left side of the page rectangle.
        case 90: return {u + pv * w, v2 - pu * h};
        case 180: return {u2 - pu * w, v2 - pv * h};
        case 270: return {u2 - pv * w, v + pu * h};
        default: return {u + pu * w, v + pv * h};
    }
}

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& atlasPath) {
    auto atlas = std::unique_ptr<Atlas>(new Atlas());
    atlas->path_ = atlasPath;
    const std::string folder = skeleton_files::folderOf(atlasPath);

    enum class In { NOTHING, PAGE, REGION } in = In::NOTHING;
    bool pageNext = true;  // the next name line starts a page
    bool hasOrig = false;
    // Gives a region without a usable original size its packed size. It must run before the state
    // leaves REGION, hence the calls at a blank line, at the next name and after the loop.
    auto finishRegion = [&]() {
        if (in != In::REGION) return;
        AtlasRegion& r = atlas->regions_.back();
        if (!hasOrig || r.originalWidth <= 0 || r.originalHeight <= 0) {
            r.originalWidth = r.width;
            r.originalHeight = r.height;
        }
    };

    size_t pos = 0;
    int lineNo = 0;
    // Using <= lets the last line through without a newline; pos then becomes size + 1, which ends
    // the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = trim(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (line.empty()) {
            finishRegion();
            // A blank line after a page or region makes the next name a page. Further blank lines
            // change nothing.
            if (in != In::NOTHING) pageNext = true;
            in = In::NOTHING;
            continue;
        }
        size_t colon = line.find(':');
        // A colon anywhere makes the line a property, so only lines without one can name a page or
        // region. After a blank line, properties go to the latest page, if there is one.
        if (colon != std::string::npos) {
            std::string key = trim(line.substr(0, colon));
            std::vector<std::string> values = splitValues(line.substr(colon + 1));
            if (in == In::PAGE) pageProperty(atlas->pages_.back(), key, values);
            else if (in == In::REGION) regionProperty(atlas->regions_.back(), key, values, hasOrig);
            else if (atlas->pages_.empty()) continue;  // header lines before the first page
            else pageProperty(atlas->pages_.back(), key, values);
            continue;
        }
        finishRegion();
        if (pageNext || atlas->pages_.empty()) {
            AtlasPage page;
            page.name = line;
            // Joined with no separator, so folder has to bring its own.
            page.path = folder + line;
            atlas->pages_.push_back(page);
            in = In::PAGE;
            pageNext = false;
        } else {
            AtlasRegion r;
            r.name = line;
            r.page = static_cast<int>(atlas->pages_.size()) - 1;
            atlas->regions_.push_back(r);
            in = In::REGION;
            hasOrig = false;
        }
    }
    finishRegion();

    if (atlas->pages_.empty()) {
        logModule("skeleton", "atlas \"%s\" has no page", atlasPath.c_str());
        return nullptr;
    }
    // Done after the whole text is read, when pages_ and each region's rectangle are final.
    for (AtlasRegion& r : atlas->regions_) atlas->computeUVs(r);
    return atlas;
}

std::unique_ptr<Atlas> Atlas::load(const std::string& file) {
    std::string text, full;
    if (!skeleton_files::read(file, text, &full)) {
        logModule("skeleton", "atlas file \"%s\" not found", file.c_str());
        return nullptr;
    }
    // Page picture paths are built from full, the path filled in by the read, not from the name
    // passed in.
    std::unique_ptr<Atlas> atlas = parse(text, full);
    if (!atlas) return nullptr;
    // Old atlases may omit the page size: take it from the picture's header.
    for (size_t i = 0; i < atlas->pages_.size(); ++i) {
        AtlasPage& p = atlas->pages_[i];
        if (p.width > 0 && p.height > 0) continue;
        int w = 0, h = 0;
        // setPageSize also refreshes the UVs that parse left at zero for this page. A failure is
        // only logged, and the atlas is still returned.
        if (pngSize(p.path, w, h)) atlas->setPageSize(static_cast<int>(i), w, h);
        else logModule("skeleton", "atlas page \"%s\" has no size", p.path.c_str());
    }
    return atlas;
}

// With x 64, width 32 and height 16 on a page 256 wide, a rotated region spans 16 pixels across: u
// is 0.25 and u2 is 80 / 256 = 0.3125.
void Atlas::computeUVs(AtlasRegion& r) const {
    const AtlasPage& p = pages_[static_cast<size_t>(r.page)];
    // Avoids dividing by zero; regionUV maps every point to (0, 0) until the page has a size.
    if (p.width <= 0 || p.height <= 0) {
        r.u = r.v = r.u2 = r.v2 = 0.f;
        return;
    }
    // A rotated region covers height x width pixels of the page.
    int fw = r.rotated() ? r.height : r.width;
    int fh = r.rotated() ? r.width : r.height;
    r.u = static_cast<float>(r.x) / p.width;
    r.v = static_cast<float>(r.y) / p.height;
    r.u2 = static_cast<float>(r.x + fw) / p.width;
    r.v2 = static_cast<float>(r.y + fh) / p.height;
}

// The first of several regions with the same name wins. The pointer refers into regions_, so it
// lives no longer than the atlas.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const AtlasRegion& r : regions_) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// An index out of range is ignored. Only regions on the given page are recomputed.
void Atlas::setPageSize(int page, int width, int height) {
    if (page < 0 || static_cast<size_t>(page) >= pages_.size()) return;
    pages_[static_cast<size_t>(page)].width = width;
    pages_[static_cast<size_t>(page)].height = height;
    for (AtlasRegion& r : regions_) {
        if (r.page == page) computeUVs(r);
    }
}

}  // namespace plat
