// velmorin_assetgen MANIFEST... OUTDIR: writes the placeholder asset pack.
// Each screen keeps its own manifest file; text tables of one name are merged
// so every screen can add its keys, and any other asset named twice is an error.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <iterator>
#include <sstream>
#include <string>

#include "Manifest.h"
#include "Writers.h"

using namespace assetgen;

namespace {

// Text that atoi cannot read becomes 0 and is refused by the range test, while trailing characters
// are ignored, so "64px" counts as 64. W and H are overwritten even when the result is false.
bool parseSize(const std::string& w, const std::string& h, int& W, int& H) {
    W = std::atoi(w.c_str());
    H = std::atoi(h.c_str());
    return W > 0 && H > 0 && W <= 8192 && H <= 8192;
}

bool genPng(const std::string& out, const Entry& e) {
    int w, h;
    if (!parseSize(e.fields[1], e.fields[2], w, h)) {
        std::cerr << "manifest:" << e.line << ": bad size\n";
        return false;
    }
    // A fourth field that is present and not empty is read as hex, so "FF8000" becomes 0xFF8000.
    // Without one, the colour comes from the whole file name, extension included.
    uint32_t rgb = e.fields.size() > 3 && !e.fields[3].empty()
                       ? static_cast<uint32_t>(std::strtoul(e.fields[3].c_str(), nullptr, 16))
                       : colourFor(e.fields[0]);
    std::string label = e.fields[0];
    // The length test comes first so that size() - 4 cannot wrap round on a short name. Only the
    // label loses its ending: "title.png" is drawn as "title" but still written as "title.png".
    if (label.size() > 4 && label.compare(label.size() - 4, 4, ".png") == 0) label.resize(label.size() - 4);
    return writeFile(out + "/" + e.fields[0], encodePng(makePanel(w, h, rgb, label)));
}

bool genMp3(const std::string& out, const Entry& e) {
    double s = std::atof(e.fields[1].c_str());
    // atof gives 0 for text that is not a number, so this test refuses it together with zero and
    // negative lengths.
    if (s <= 0) {
        std::cerr << "manifest:" << e.line << ": bad length\n";
        return false;
    }
    // The sound is made of whole frames, so it may run slightly long: 1 second needs 38.3 frames
    // and gets 39.
    return writeFile(out + "/" + e.fields[0], silentMp3(s));
}

// Table name -> key -> language code -> text.
using Translations = std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>;

// Writes one array of 55 strings per key. A string carries no language mark of its own, only its
// position, so the order must stay that of kLanguageCodes.
bool genTextTable(const std::string& out, const Entry& e, const Translations& translations) {
    // Stands in for a key that has no translations, so `words` always points at a map and the loop
    // below needs no null test.
    static const std::map<std::string, std::string> none;
    auto table = translations.find(e.fields[0]);
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    for (const std::string& key : split(e.fields[1], '|')) {
        x << "\t<key>" << xmlEscape(key) << "</key>\n\t<array>\n";
        const std::map<std::string, std::string>* words = &none;
        // The map is const, so operator[] is not available. The count test keeps at() from
        // throwing for a key nobody has translated.
        if (table != translations.end() && table->second.count(key)) words = &table->second.at(key);
        for (int id = 0; id < 55; ++id) {
            auto word = words->find(kLanguageCodes[id]);
            // A given translation wins, even an empty one. Otherwise index 13 shows the bare key
            // and the other languages show the key with their code, as in "play [xx]", which makes
            // an untranslated text easy to spot on screen.
            std::string text = word != words->end() ? word->second
                               : id == 13           ? key
                                                    : key + " [" + kLanguageCodes[id] + "]";
            x << "\t\t<string>" << xmlEscape(text) << "</string>\n";
        }
        x << "\t</array>\n";
    }
    x << "</dict>\n</plist>\n";
    return writeText(out + "/" + e.fields[0], x.str());
}

// An empty parent marks a bone that is written without "parent" and without any position.
struct BoneSpec {
    std::string name, parent;
    double x = 0, y = 0;
    bool placed = false;  // given as name@x;y, else stacked 40 units a bone up
};

// The 32 by 32 size holds for a slot whose manifest text gives none.
struct SlotSpec {
    std::string name, bone;
    int w = 32, h = 32;
};

// A 3.8 skeleton: bones under the root, one region per slot, animations that
// turn the first bone so each lasts exactly its given time.
bool genSkeleton(const std::string& out, const Entry& e) {
    // One entry yields three files: fields 0 to 2 name the JSON, the atlas text and the page
    // image, and fields 3 to 5 list the bones, slots and animations, separated by commas.
    const std::string& json = e.fields[0];
    const std::string& atlas = e.fields[1];
    const std::string& page = e.fields[2];
    std::vector<BoneSpec> bones;
    for (const std::string& b : split(e.fields[3], ',')) {
        if (b.empty()) continue;
        BoneSpec bs;
        std::string text = b;
        size_t at = text.find('@');
        if (at != std::string::npos) {
            // Both numbers must be read, so "arm@12" is refused. They are parted by a semicolon
            // because the comma already separates bones.
            bs.placed = std::sscanf(text.c_str() + at + 1, "%lf;%lf", &bs.x, &bs.y) == 2;
            if (!bs.placed) {
                std::cerr << "manifest:" << e.line << ": bad bone position in '" << b << "'\n";
                return false;
            }
            // The position is cut off before the split at ':', so "arm:body@12;30" leaves
            // "arm:body", giving the name "arm" and the parent "body".
            text.resize(at);
        }
        auto parts = split(text, ':');
        bs.name = parts[0];
        // The first bone listed without a parent becomes the root, and later ones without a parent
        // hang from the first bone. The root therefore has to be listed first.
        bs.parent = parts.size() > 1 ? parts[1] : (bones.empty() ? "" : bones[0].name);
        bones.push_back(bs);
    }
    // An empty list still gets one bone, because the slots and animations below use bones[0].
    if (bones.empty()) bones.push_back(BoneSpec{"root", "", 0, 0, false});
    std::vector<SlotSpec> slots;
    for (const std::string& s : split(e.fields[4], ',')) {
        if (s.empty()) continue;
        auto parts = split(s, ':');
        SlotSpec sp;
        sp.name = parts[0];
        sp.bone = parts.size() > 1 ? parts[1] : bones[0].name;
        // sscanf leaves alone what it does not match, so the defaults survive: "eye:head:64x48"
        // sets both sizes, "eye:head:64" only the width.
        if (parts.size() > 2) std::sscanf(parts[2].c_str(), "%dx%d", &sp.w, &sp.h);
        slots.push_back(sp);
    }
    std::vector<std::pair<std::string, double>> anims;
    for (const std::string& a : split(e.fields[5], ',')) {
        if (a.empty()) continue;
        auto parts = split(a, ':');
        // An animation without a length lasts one second.
        anims.emplace_back(parts[0], parts.size() > 1 ? std::atof(parts[1].c_str()) : 1.0);
    }

    // Atlas page: regions side by side.
    int pageW = 0, pageH = 1;
    // Each region takes its width plus a gap of 2, and the tallest sets the page height. Slots of
    // 32x32 and 64x48 need 34 + 66 = 100 by 48.
    for (const auto& s : slots) {
        pageW += s.w + 2;
        pageH = std::max(pageH, s.h);
    }
    // With no slots the page is still a 1 by 1 image.
    pageW = std::max(pageW, 1);
    Canvas pg = makePanel(pageW, pageH, 0xFFFFFF, "");
    std::ostringstream at;
    at << "\n" << page << "\nsize: " << pageW << "," << pageH
       << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    int x = 0;
    for (const auto& s : slots) {
        Canvas r = makePanel(s.w, s.h, colourFor(s.name), s.name);
        // The page and the region have different row lengths, so each index is worked out with its
        // own width. `x` is the region's left edge on the page.
        for (int yy = 0; yy < s.h; ++yy)
            for (int xx = 0; xx < s.w; ++xx)
                for (int k = 0; k < 4; ++k)
                    pg.rgba[(static_cast<size_t>(yy) * pageW + x + xx) * 4 + k] =
                        r.rgba[(static_cast<size_t>(yy) * s.w + xx) * 4 + k];
        at << s.name << "\n  rotate: false\n  xy: " << x << ", 0\n  size: " << s.w << ", " << s.h
           << "\n  orig: " << s.w << ", " << s.h << "\n  offset: 0, 0\n  index: -1\n";
        // This step must equal the one that summed pageW. A larger one would push the copy past
        // the end of a row.
        x += s.w + 2;
    }

    std::ostringstream j;
    j << "{\n\"skeleton\": {\"hash\": \"placeholder\", \"spine\": \"3.8.99\", \"x\": -100, \"y\": 0, "
         "\"width\": 200, \"height\": 300, \"images\": \"./\"},\n\"bones\": [\n";
    for (size_t i = 0; i < bones.size(); ++i) {
        j << "  {\"name\": \"" << bones[i].name << "\"";
        if (!bones[i].parent.empty()) {
            j << ", \"parent\": \"" << bones[i].parent << "\"";
            // The fallback height grows with the place in the list, so the bone at index 2 gets y
            // 80.
            if (bones[i].placed) j << ", \"x\": " << bones[i].x << ", \"y\": " << bones[i].y;
            else j << ", \"y\": " << 40 * i;
        }
        j << "}" << (i + 1 < bones.size() ? "," : "") << "\n";
    }
    j << "],\n\"slots\": [\n";
    // The slot's name also serves as attachment and atlas region name. All three must agree for
    // the image to be found.
    for (size_t i = 0; i < slots.size(); ++i)
        j << "  {\"name\": \"" << slots[i].name << "\", \"bone\": \"" << slots[i].bone << "\", \"attachment\": \""
          << slots[i].name << "\"}" << (i + 1 < slots.size() ? "," : "") << "\n";
    j << "],\n\"skins\": [{\"name\": \"default\", \"attachments\": {\n";
    for (size_t i = 0; i < slots.size(); ++i)
        j << "  \"" << slots[i].name << "\": {\"" << slots[i].name << "\": {\"width\": " << slots[i].w
          << ", \"height\": " << slots[i].h << "}}" << (i + 1 < slots.size() ? "," : "") << "\n";
    j << "}}],\n\"animations\": {\n";
    // The bone after the root is turned when there is one, and the root only when it stands alone.
    const std::string& moving = bones.size() > 1 ? bones[1].name : bones[0].name;
    for (size_t i = 0; i < anims.size(); ++i) {
        // The last key sets the length: for 1.5 seconds the keys fall at 0, 0.75 and 1.5. Ending
        // at the starting angle lets the animation loop without a jump.
        double d = anims[i].second;
        j << "  \"" << anims[i].first << "\": {\"bones\": {\"" << moving << "\": {\"rotate\": [{\"time\": 0, \"angle\": 0}, "
          << "{\"time\": " << d / 2 << ", \"angle\": 8}, {\"time\": " << d << ", \"angle\": 0}]}}}"
          << (i + 1 < anims.size() ? "," : "") << "\n";
    }
    j << "}\n}\n";
    // The first write that fails stops the rest, so files written before it stay on disk.
    return writeText(out + "/" + json, j.str()) && writeText(out + "/" + atlas, at.str()) &&
           writeFile(out + "/" + page, encodePng(pg));
}

bool genParticle(const std::string& out, const Entry& e) {
    // Any word other than "radial" gives emitter type 0. The settings below are the same for both
    // types.
    bool radial = e.fields[1] == "radial";
    const std::string& tex = e.fields[2];
    // An emitter that runs for ever (-1) or a given time; a burst by default.
    const double duration = e.fields.size() > 3 && !e.fields[3].empty() ? std::atof(e.fields[3].c_str()) : 0.6;
    std::ostringstream p;
    // A plist dict is a run of keys each followed by its value, so these helpers write the two
    // together.
    auto real = [&](const char* k, double v) { p << "\t<key>" << k << "</key>\n\t<real>" << v << "</real>\n"; };
    auto integer = [&](const char* k, int v) {
        p << "\t<key>" << k << "</key>\n\t<integer>" << v << "</integer>\n";
    };
    p << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    integer("maxParticles", 60);
    real("duration", duration);
    integer("emitterType", radial ? 1 : 0);
    real("particleLifespan", 0.8);
    real("particleLifespanVariance", 0.2);
    real("angle", 90);
    real("angleVariance", 180);
    real("speed", 220);
    real("speedVariance", 60);
    real("gravityx", 0);
    real("gravityy", -300);
    real("radialAcceleration", 0);
    real("tangentialAcceleration", 0);
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("sourcePositionVariancex", 10);
    real("sourcePositionVariancey", 10);
    real("startParticleSize", 24);
    real("startParticleSizeVariance", 8);
    real("finishParticleSize", 4);
    real("startColorRed", 1);
    real("startColorGreen", 0.9);
    real("startColorBlue", 0.3);
    real("startColorAlpha", 1);
    real("finishColorRed", 1);
    real("finishColorGreen", 0.4);
    real("finishColorBlue", 0.1);
    real("finishColorAlpha", 0);
    real("maxRadius", 120);
    real("minRadius", 0);
    real("rotatePerSecond", 180);
    integer("blendFuncSource", 770);
    integer("blendFuncDestination", 1);
    integer("positionType", 0);
    // The word "embedded" puts a 16 by 16 white image inside the plist, as PNG, then gzip, then
    // base64. Any other text is written only as a file name, and that image is not made here.
    if (tex == "embedded") {
        p << "\t<key>textureFileName</key>\n\t<string>embedded_star.png</string>\n";
        p << "\t<key>textureImageData</key>\n\t<string>"
          << base64(gzip(encodePng(makePanel(16, 16, 0xFFFFFF, "")))) << "</string>\n";
    } else {
        p << "\t<key>textureFileName</key>\n\t<string>" << xmlEscape(tex) << "</string>\n";
    }
    p << "</dict>\n</plist>\n";
    return writeText(out + "/" + e.fields[0], p.str());
}

// The round-fade mask: opaque black except a soft-edged clear disc in the
// middle, so the scene shows through the hole while the mask shrinks.
bool genRoundMask(const std::string& out, const Entry& e) {
    int size = std::atoi(e.fields[1].c_str());
    double radius = std::atof(e.fields[2].c_str());
    if (size <= 0 || size > 8192 || radius <= 0) {
        std::cerr << "manifest:" << e.line << ": bad mask size\n";
        return false;
    }
    Canvas c;
    c.w = c.h = size;
    // All zero means black and fully clear, so the loop has to set only the alpha byte.
    c.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances run from pixel centres, which keeps the disc symmetrical for odd and even
            // sizes: at size 4 the pixels 1 and 2 lie at -0.5 and 0.5.
            double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
            // `d` is the distance outside the radius, and alpha climbs from 0 to 1 over one pixel.
            // A pixel 0.25 outside gets 0.25 * 255 + 0.5, cut to 64.
            double d = std::sqrt(dx * dx + dy * dy) - radius;
            double a = d <= 0 ? 0.0 : (d >= 1 ? 1.0 : d);
            c.rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] = static_cast<uint8_t>(a * 255 + 0.5);
        }
    return writeFile(out + "/" + e.fields[0], encodePng(c));
}

