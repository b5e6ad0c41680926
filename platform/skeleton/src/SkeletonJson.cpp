/*
 * Turns skeleton JSON into SkeletonData. Reader walks the document in order of dependency: bones,
 * slots, skins, linked meshes, events and then animations, since each later part refers to earlier
 * ones by name. Broken structure, such as an unknown parent bone, fails the whole file, while a
 * bad mesh or an unsupported timeline is logged and left out. Most animation timelines are first
 * collected as Key records, which build turns into a Timeline with its curves. The file's version
 * decides how curves and rotations are understood.
 */
#include "plat/skeleton/SkeletonJson.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "SkeletonFiles.h"
#include "plat/core/Log.h"
#include "plat/skeleton/MeshAttachment.h"
#include "plat/skeleton/RegionAttachment.h"

namespace plat {

namespace {

using simdjson::SUCCESS;
using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// --- small accessors (first member of that key; wrong types read as absent) ----

bool member(const object& o, const char* key, element& out) { return o.at_key(key).get(out) == SUCCESS; }

// Integers in the file are accepted too. Values are limited to ±3e38, inside the range of float,
// so the cast cannot overflow.
float num(const element& e, float def) {
    double d;
    if (e.get_double().get(d) != SUCCESS || !std::isfinite(d)) return def;
    if (d > 3.0e38) return 3.0e38f;
    if (d < -3.0e38) return -3.0e38f;
    return static_cast<float>(d);
}

float num(const object& o, const char* key, float def) {
    element e;
    return member(o, key, e) ? num(e, def) : def;
}

// Goes through float, so fractions are cut towards zero (2.7 gives 2) and whole numbers above
// 16777216 may be rounded. The limit of 2e9 keeps the cast within int and leaves room to add a
// slot index to the result, as readDrawOrder does.
int integer(const object& o, const char* key, int def) {
    float f = num(o, key, static_cast<float>(def));
    if (f > 2.0e9f) return 2000000000;
    if (f < -2.0e9f) return -2000000000;
    return static_cast<int>(f);
}

bool isString(const element& e) { return e.type() == element_type::STRING; }

std::string str(const element& e, const std::string& def) {
    std::string_view sv;
    if (e.get_string().get(sv) != SUCCESS) return def;
    return std::string(sv);
}

std::string str(const object& o, const char* key, const std::string& def) {
    element e;
    return member(o, key, e) ? str(e, def) : def;
}

bool boolean(const object& o, const char* key, bool def) {
    element e;
    bool b;
    if (!member(o, key, e) || e.get_bool().get(b) != SUCCESS) return def;
    return b;
}

bool getObject(const element& e, object& out) { return e.get_object().get(out) == SUCCESS; }
bool getArray(const element& e, array& out) { return e.get_array().get(out) == SUCCESS; }
bool objectMember(const object& o, const char* key, object& out) {
    element e;
    return member(o, key, e) && getObject(e, out);
}
bool arrayMember(const object& o, const char* key, array& out) {
    element e;
    return member(o, key, e) && getArray(e, out);
}

// Reads two hex digits at position `at`, in either case. A string that ends too early or holds any
// other character gives `def` for the whole byte. "8F" gives 8 * 16 + 15 = 143.
int hexByte(const std::string& s, size_t at, int def) {
    if (at + 2 > s.size()) return def;
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
        char c = s[i];
        v *= 16;
        if (c >= '0' && c <= '9') v += c - '0';
        else if (c >= 'a' && c <= 'f') v += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') v += c - 'A' + 10;
        else return def;
    }
    return v;
}

// "RRGGBBAA" or "RRGGBB" (alpha 1).
Color4F color(const std::string& s) {
    // Every byte falls back to 255, which is how a six-digit string gets alpha 1. An empty string
    // therefore reads as opaque white.
    return Color4F(hexByte(s, 0, 255) / 255.f, hexByte(s, 2, 255) / 255.f, hexByte(s, 4, 255) / 255.f,
                   hexByte(s, 6, 255) / 255.f);
}

// Largest "time" found anywhere below `e` (timelines the runtime skips still
// count for the duration).
float maxTimeIn(const element& e, int depth = 0) {
    // Bounds the recursion on deeply nested input; times further down are not counted.
    if (depth > 16) return 0.f;
    float best = 0.f;
    object o;
    array a;
    if (getObject(e, o)) {
        for (auto kv : o) {
            // A "time" member is taken as a number and not searched further. Starting from 0 means
            // that negative or non-numeric times never count.
            if (kv.key == "time") best = std::max(best, num(kv.value, 0.f));
            else best = std::max(best, maxTimeIn(kv.value, depth + 1));
        }
    } else if (getArray(e, a)) {
        for (element x : a) best = std::max(best, maxTimeIn(x, depth + 1));
    }
    return best;
}

// One key of a curve timeline before the curves are resolved.
struct Key {
    float time = 0.f;
    // Seven is the widest case, RGBA2: light red, green, blue and alpha, then dark red, green and
    // blue.
    float v[7] = {};
    // Says how c is to be read. NORMALISED uses c[0..3] as fractions of the segment, shared by all
    // channels. ABSOLUTE holds four numbers per channel, as real times and values. The curve
    // belongs to the segment from this key to the next.
    enum Kind { LINEAR, STEPPED, NORMALISED, ABSOLUTE } curve = LINEAR;
    // Four numbers for each of the seven possible channels.
    float c[28] = {};
    int absCount = 0;  // numbers given for ABSOLUTE
};

// Holds the state of one load. It writes straight into the SkeletonData it is given, so after a
// failure that object is only partly filled and has to be thrown away.
class Reader {
public:
    Reader(SkeletonData& d, std::shared_ptr<Atlas> atlas, float scale, std::string name)
        : d_(d), atlas_(std::move(atlas)), scale_(scale), name_(std::move(name)) {}

