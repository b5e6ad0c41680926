/*
 * Plays the part of the phone for two picture requests, sharing and saving to the gallery, which
 * it notices by listening to the recorder. The sink only picks out the request and its file name;
 * the answer runs later, from the scheduler. A share is answered with a record and a line on
 * stderr, a save with a real copy in a gallery folder beside the writable one, recorded in turn.
 * The sink's id doubles as the installed flag, with 0 for not installed.
 */
#include "HostAnswers.h"

#include <cstdio>
#include <sys/stat.h>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/scene/Director.h"
#include "plat/scene/Scheduler.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/Sha256.h"

namespace velmorin {

namespace {

// True for anything stat can reach, folders included.
bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Width, height and channels from a PNG's header; false when it is not one.
bool pngHeader(const std::string& bytes, int& w, int& h, int& channels) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, data 13, checksum
    // 4. The fixed offsets read below all lie within them.
    if (bytes.size() < 33 || bytes.compare(0, 8, reinterpret_cast<const char*>(sig), 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // PNG numbers are big-endian. Each byte goes through unsigned char first, or one of 0x80 and
    // above would be sign-extended and spoil the higher bits.
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
    };
    w = static_cast<int>(be32(16));
    h = static_cast<int>(be32(20));
    // Byte 25 is the colour type. A palette picture (3) counts as three channels, as its palette
    // entries are RGB.
    switch (static_cast<unsigned char>(bytes[25])) {
        case 0: channels = 1; break;
        case 4: channels = 2; break;
        case 2:
        case 3: channels = 3; break;
        case 6: channels = 4; break;
        default: return false;
    }
    return true;
}

// "Image_Save.png" -> "Image_Save_<n>.png".
std::string numberedName(const std::string& name, int n) {
    size_t dot = name.rfind('.');
    // A leading dot does not start an extension: ".png" becomes ".png_2", not "_2.png".
    if (dot == std::string::npos || dot == 0) return name + "_" + std::to_string(n);
    return name.substr(0, dot) + "_" + std::to_string(n) + name.substr(dot);
}

// The bare file name of what the game handed over.
std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name a gallery copy of the game's picture can have.
bool isGalleryCopyName(const std::string& name) {
    static const std::string kStem = "Image_Save", kPng = ".png";
    // The length test comes first: it keeps the stem and the extension from overlapping and the
    // subtraction from wrapping on a short name.
    return name.size() >= kStem.size() + kPng.size() && name.compare(0, kStem.size(), kStem) == 0 &&
           name.compare(name.size() - kPng.size(), kPng.size(), kPng) == 0;
}

}  // namespace

HostAnswers::~HostAnswers() { uninstall(); }

void HostAnswers::install() {
    // A second sink would answer each request twice.
    if (sink_) return;
    // A kill during an earlier copy leaves its temporary in the gallery. The
    // folder is shared with whatever else the user keeps there: only the
    // copies' own names ("Image_Save.png", "Image_Save_2.png", ...) count.
    plat::AtomicFile::removeStaleTemporaries(galleryFolder(), isGalleryCopyName, "desktop", "gallery copy");
    sink_ = plat::Recorder::instance().addSink([](const plat::RecordedEvent& e) {
        if (e.kind != "host" || !e.get("found").asBool() || e.get("role").asString() != "AndroidJNI") return;
        const std::string method = e.get("method").asString();
        if (method != "SaveImageAndroidJNI" && method != "SaveImageToGallery") return;
        const plat::Value& args = e.get("args");
        // The picture's name is the first argument; a request without an argument list gives an
        // empty name.
        std::string file = args.getType() == plat::Value::Type::VECTOR && !args.asVector().empty()
                               ? args.asVector().front().asString()
                               : std::string();
        // Recording from inside a sink would put the answer before the
        // request: hand it to the next frame, as a host's work arrives.
        bool share = method == "SaveImageAndroidJNI";
        // The file name is captured by value, as the event is only borrowed for the length of the
        // sink's call.
        plat::Director::getInstance()->getScheduler()->performFunctionInMainThread([share, file] {
            if (share) answerShare(file);
            else answerGallery(file);
        });
    });
}

void HostAnswers::uninstall() {
    if (!sink_) return;
    plat::Recorder::instance().removeSink(sink_);
    // Back to 0, so that a repeated call, such as the destructor's, does nothing and install() can
    // be used again.
    sink_ = 0;
}

std::string HostAnswers::galleryFolder() {
    std::string w = plat::FileUtils::getInstance()->getWritablePath();  // ends with '/'
    // The closing slash has to go first, or rfind would find it instead of the parent's:
    // "/a/data/" gives "/a/gallery/", and a bare "data/" gives "./gallery/".
    std::string trimmed = w.substr(0, w.size() - 1);
    size_t slash = trimmed.rfind('/');
    std::string parent = slash == std::string::npos ? std::string(".") : trimmed.substr(0, slash);
    return parent + "/gallery/";
}

// Copies nothing. A missing picture is still recorded, with found false and no hash.
void HostAnswers::answerShare(const std::string& fileName) {
    plat::FileUtils* fu = plat::FileUtils::getInstance();
    std::string full = fu->writableFullPath(fileName);
    std::string bytes;
    bool found = plat::FileUtils::readWholeFile(full, bytes);
    plat::ValueList fields{{"file", fileName}, {"found", found}};
    if (found) fields.emplace_back("sha256", plat::Sha256::hex(bytes));
    plat::Recorder::instance().record("share", std::move(fields));
    std::fprintf(stderr, "velmorin: share sheet: %s%s\n", full.c_str(), found ? "" : " (no such picture)");
}

void HostAnswers::answerGallery(const std::string& fileName) {
    plat::FileUtils* fu = plat::FileUtils::getInstance();
    std::string full = fu->writableFullPath(fileName);
    std::string bytes;
    // An empty name is turned away before any read. From here on, each early return leaves without
    // a "file" record, so a record means that the copy was written.
    if (fileName.empty() || !plat::FileUtils::readWholeFile(full, bytes)) {
        plat::logModule("desktop", "gallery: no picture \"%s\" to save", full.c_str());
        return;
    }
    std::string folder = galleryFolder();
    if (!plat::FileUtils::createDirectory(folder)) {
        plat::logModule("desktop", "gallery: cannot make the folder %s", folder.c_str());
        return;
    }
    std::string name = baseName(fileName);
    // Each try numbers the original name, not the last one tried: with "Image_Save.png" and
    // "Image_Save_2.png" taken, the next is "Image_Save_3.png", not "Image_Save_2_3.png".
    for (int n = 2; fileExists(folder + name); ++n) name = numberedName(baseName(fileName), n);
    if (!plat::AtomicFile::replace(folder + name, bytes.data(), bytes.size(), "desktop")) return;

    // The recorded path is relative, so it does not depend on where the writable folder lies.
    plat::ValueList fields{{"op", "copy"}, {"path", "gallery/" + name}, {"from", fileName},
                           {"bytes", static_cast<long long>(bytes.size())}};
    int w = 0, h = 0, channels = 0;
    // A file that is not a PNG is copied and recorded all the same, just without its dimensions.
    if (pngHeader(bytes, w, h, channels)) {
        fields.emplace_back("w", w);
        fields.emplace_back("h", h);
        fields.emplace_back("channels", channels);
    }
    fields.emplace_back("sha256", plat::Sha256::hex(bytes));
    plat::Recorder::instance().record("file", std::move(fields));
    std::fprintf(stderr, "velmorin: gallery: saved %s%s\n", folder.c_str(), name.c_str());
}

}  // namespace velmorin