// Takes the translation lines out of `entries`, each checked against the
// text tables: its table and key must be there, its code one of the 55, and
// no text given twice.
bool collectTranslations(std::vector<Entry>& entries, Translations& out) {
    // The keys are gathered in a pass of their own, so a translation may stand before its table in
    // the manifests. Each table must already be merged into one entry, since a second would
    // replace the first one's keys here.
    std::map<std::string, std::vector<std::string>> keysOf;
    for (const Entry& e : entries)
        if (e.kind == "texttable") keysOf[e.fields[0]] = split(e.fields[1], '|');
    bool ok = true;
    std::vector<Entry> rest;
    for (Entry& e : entries) {
        if (e.kind != "translation") {
            rest.push_back(std::move(e));
            continue;
        }
        const std::string &table = e.fields[0], &key = e.fields[1], &code = e.fields[2];
        auto where = [&e] { return e.file + ":" + std::to_string(e.line) + ": "; };
        // An unknown table gets an empty key list here, so it fails the next test with the same
        // message as an unknown key.
        const auto& keys = keysOf[table];
        // The text is stored only after the table, key and code have passed. emplace never
        // overwrites, so a repeated text is reported and the first one is kept.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            std::cerr << where() << "no text table '" << table << "' with the key '" << key << "'\n";
            ok = false;
        } else if (std::find(std::begin(kLanguageCodes), std::end(kLanguageCodes), code) == std::end(kLanguageCodes)) {
            std::cerr << where() << "unknown language code '" << code << "'\n";
            ok = false;
        } else if (!out[table][key].emplace(code, e.fields[3]).second) {
            std::cerr << where() << "'" << key << "' in '" << code << "' is given twice\n";
            ok = false;
        }
    }
    // The translation entries are dropped because main has no writer for them and would count each
    // as a failed asset.
    entries = std::move(rest);
    return ok;
}