    bool read(const std::string& json);

private:
    // Always returns false, so a caller can log and give up in one statement.
    bool fail(const std::string& what) {
        logModule("skeleton", "skeleton file \"%s\" is malformed: %s", name_.c_str(), what.c_str());
        return false;
    }
    void skipped(const std::string& what) {
        // insert reports whether the entry is new, so each kind is logged once per file however
        // often it occurs.
        if (skippedKinds_.insert(what).second)
            logModule("skeleton", "skeleton file \"%s\": %s skipped", name_.c_str(), what.c_str());
    }

    bool readBones(const array& bones);
    bool readSlots(const array& slots);
    bool readSkin(const std::string& skinName, const object& slotsMap, const array* bones);
    void readAttachment(Skin& skin, int slot, const std::string& attName, const object& o);
    bool readMeshGeometry(MeshAttachment& m, const object& o, const std::string& attName);
    void resolveLinkedMeshes();
    void readEvents(const object& events);
    void readAnimation(const std::string& name, const object& o);

    // Timelines.
    bool readKeys(const array& keys, int channels, const char* const* fields, const float* defaults,
                  float valueScale, std::vector<Key>& out);
    void readCurve(const object& key, Key& k, int channels);
    std::unique_ptr<Timeline> build(Timeline::Type type, int target, std::vector<Key>& keys, float valueScale);
    void readBoneTimelines(AnimationClip& anim, int bone, const object& o, float& duration);
    void readSlotTimelines(AnimationClip& anim, int slot, const object& o, float& duration);
    void readDrawOrder(AnimationClip& anim, const array& keys, float& duration);
    void readEventKeys(AnimationClip& anim, const array& keys, float& duration);

    float time(const object& key) const { return num(key, "time", 0.f); }

    SkeletonData& d_;
    std::shared_ptr<Atlas> atlas_;
    // Applied to lengths only: positions, sizes and translations. Angles, scale factors and shear
    // stay as they are in the file.
    float scale_;
    std::string name_;
    // True for major versions below 4. It selects the meaning of curve arrays, turns on the
    // unwrapping of rotation keys and is passed on to each clip.
    bool v3_ = true;
    std::set<std::string> skippedKinds_;

    // A linked mesh waiting for its geometry. The raw pointers stay valid while more skins are
    // read, because d_.skins holds its skins through unique_ptr and growing the vector does not
    // move them.
    struct Linked {
        MeshAttachment* mesh;
        Skin* skin;
        int slot;
        std::string parent, parentSkin;
    };
    std::vector<Linked> linked_;
};

bool Reader::read(const std::string& json) {
    simdjson::dom::parser parser;
    // simdjson needs spare bytes after the text, which this copy provides. Elements refer to
    // memory of the parser, so they are used only during this call and every string that is kept
    // is copied.
    simdjson::padded_string padded(json);
    element doc;
    if (parser.parse(padded).get(doc) != SUCCESS) return fail("not JSON");
    object root;
    if (!getObject(doc, root)) return fail("not a JSON object");

    object skel;
    if (objectMember(root, "skeleton", skel)) {
        d_.version = str(skel, "spine", "");
        d_.hash = str(skel, "hash", "");
        d_.x = num(skel, "x", 0.f) * scale_;
        d_.y = num(skel, "y", 0.f) * scale_;
        d_.width = num(skel, "width", 0.f) * scale_;
        d_.height = num(skel, "height", 0.f) * scale_;
    }
    element skinsEl;
    bool hasSkins = member(root, "skins", skinsEl);
    if (!d_.version.empty()) {
        // atoi stops at the first character that is not a digit: "3.8.99" gives major 3, and the
        // text after the first dot gives minor 8.
        d_.versionMajor = std::atoi(d_.version.c_str());
        size_t dot = d_.version.find('.');
        d_.versionMinor = dot == std::string::npos ? 0 : std::atoi(d_.version.c_str() + dot + 1);
    } else {
        // No version: the skins' layout tells 3.7 and older from 3.8.
        array a;
        bool arr = hasSkins && getArray(skinsEl, a);
        d_.versionMajor = 3;
        d_.versionMinor = arr ? 8 : 7;
    }
    // Has to be settled before any animation is read.
    v3_ = d_.versionMajor < 4;
    d_.scale = scale_;
    // The data keeps its own share of the atlas, so the pages remain available to whoever draws
    // it. A null atlas is allowed here; attachments then have no region.
    d_.atlas = atlas_;

    array bones;
    if (!arrayMember(root, "bones", bones) || bones.size() == 0) return fail("no bones");
    if (!readBones(bones)) return false;
    array slots;
    // A file may do without slots, but slots that are present must all be readable.
    if (arrayMember(root, "slots", slots) && !readSlots(slots)) return false;

    for (const char* c : {"ik", "transform", "path", "physics"}) {
        // Constraints are not applied, only reported, and an empty list is not worth a line in the
        // log.
        array a;
        if (arrayMember(root, c, a) && a.size() > 0) skipped(std::string(c) + " constraints");
    }

    if (hasSkins) {
        object so;
        array sa;
        if (getObject(skinsEl, so)) {  // 3.5-3.7: {"default": {slot: {name: {...}}}}
            for (auto kv : so) {
                object slotsMap;
                if (!getObject(kv.value, slotsMap)) continue;
                if (!readSkin(std::string(kv.key), slotsMap, nullptr)) return false;
            }
        } else if (getArray(skinsEl, sa)) {  // 3.8+: [{"name", "attachments", "bones"}]
            for (element e : sa) {
                object s;
                if (!getObject(e, s)) continue;
                object slotsMap;
                array skinBones;
                bool hasBones = arrayMember(s, "bones", skinBones);
                if (!objectMember(s, "attachments", slotsMap)) {
                    // A skin with no attachments still exists (and may switch bones on).
                    auto skin = std::make_unique<Skin>(str(s, "name", "default"), d_.slots.size());
                    if (hasBones) {
                        for (element b : skinBones) {
                            int bi = d_.findBoneIndex(str(b, ""));
                            // Bone names the skeleton lacks are dropped without failing the file.
                            if (bi >= 0) skin->bones.push_back(bi);
                        }
                    }
                    d_.skins.push_back(std::move(skin));
                    continue;
                }
                if (!readSkin(str(s, "name", "default"), slotsMap, hasBones ? &skinBones : nullptr)) return false;
            }
        }
    }
    // Guarantees that a default skin exists, so the search below cannot come back empty and
    // defaultSkin is never null.
    if (!d_.findSkin("default")) {
        d_.skins.insert(d_.skins.begin(), std::make_unique<Skin>("default", d_.slots.size()));
    }
    // "default" first.
    auto def = std::find_if(d_.skins.begin(), d_.skins.end(), [](const std::unique_ptr<Skin>& s) {
        return s->getName() == "default";
    });
    // Moves the default skin to the front and shifts those before it by one place, keeping their
    // order: A, B, default becomes default, A, B.
    std::rotate(d_.skins.begin(), def, def + 1);
    d_.defaultSkin = d_.skins.front().get();
    // Waits until all skins are read, as a parent mesh may live in a skin that comes later in the
    // file.
    resolveLinkedMeshes();

    object events;
    // Comes before the animations, whose event keys look up these definitions.
    if (objectMember(root, "events", events)) readEvents(events);

    object anims;
    if (objectMember(root, "animations", anims)) {
        for (auto kv : anims) {  // file order, repeated names kept
            object a;
            if (!getObject(kv.value, a)) continue;
            readAnimation(std::string(kv.key), a);
        }
    }
    return true;
}

// `known` lets the caller tell a real "normal" from an unrecognised word, since both return
// NORMAL.
Inherit inheritOf(const std::string& s, bool& known) {
    known = true;
    if (s == "normal") return Inherit::NORMAL;
    if (s == "onlyTranslation") return Inherit::ONLY_TRANSLATION;
    if (s == "noRotationOrReflection") return Inherit::NO_ROTATION_OR_REFLECTION;
    if (s == "noScale") return Inherit::NO_SCALE;
    if (s == "noScaleOrReflection") return Inherit::NO_SCALE_OR_REFLECTION;
    known = false;
    return Inherit::NORMAL;
}

// Parents are looked up among the bones read so far, so a file that lists a child before its
// parent is rejected. In the result a parent's index is always lower than its child's.
bool Reader::readBones(const array& bones) {
    for (element e : bones) {
        object o;
        if (!getObject(e, o)) return fail("a bone is not an object");
        BoneData b;
        b.index = static_cast<int>(d_.bones.size());
        element nameEl;
        if (!member(o, "name", nameEl) || !isString(nameEl)) return fail("a bone has no name");
        b.name = str(nameEl, "");
        element parentEl;
        // An explicit null counts as no parent.
        if (member(o, "parent", parentEl) && !parentEl.is_null()) {
            b.parent = d_.findBoneIndex(str(parentEl, ""));
            if (b.parent < 0) return fail("bone \"" + b.name + "\" has an unknown parent");
        } else if (!d_.bones.empty()) {
            return fail("bone \"" + b.name + "\" has no parent");
        }
        b.length = num(o, "length", 0.f) * scale_;
        b.x = num(o, "x", 0.f) * scale_;
        b.y = num(o, "y", 0.f) * scale_;
        b.rotation = num(o, "rotation", 0.f);
        b.scaleX = num(o, "scaleX", 1.f);
        b.scaleY = num(o, "scaleY", 1.f);
        b.shearX = num(o, "shearX", 0.f);
        b.shearY = num(o, "shearY", 0.f);
        // "inherit" wins when a bone has both keys.
        std::string mode = str(o, "inherit", str(o, "transform", ""));
        if (!mode.empty()) {
            bool known;
            b.inherit = inheritOf(mode, known);
            if (!known) logModule("skeleton", "skeleton file \"%s\": bone \"%s\" has unknown inherit mode \"%s\"",
                                  name_.c_str(), b.name.c_str(), mode.c_str());
        } else {
            // Before 3.5: two flags.
            bool rot = boolean(o, "inheritRotation", true), sc = boolean(o, "inheritScale", true);
            // Both flags off leaves only the translation. With only rotation off, reflection is
            // dropped as well, because the modes have no value for rotation alone.
            if (!rot && !sc) b.inherit = Inherit::ONLY_TRANSLATION;
            else if (!rot) b.inherit = Inherit::NO_ROTATION_OR_REFLECTION;
            else if (!sc) b.inherit = Inherit::NO_SCALE;
        }
        b.skinRequired = boolean(o, "skin", false);
        d_.bones.push_back(b);
    }
    return true;
}

SkeletonBlendMode blendOf(const std::string& s) {
    if (s == "additive") return SkeletonBlendMode::ADDITIVE;
    if (s == "multiply") return SkeletonBlendMode::MULTIPLY;
    if (s == "screen") return SkeletonBlendMode::SCREEN;
    return SkeletonBlendMode::NORMAL;
}

// Slot order in the file becomes the index order, which skins, timelines and the setup draw order
// build on.
bool Reader::readSlots(const array& slots) {
    for (element e : slots) {
        object o;
        if (!getObject(e, o)) return fail("a slot is not an object");
        SlotData s;
        s.index = static_cast<int>(d_.slots.size());
        s.name = str(o, "name", "");
        std::string bone = str(o, "bone", "");
        s.bone = d_.findBoneIndex(bone);
        if (s.bone < 0) return fail("slot \"" + s.name + "\" is on an unknown bone");
        element c;
        if (member(o, "color", c) && isString(c)) s.color = color(str(c, ""));
        // Only red, green and blue of the dark colour are taken; alpha is fixed at 1 whatever the
        // file says.
        if (member(o, "dark", c) && isString(c)) {
            s.hasDarkColor = true;
            Color4F dark = color(str(c, ""));
            s.darkColor = Color4F(dark.r, dark.g, dark.b, 1.f);
        }
        // Kept as a name, because the skins that hold the attachment have not been read yet.
        s.attachmentName = str(o, "attachment", "");
        s.blendMode = blendOf(str(o, "blend", "normal"));
        d_.slots.push_back(s);
    }
    return true;
}

// Adds to a skin of the same name if there is one, so a repeated name merges. `bones` is null for
// the layouts that have no bone list. Slots must already be read: the new skin is sized by their
// number and the map is keyed by their names.
bool Reader::readSkin(const std::string& skinName, const object& slotsMap, const array* bones) {
    Skin* skin = d_.findSkin(skinName);
    if (!skin) {
        d_.skins.push_back(std::make_unique<Skin>(skinName, d_.slots.size()));
        skin = d_.skins.back().get();
    }
    if (bones) {
        for (element b : *bones) {
            int bi = d_.findBoneIndex(str(b, ""));
            if (bi >= 0) skin->bones.push_back(bi);
        }
    }
    for (auto kv : slotsMap) {
        int slot = d_.findSlotIndex(std::string(kv.key));
        // Unlike an unknown bone in a skin's list, an unknown slot fails the whole file.
        if (slot < 0) return fail("skin \"" + skinName + "\" names an unknown slot \"" + std::string(kv.key) + "\"");
        object atts;
        if (!getObject(kv.value, atts)) continue;
        for (auto a : atts) {
            object ao;
            if (!getObject(a.value, ao)) continue;
            readAttachment(*skin, slot, std::string(a.key), ao);
        }
    }
    return true;
}

void Reader::readAttachment(Skin& skin, int slot, const std::string& attName, const object& o) {
    const std::string type = str(o, "type", "region");
    // Without a "path" the attachment's own name is the name of its atlas region.
    const std::string path = str(o, "path", attName);
    if (type == "region") {
        auto r = std::make_unique<RegionAttachment>(attName);
        r->path = path;
        r->x = num(o, "x", 0.f) * scale_;
        r->y = num(o, "y", 0.f) * scale_;
        r->scaleX = num(o, "scaleX", 1.f);
        r->scaleY = num(o, "scaleY", 1.f);
        r->rotation = num(o, "rotation", 0.f);
        r->width = num(o, "width", 32.f) * scale_;
        r->height = num(o, "height", 32.f) * scale_;
        element c;
        if (member(o, "color", c) && isString(c)) r->color = color(str(c, ""));
        r->region = atlas_ ? atlas_->findRegion(path) : nullptr;
        // The attachment is still added without a region, so the skin knows its name;
        // SkeletonAnimation::draw passes over it.
        if (!r->region)
            logModule("skeleton", "skeleton file \"%s\": no atlas region \"%s\"", name_.c_str(), path.c_str());
        // Called after region, size and offsets are set, since it works from them.
        r->updateRegion();
        skin.setAttachment(slot, attName, std::move(r));
        return;
    }
    if (type == "mesh" || type == "linkedmesh") {
        auto m = std::make_unique<MeshAttachment>(attName);
        m->path = path;
        element c;
        if (member(o, "color", c) && isString(c)) m->color = color(str(c, ""));
        m->width = num(o, "width", 32.f) * scale_;
        m->height = num(o, "height", 32.f) * scale_;
        m->region = atlas_ ? atlas_->findRegion(path) : nullptr;
        if (!m->region)
            logModule("skeleton", "skeleton file \"%s\": no atlas region \"%s\"", name_.c_str(), path.c_str());
        if (type == "linkedmesh") {
            // The pointer is noted before ownership moves to the skin on the next line. Geometry
            // and the call to updateRegion follow in resolveLinkedMeshes.
            linked_.push_back({m.get(), &skin, slot, str(o, "parent", ""), str(o, "skin", "default")});
            skin.setAttachment(slot, attName, std::move(m));
            return;
        }
        // A mesh with bad geometry is logged and dropped, and the rest of the skin is still read.
        if (!readMeshGeometry(*m, o, attName)) return;
        m->updateRegion();
        skin.setAttachment(slot, attName, std::move(m));
        return;
    }
    skipped(type + " attachments");
}

// Fills uvs, triangles and vertices, and for a weighted mesh the bones list too. On false the mesh
// may be half filled and must not be used.
bool Reader::readMeshGeometry(MeshAttachment& m, const object& o, const std::string& attName) {
    auto bad = [&](const char* why) {
        logModule("skeleton", "skeleton file \"%s\": mesh \"%s\" skipped: %s", name_.c_str(), attName.c_str(), why);
        return false;
    };
    array uvs, tris, verts;
    if (!arrayMember(o, "uvs", uvs) || !arrayMember(o, "triangles", tris) || !arrayMember(o, "vertices", verts))
        return bad("uvs, triangles or vertices missing");
    for (element e : uvs) m.regionUVs.push_back(num(e, 0.f));
    // The limit of 65535 vertices lets every index fit in 16 bits, for the triangles here as well
    // as for the batches in SkeletonAnimation::draw.
    if (m.regionUVs.size() % 2 != 0 || m.regionUVs.empty() || m.regionUVs.size() / 2 > 65535)
        return bad("odd uvs");
    const size_t n = m.regionUVs.size() / 2;
    for (element e : tris) {
        // A value that is not a number becomes -1 and is caught by the range check on the next
        // line.
        float f = num(e, -1.f);
        if (f < 0 || f >= static_cast<float>(n)) return bad("triangle index out of range");
        m.triangles.push_back(static_cast<uint16_t>(f));
    }
    // Cuts an incomplete last triangle: 8 indices become 6.
    m.triangles.resize(m.triangles.size() / 3 * 3);
    std::vector<float> v;
    for (element e : verts) v.push_back(num(e, 0.f));
    // Two numbers per vertex, as many as there are uvs, mean a plain mesh that moves with its
    // slot's bone. A weighted vertex with at least one bone takes five or more numbers, so its
    // total differs.
    if (v.size() == m.regionUVs.size()) {
        for (float& x : v) x *= scale_;
        m.vertices = std::move(v);
    } else {
        size_t i = 0;
        // Each vertex is a bone count followed by bone index, x, y and weight for each bone. With
        // scale 1, the numbers 2, 0, 10, 5, 0.6, 1, -3, 4, 0.4 add 2, 0, 1 to bones and 10, 5,
        // 0.6, -3, 4, 0.4 to vertices.
        for (size_t k = 0; k < n; ++k) {
            if (i >= v.size()) return bad("weighted vertices too short");
            float countF = v[i++];
            if (countF < 0 || countF > 64) return bad("bad bone count");
            int count = static_cast<int>(countF);
            m.bones.push_back(count);
            for (int b = 0; b < count; ++b) {
                // Checked before the four reads below, so a count larger than the remaining data
                // cannot run past the end.
                if (i + 4 > v.size()) return bad("weighted vertices too short");
                float bi = v[i];
                if (bi < 0 || bi >= static_cast<float>(d_.bones.size())) return bad("bone index out of range");
                m.bones.push_back(static_cast<int>(bi));
                m.vertices.push_back(v[i + 1] * scale_);
                m.vertices.push_back(v[i + 2] * scale_);
                // The weight is a fraction and not a length, so it is not scaled.
                m.vertices.push_back(v[i + 3]);
                i += 4;
            }
        }
        // Leftover numbers mean that the counts did not match the data, so the vertices read so
        // far cannot be relied on either.
        if (i != v.size()) return bad("weighted vertices too long");
    }
    m.hullLength = integer(o, "hull", 0);
    return true;
}

void Reader::resolveLinkedMeshes() {
    for (const Linked& l : linked_) {
        Skin* parentSkin = d_.findSkin(l.parentSkin);
        Attachment* p = parentSkin ? parentSkin->getAttachment(l.slot, l.parent) : nullptr;
        // A parent of another type is treated like a missing one, which keeps the cast to
        // MeshAttachment valid.
        auto* parent = p && p->getType() == AttachmentType::MESH ? static_cast<MeshAttachment*>(p) : nullptr;
        if (!parent || !parent->triangles.size()) {
            logModule("skeleton", "skeleton file \"%s\": linked mesh \"%s\" skipped: no parent mesh \"%s\"",
                      name_.c_str(), l.mesh->getName().c_str(), l.parent.c_str());
            l.skin->setAttachment(l.slot, l.mesh->getName(), nullptr);
            continue;
        }
        // Copies the geometry but keeps the linked mesh's own region, colour and size.
        // updateRegion then fits the copied uvs to that region. The vertices were scaled when the
        // parent was read and must not be scaled again.
        l.mesh->regionUVs = parent->regionUVs;
        l.mesh->triangles = parent->triangles;
        l.mesh->bones = parent->bones;
        l.mesh->vertices = parent->vertices;
        l.mesh->hullLength = parent->hullLength;
        l.mesh->updateRegion();
    }
    // Drop the attachments left empty.
    linked_.clear();
}

void Reader::readEvents(const object& events) {
    for (auto kv : events) {
        object o;
        auto e = std::make_unique<EventData>();
        e->name = std::string(kv.key);
        // An event whose value is not an object still exists, with the defaults of EventData.
        if (getObject(kv.value, o)) {
            e->intValue = integer(o, "int", 0);
            e->floatValue = num(o, "float", 0.f);
            e->stringValue = str(o, "string", "");
            e->audioPath = str(o, "audio", "");
            e->volume = num(o, "volume", 1.f);
            e->balance = num(o, "balance", 0.f);
        }
        // The unique_ptr keeps each EventData at a fixed address while the list grows; event keys
        // hold plain pointers to them.
        d_.events.push_back(std::move(e));
    }
}

// --- timelines -------------------------------------------------------------------

void Reader::readCurve(const object& key, Key& k, int channels) {
    element c;
    if (!member(key, "curve", c)) return;
    if (isString(c)) {
        if (str(c, "") == "stepped") k.curve = Key::STEPPED;
        return;
    }
    array a;
    if (getArray(c, a)) {
        std::vector<float> v;
        for (element x : a) v.push_back(num(x, 0.f));
        if (v3_) {
            // 3.5-3.7: [cx1, cy1, cx2, cy2], 0..1 of the segment.
            if (v.size() < 4) return;
            k.curve = Key::NORMALISED;
            for (int i = 0; i < 4; ++i) k.c[i] = v[static_cast<size_t>(i)];
        } else {
            // 4.x: four absolute numbers per channel.
            k.curve = Key::ABSOLUTE;
            // Extra numbers are ignored, so c cannot overflow. A shorter list is allowed, and
            // build draws a straight line for each channel it does not cover.
            k.absCount = static_cast<int>(std::min<size_t>(v.size(), static_cast<size_t>(channels) * 4));
            for (int i = 0; i < k.absCount; ++i) k.c[i] = v[static_cast<size_t>(i)];
        }
        return;
    }
    // 3.8: curve = cx1, c2 = cy1, c3 = cx2, c4 = cy2.
    k.curve = Key::NORMALISED;
    k.c[0] = num(c, 0.f);
    // The missing ones default to 0, 1 and 1, so a file may leave out c2, c3 or c4 when they have
    // these values.
    k.c[1] = num(key, "c2", 0.f);
    k.c[2] = num(key, "c3", 1.f);
    k.c[3] = num(key, "c4", 1.f);
}

// Reads `channels` numbers per key, so `fields` and `defaults` must have at least that many
// entries. Values leave here already multiplied by valueScale.
bool Reader::readKeys(const array& keys, int channels, const char* const* fields, const float* defaults,
                      float valueScale, std::vector<Key>& out) {
    for (element e : keys) {
        object o;
        if (!getObject(e, o)) continue;
        Key k;
        k.time = time(o);
        // Keeps times from going backwards: 0, 0.5, 0.3 becomes 0, 0.5, 0.5. A late key is moved,
        // not dropped.
        if (!out.empty() && k.time < out.back().time) k.time = out.back().time;
        for (int ch = 0; ch < channels; ++ch) {
            k.v[ch] = num(o, fields[ch], defaults[ch]) * valueScale;
        }
        readCurve(o, k, channels);
        out.push_back(k);
    }
    return !out.empty();
}

// Adds all frames first and then shapes the segments between them, as a curve is set by the index
// of its first frame. The values in `keys` are already scaled; valueScale is needed only for curve
// numbers taken straight from the file. The number of channels follows from the type and has to
// match what the caller stored in each key.
std::unique_ptr<Timeline> Reader::build(Timeline::Type type, int target, std::vector<Key>& keys, float valueScale) {
    auto t = std::make_unique<Timeline>(type, target);
    const int channels = t->getChannels();
    for (const Key& k : keys) t->addFrame(k.time, k.v);
    // The last key starts no segment, so its curve is ignored. Writing i + 1 < size() also avoids
    // wrapping below zero for an empty list.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& k = keys[i];
        const float t0 = k.time, t1 = keys[i + 1].time;
        if (k.curve == Key::STEPPED) {
            t->setCurve(i, Timeline::Curve::STEPPED);
        } else if (k.curve == Key::NORMALISED) {
            for (int ch = 0; ch < channels; ++ch) {
                const float v0 = k.v[ch], v1 = keys[i + 1].v[ch];
                // Fractions become real times and values. From time 1 to 3 and value 10 to 20, cx1
                // = 0.25 and cy1 = 0.5 put the first control point at 1.5 and 15. No valueScale
                // here, because v0 and v1 already contain it.
                t->setBezier(i, ch, t0 + k.c[0] * (t1 - t0), v0 + k.c[1] * (v1 - v0), t0 + k.c[2] * (t1 - t0),
                             v0 + k.c[3] * (v1 - v0));
            }
        } else if (k.curve == Key::ABSOLUTE) {
            for (int ch = 0; ch < channels; ++ch) {
                const float v0 = k.v[ch], v1 = keys[i + 1].v[ch];
                // With 6 numbers for 2 channels, the first channel has its 4 and is used, while
                // the second would need 8 and goes to the else branch.
                if ((ch + 1) * 4 <= k.absCount) {
                    const float* c = &k.c[ch * 4];
                    // These values come unscaled from the file, unlike the keys, so they are
                    // scaled here. Times are never scaled.
                    t->setBezier(i, ch, c[0], c[1] * valueScale, c[2], c[3] * valueScale);
                } else {  // a channel the file left out: straight
                    // Control points at one third and two thirds of the way make the Bezier curve
                    // a straight line at even speed.
                    t->setBezier(i, ch, t0 + (t1 - t0) / 3, v0 + (v1 - v0) / 3, t0 + (t1 - t0) * 2 / 3,
                                 v0 + (v1 - v0) * 2 / 3);
                }
            }
        }
    }
    return t;
}