// Text tables of one name become one table holding every key once; a second
// asset of any other kind under a name already taken is a mistake.
bool mergeEntries(std::vector<Entry>& entries) {
    std::vector<Entry> merged;
    // Holds positions in `merged` rather than pointers, which would dangle when the vector grows.
    std::map<std::string, size_t> byName;
    bool ok = true;
    for (Entry& e : entries) {
        // Translations name the table they fill; they are checked once the
        // tables are whole.
        if (e.kind == "translation") {
            merged.push_back(std::move(e));
            continue;
        }
        auto it = byName.find(e.fields[0]);
        if (it == byName.end()) {
            byName.emplace(e.fields[0], merged.size());
            merged.push_back(std::move(e));
            continue;
        }
        Entry& first = merged[it->second];
        if (e.kind != "texttable" || first.kind != "texttable") {
            std::cerr << e.file << ":" << e.line << ": '" << e.fields[0] << "' is already made at " << first.file
                      << ":" << first.line << "\n";
            ok = false;
            continue;
        }
        // Keys keep the order in which they first appear: "a|b" followed by "b|c" gives "a|b|c".
        std::vector<std::string> keys = split(first.fields[1], '|');
        for (const std::string& k : split(e.fields[1], '|'))
            if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
        std::string joined;
        for (const std::string& k : keys) joined += (joined.empty() ? "" : "|") + k;
        // The joined list goes back into the field, where collectTranslations and genTextTable
        // split it again.
        first.fields[1] = joined;
    }
    entries = std::move(merged);
    return ok;
}

}  // namespace