// Builds one Timeline per supported entry and raises `duration` to the latest time seen. The
// timelines keep the order of the file.
void Reader::readBoneTimelines(AnimationClip& anim, int bone, const object& o, float& duration) {
    static const char* const kValue[] = {"value"};
    static const char* const kAngle[] = {"angle"};
    static const char* const kXY[] = {"x", "y"};
    static const float k0[] = {0.f, 0.f};
    static const float k1[] = {1.f, 1.f};
    for (auto kv : o) {
        const std::string_view name = kv.key;
        array keys;
        if (!getArray(kv.value, keys) || keys.size() == 0) continue;
        std::vector<Key> ks;
        Timeline::Type type;
        float valueScale = 1.f;
        if (name == "rotate") {
            type = Timeline::Type::ROTATE;
            // "angle" up to 4.0, "value" from 4.0 on: take whichever each key has.
            for (element e : keys) {
                object k;
                if (!getObject(e, k)) continue;
                Key key;
                key.time = time(k);
                // The same rule as in readKeys: time never runs backwards.
                if (!ks.empty() && key.time < ks.back().time) key.time = ks.back().time;
                element v;
                key.v[0] = member(k, "value", v) ? num(v, 0.f) : num(k, kAngle[0], 0.f);
                readCurve(k, key, 1);
                ks.push_back(key);
            }
            if (ks.empty()) continue;
            // Has to be done before build, which derives the control points from these values.
            if (v3_) {
                // 3.x turns the shorter way between keys: unwrap the values.
                for (size_t i = 1; i < ks.size(); ++i) {
                    float dlt = ks[i].v[0] - ks[i - 1].v[0];
                    // Brings the step into -180 up to but not including 180. From 10 to 350 the
                    // step is 340; floor(520 / 360) is 1, so it becomes -20 and the second key is
                    // stored as -10. Each key builds on the already unwrapped one before it, so
                    // longer turns add up past 360.
                    dlt -= 360.f * std::floor((dlt + 180.f) / 360.f);
                    ks[i].v[0] = ks[i - 1].v[0] + dlt;
                }
            }
        } else if (name == "translate" || name == "scale" || name == "shear") {
            type = name == "translate" ? Timeline::Type::TRANSLATE
                                       : name == "scale" ? Timeline::Type::SCALE : Timeline::Type::SHEAR;
            valueScale = name == "translate" ? scale_ : 1.f;
            // A missing scale counts as 1 and a missing translation or shear as 0, so a key that
            // leaves out an axis does not change the bone on it.
            readKeys(keys, 2, kXY, name == "scale" ? k1 : k0, valueScale, ks);
        } else if (name == "translatex" || name == "translatey" || name == "scalex" || name == "scaley" ||
                   name == "shearx" || name == "sheary") {
            // Among the names let in above, only the scale ones have 'c' as second letter; 't' as
            // first letter marks the translations below.
            const bool isScale = name[1] == 'c';
            type = name == "translatex"   ? Timeline::Type::TRANSLATE_X
                   : name == "translatey" ? Timeline::Type::TRANSLATE_Y
                   : name == "scalex"     ? Timeline::Type::SCALE_X
                   : name == "scaley"     ? Timeline::Type::SCALE_Y
                   : name == "shearx"     ? Timeline::Type::SHEAR_X
                                          : Timeline::Type::SHEAR_Y;
            valueScale = name[0] == 't' ? scale_ : 1.f;
            readKeys(keys, 1, kValue, isScale ? k1 : k0, valueScale, ks);
        } else {
            skipped("bone timeline \"" + std::string(name) + "\"");
            // The timeline is not played, yet its keys still count towards the length of the clip.
            duration = std::max(duration, maxTimeIn(kv.value));
            continue;
        }
        // The array was not empty, but it may have held no objects.
        if (ks.empty()) continue;
        auto t = build(type, bone, ks, valueScale);
        duration = std::max(duration, t->getLastTime());
        anim.addTimeline(std::move(t));
    }
}

void Reader::readSlotTimelines(AnimationClip& anim, int slot, const object& o, float& duration) {
    for (auto kv : o) {
        const std::string_view name = kv.key;
        array keys;
        if (!getArray(kv.value, keys) || keys.size() == 0) continue;
        if (name == "attachment") {
            auto t = std::make_unique<Timeline>(Timeline::Type::ATTACHMENT, slot);
            float last = 0.f;
            for (element e : keys) {
                object k;
                if (!getObject(e, k)) continue;
                element n;
                // A name that is null, missing or not a string is stored as `has` false with an
                // empty text, so it stays distinct from a real attachment name.
                bool has = member(k, "name", n) && isString(n);
                float tm = std::max(time(k), last);
                last = tm;
                t->addAttachmentFrame(tm, has, has ? str(n, "") : std::string());
            }
            if (t->getFrameCount() == 0) continue;
            duration = std::max(duration, t->getLastTime());
            anim.addTimeline(std::move(t));
            continue;
        }
        Timeline::Type type;
        bool twoColour = false;
        if (name == "color" || name == "rgba") type = Timeline::Type::RGBA;
        else if (name == "rgb") type = Timeline::Type::RGB;
        else if (name == "alpha") type = Timeline::Type::ALPHA;
        else if (name == "twoColor" || name == "rgba2") { type = Timeline::Type::RGBA2; twoColour = true; }
        else if (name == "rgb2") { type = Timeline::Type::RGB2; twoColour = true; }
        else {
            skipped("slot timeline \"" + std::string(name) + "\"");
            duration = std::max(duration, maxTimeIn(kv.value));
            continue;
        }
        // The channels stored below must add up to this number, as readCurve and build both rely
        // on it.
        const int channels = Timeline::channelsOf(type);
        std::vector<Key> ks;
        for (element e : keys) {
            object k;
            if (!getObject(e, k)) continue;
            Key key;
            key.time = time(k);
            if (!ks.empty() && key.time < ks.back().time) key.time = ks.back().time;
            if (type == Timeline::Type::ALPHA) {
                key.v[0] = num(k, "value", 0.f);  // the exporter leaves out 0
            } else {
                // A missing light colour reads as opaque white. One-colour timelines keep theirs
                // under "color", two-colour ones under "light".
                Color4F light = color(str(k, twoColour ? "light" : "color", "FFFFFFFF"));
                key.v[0] = light.r; key.v[1] = light.g; key.v[2] = light.b;
                // Alpha takes channel 3 only for the types that have it, so the dark colour starts
                // at channel 4 for RGBA2 and at 3 for RGB2.
                int next = 3;
                if (type == Timeline::Type::RGBA || type == Timeline::Type::RGBA2) key.v[next++] = light.a;
                if (twoColour) {
                    Color4F dark = color(str(k, "dark", "000000"));
                    key.v[next++] = dark.r; key.v[next++] = dark.g; key.v[next++] = dark.b;
                }
            }
            readCurve(k, key, channels);
            ks.push_back(key);
        }
        if (ks.empty()) continue;
        // Colours are already in 0..1 and need no scale.
        auto t = build(type, slot, ks, 1.f);
        duration = std::max(duration, t->getLastTime());
        anim.addTimeline(std::move(t));
    }
}