// Returns 2 for wrong usage and 1 for a bad manifest or a failed asset. No asset is written until
// all manifests have been read, merged and checked.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: velmorin_assetgen MANIFEST... OUTDIR\n";
        return 2;
    }
    std::vector<Entry> entries;
    bool read = true;
    // readManifest stands left of && so that every manifest is read, and its errors shown, even
    // after one has failed. The last argument is the output directory and is left out.
    for (int i = 1; i + 1 < argc; ++i) read = readManifest(argv[i], entries) && read;
    Translations translations;
    // Merging has to come before collecting, which checks translations against the complete
    // tables.
    if (!read || !mergeEntries(entries) || !collectTranslations(entries, translations)) return 1;
    const std::string out = argv[argc - 1];
    int failed = 0;
    for (const Entry& e : entries) {
        // Starts false, so a kind without a branch here counts as failed. A failure does not stop
        // the remaining assets.
        bool ok = false;
        if (e.kind == "png") ok = genPng(out, e);
        else if (e.kind == "mp3") ok = genMp3(out, e);
        else if (e.kind == "texttable") ok = genTextTable(out, e, translations);
        else if (e.kind == "skeleton") ok = genSkeleton(out, e);
        else if (e.kind == "particle") ok = genParticle(out, e);
        else if (e.kind == "roundmask") ok = genRoundMask(out, e);
        if (!ok) ++failed;
    }
    if (failed) {
        std::cerr << "assetgen: " << failed << " asset(s) failed\n";
        return 1;
    }
    // The count is of entries after merging: a table spread over several manifests counts once, a
    // skeleton with its three files also once, and translations not at all.
    std::cout << "assetgen: " << entries.size() << " assets in " << out << "\n";
    return 0;
}