// Each frame stores a full list of slot indices by place. A key without offsets stores an empty
// list, and so does a bad one after a line in the log.
void Reader::readDrawOrder(AnimationClip& anim, const array& keys, float& duration) {
    auto t = std::make_unique<Timeline>(Timeline::Type::DRAW_ORDER, 0);
    const int n = static_cast<int>(d_.slots.size());
    float last = 0.f;
    for (element e : keys) {
        object k;
        if (!getObject(e, k)) continue;
        float tm = std::max(time(k), last);
        last = tm;
        array offsets;
        std::vector<int> order;
        if (arrayMember(k, "offsets", offsets) && offsets.size() > 0) {
            // Moved slots go to index + offset; the others fill the free places in setup order.
            order.assign(static_cast<size_t>(n), -1);
            std::vector<int> unchanged;
            int original = 0;
            bool ok = true;
            for (element oe : offsets) {
                object off;
                if (!getObject(oe, off)) { ok = false; break; }
                int slot = d_.findSlotIndex(str(off, "slot", ""));
                // Offsets must be listed in rising slot order without repeats. An unknown slot
                // gives -1 and is caught here too. This also guarantees that the loop below ends.
                if (slot < original) { ok = false; break; }
                while (original != slot) unchanged.push_back(original++);
                int place = original + integer(off, "offset", 0);
                // The target place must exist and still be free.
                if (place < 0 || place >= n || order[static_cast<size_t>(place)] != -1) { ok = false; break; }
                order[static_cast<size_t>(place)] = original++;
            }
            if (ok) {
                while (original < n) unchanged.push_back(original++);
                // Filling from the back with the highest remaining slot keeps the unmoved ones in
                // order. With 4 slots and slot 0 moved by +2, place 2 holds 0, the unmoved are 1,
                // 2, 3, and the result is 1, 2, 0, 3.
                for (int i = n - 1; i >= 0; --i) {
                    if (order[static_cast<size_t>(i)] == -1) {
                        if (unchanged.empty()) { ok = false; break; }
                        order[static_cast<size_t>(i)] = unchanged.back();
                        unchanged.pop_back();
                    }
                }
            }
            if (!ok) {
                logModule("skeleton", "skeleton file \"%s\": animation \"%s\": bad draw order key ignored",
                          name_.c_str(), anim.getName().c_str());
                order.clear();
            }
        }
        t->addDrawOrderFrame(tm, std::move(order));
    }
    if (t->getFrameCount() == 0) return;
    duration = std::max(duration, t->getLastTime());
    anim.addTimeline(std::move(t));
}

void Reader::readEventKeys(AnimationClip& anim, const array& keys, float& duration) {
    auto t = std::make_unique<Timeline>(Timeline::Type::EVENT, 0);
    float last = 0.f;
    for (element e : keys) {
        object k;
        if (!getObject(e, k)) continue;
        const EventData* data = d_.findEvent(str(k, "name", ""));
        float tm = std::max(time(k), last);
        last = tm;
        // Done before the lookup result is tested, so even an unknown event lengthens the clip.
        duration = std::max(duration, tm);
        if (!data) {
            logModule("skeleton", "skeleton file \"%s\": animation \"%s\": unknown event \"%s\" ignored",
                      name_.c_str(), anim.getName().c_str(), str(k, "name", "").c_str());
            continue;
        }
        SkeletonEvent ev;
        ev.data = data;
        ev.time = tm;
        // Values missing from the key come from the event's definition.
        ev.intValue = integer(k, "int", data->intValue);
        ev.floatValue = num(k, "float", data->floatValue);
        ev.stringValue = str(k, "string", data->stringValue);
        ev.volume = num(k, "volume", data->volume);
        ev.balance = num(k, "balance", data->balance);
        t->addEventFrame(ev);
    }
    if (t->getFrameCount() == 0) return;
    anim.addTimeline(std::move(t));
}

// Reads all parts of one animation into a new clip. `duration` is passed by reference through the
// readers and ends as the latest time in any part, played or not.
void Reader::readAnimation(const std::string& name, const object& o) {
    auto anim = std::make_unique<AnimationClip>(name, v3_);
    float duration = 0.f;
    // The timelines of each bone or slot named in `m`; one the skeleton lacks
    // is reported and only lengthens the animation.
    auto readNamed = [&](const object& m, const char* what, auto findIndex, auto readTimelines) {
        for (auto entry : m) {
            // The kind of lookup and the reader are passed in, so bones and slots share this loop
            // and its handling of unknown names.
            int index = findIndex(std::string(entry.key));
            object tl;
            if (!getObject(entry.value, tl)) continue;
            if (index < 0) {
                logModule("skeleton", "skeleton file \"%s\": animation \"%s\": unknown %s \"%s\" ignored",
                          name_.c_str(), name.c_str(), what, std::string(entry.key).c_str());
                duration = std::max(duration, maxTimeIn(entry.value));
                continue;
            }
            readTimelines(index, tl);
        }
    };
    for (auto kv : o) {
        const std::string_view part = kv.key;
        object m;
        array a;
        if (part == "bones" && getObject(kv.value, m)) {
            readNamed(
                m, "bone", [this](const std::string& n) { return d_.findBoneIndex(n); },
                [&](int bone, const object& tl) { readBoneTimelines(*anim, bone, tl, duration); });
        } else if (part == "slots" && getObject(kv.value, m)) {
            readNamed(
                m, "slot", [this](const std::string& n) { return d_.findSlotIndex(n); },
                [&](int slot, const object& tl) { readSlotTimelines(*anim, slot, tl, duration); });
        } else if ((part == "drawOrder" || part == "draworder") && getArray(kv.value, a)) {
            readDrawOrder(*anim, a, duration);
        } else if (part == "events" && getArray(kv.value, a)) {
            readEventKeys(*anim, a, duration);
        } else {
            // deform (3.x) / attachments (4.x), constraint timelines: not played.
            skipped("\"" + std::string(part) + "\" timelines");
            duration = std::max(duration, maxTimeIn(kv.value));
        }
    }
    // Set last, once every part has had its chance to raise it.
    anim->setDuration(duration);
    d_.animations.push_back(std::move(anim));
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonJson::read(const std::string& json, std::shared_ptr<Atlas> atlas, float scale,
                                                 const std::string& name) {
    auto data = std::make_unique<SkeletonData>();
    Reader reader(*data, std::move(atlas), scale, name);
    // On failure the partly filled data is freed here and the caller gets null; the reason has
    // already been logged.
    if (!reader.read(json)) return nullptr;
    return data;
}

// Logs an unreadable file here, while bad content is logged by the reader under the same file
// name.
std::unique_ptr<SkeletonData> SkeletonJson::readFile(const std::string& file, std::shared_ptr<Atlas> atlas,
                                                     float scale) {
    std::string text;
    if (!skeleton_files::read(file, text)) {
        logModule("skeleton", "skeleton file \"%s\" not found", file.c_str());
        return nullptr;
    }
    return read(text, std::move(atlas), scale, file);
}

}  // namespace plat
