#include "AlbumSlots.h"

#include <cmath>
#include <cstdio>

#include "plat/core/Log.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/Node.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/UserDefault.h"

using namespace plat;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }

// A slot's stored value as a photo number (or -1); false when it is none.
bool slotNumber(const Value& v, int& out) {
    if (v.getType() == Value::Type::INT) {
        const int64_t i = v.asInt64();
        if (i < -1 || i >= AlbumSlots::kCapacity) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (v.getType() != Value::Type::DOUBLE) return false;
    const double d = v.asDouble();
    if (!(d >= -1.0 && d < AlbumSlots::kCapacity) || std::floor(d) != d) return false;
    out = static_cast<int>(d);
    return true;
}

// Picture names whose interrupted writes are cleaned up at start.
bool isPictureName(const std::string& name) {
    int number = 0, owner = 0, end = 0;
    if (std::sscanf(name.c_str(), "My_Album_%d_%d.png%n", &number, &owner, &end) == 2 &&
        static_cast<size_t>(end) == name.size())
        return true;
    static const std::string kGallery = "Image_Save", kPng = ".png";
    return name.size() >= kGallery.size() + kPng.size() && name.compare(0, kGallery.size(), kGallery) == 0 &&
           name.compare(name.size() - kPng.size(), kPng.size(), kPng) == 0;
}

}  // namespace

// --- Names and reads -------------------------------------------------------

std::string AlbumSlots::fileName(int number, int owner) { return formatString("My_Album_%d_%d.png", number, owner); }

std::string AlbumSlots::slotKey(int slot, int owner) { return formatString("Saved_Album_Photo_%d_%d", slot, owner); }

std::string AlbumSlots::picturePath(int number) const { return FileUtils::getInstance()->getWritablePath() + fileName(number); }

int AlbumSlots::slot(int s) const { return s >= 0 && s < kCapacity ? read().slots[s] : -1; }

bool AlbumSlots::isInUse(int number) const { return number >= 0 && number < kCapacity && read().inUse[number]; }

std::vector<int> AlbumSlots::listed() const {
    const State state = read();
    std::vector<int> out;
    for (int m : state.slots)
        if (m != -1) out.push_back(m);
    return out;
}

int AlbumSlots::count() const { return static_cast<int>(listed().size()); }

bool AlbumSlots::hasPicture(int number) const { return FileUtils::getInstance()->isFileExist(picturePath(number)); }

// --- Reading and repairs ---------------------------------------------------

AlbumSlots::State AlbumSlots::read() const {
    State state;
    if (repairSlots(state)) {
        for (int s = 0; s < kCapacity; ++s) {
            const std::string key = slotKey(s, owner_);
            const Value stored = store()->getValueForKey(key);
            if (stored.getType() != Value::Type::INT || stored.asInt64() != state.slots[s])
                store()->setIntegerForKey(key.c_str(), state.slots[s]);
        }
    }
    repairInUse(state);
    return state;
}

// Slot values; true when one was repaired (the list is then packed).
bool AlbumSlots::repairSlots(State& state) const {
    bool repaired = false;
    std::array<bool, kCapacity> seen{};
    for (int s = 0; s < kCapacity; ++s) {
        const Value v = store()->getValueForKey(slotKey(s, owner_));
        int m = -1;
        if (!v.isNull() && !slotNumber(v, m)) {
            logModule("album", "owner %d: slot %d holds %s, no photo number: counted as empty", owner_, s,
                      v.toJson().c_str());
            m = -1;
            repaired = true;
        } else if (m != -1 && seen[m]) {
            logModule("album", "owner %d: photo %d listed again in slot %d: dropped there", owner_, m, s);
            m = -1;
            repaired = true;
        }
        if (m != -1) seen[m] = true;
        state.slots[s] = m;
    }
    if (repaired) pack(state);
    return repaired;
}

void AlbumSlots::repairInUse(State& state) const {
    for (int n = 0; n < kCapacity; ++n) state.inUse[n] = store()->getBoolForKey(fileName(n).c_str(), false);
    for (int m : state.slots) {
        if (m == -1 || state.inUse[m]) continue;
        logModule("album", "owner %d: photo %d is listed but its number was not in use: now it is", owner_, m);
        state.inUse[m] = true;
        store()->setBoolForKey(fileName(m).c_str(), true);
    }
}

// --- Changes ---------------------------------------------------------------

void AlbumSlots::commit(const State& before, const State& after) const {
    for (int s = 0; s < kCapacity; ++s)
        if (after.slots[s] != before.slots[s]) store()->setIntegerForKey(slotKey(s, owner_).c_str(), after.slots[s]);
    for (int n = 0; n < kCapacity; ++n)
        if (after.inUse[n] != before.inUse[n]) store()->setBoolForKey(fileName(n).c_str(), after.inUse[n]);
    store()->flush();
}

void AlbumSlots::pack(State& state) {
    // Stable packing: every hole closes in this one pass, not one per pass.
    int to = 0;
    for (int from = 0; from < kCapacity; ++from) {
        const int m = state.slots[from];
        if (m == -1) continue;
        state.slots[from] = -1;
        state.slots[to++] = m;
    }
}

int AlbumSlots::firstFree(const State& state) {
    for (int n = 0; n < kCapacity; ++n)
        if (!state.inUse[n]) return n;
    return -1;
}

// Every number is set in use, yet some stand in no slot: those keys are
// stale (the list is what the album shows), so they are cleared instead of
// giving up a photo that is still listed.
bool AlbumSlots::reclaimUnlisted(State& state) const {
    std::array<bool, kCapacity> shown{};
    for (int m : state.slots)
        if (m != -1) shown[m] = true;
    bool freed = false;
    for (int n = 0; n < kCapacity; ++n) {
        if (shown[n] || !state.inUse[n]) continue;
        state.inUse[n] = false;
        freed = true;
    }
    if (freed) logModule("album", "owner %d: numbers set in use but listed in no slot were freed", owner_);
    return freed;
}

// The first empty slot: there is one, as the number was free (so at most 19
// others are listed) or has just left its own slot.
void AlbumSlots::addToList(State& state, int number) {
    for (int& m : state.slots) {
        if (m != -1) continue;
        m = number;
        state.inUse[number] = true;
        return;
    }
}

int AlbumSlots::lowestFree(State& state) const {
    const int free = firstFree(state);
    if (free >= 0 || !reclaimUnlisted(state)) return free;
    return firstFree(state);
}

AlbumSlots::Reservation AlbumSlots::reserve() {
    const State before = read();
    State after = before;
    // 1. The lowest free number; a full album gives nothing up.
    const int free = lowestFree(after);
    Reservation out;
    if (free >= 0) out = {free, fileName(free)};
    // 2. Close any hole of an earlier store.
    pack(after);
    commit(before, after);
    return out;
}

bool AlbumSlots::takePhoto(Node* layer, Reservation& out) {
    const State before = read();
    State after = before;
    // 1. The number: the lowest free one, else the oldest photo's. With
    //    none free every number is listed, so the packed list is full.
    int number = lowestFree(after);
    pack(after);
    int oldestSlot = -1;
    if (number < 0) {
        oldestSlot = 0;
        number = after.slots[oldestSlot];
        plat::log("i= %d", oldestSlot);
        plat::log("Del_Value = %d", number);
    }
    out = {number, fileName(number)};

    // 2. The picture; only a written one changes the list.
    const bool saved = savePicture(layer, number);
    if (saved && oldestSlot >= 0) {
        // 3. The oldest gives up its number and slot to the new photo.
        store()->setStringForKey("Delete1", fileName(number));
        after.inUse[number] = false;
        after.slots[oldestSlot] = -1;
        pack(after);
    }
    if (saved) addToList(after, number);
    commit(before, after);
    return saved;
}

void AlbumSlots::remove(int number) {
    const State before = read();
    State after = before;
    if (number >= 0 && number < kCapacity) {
        after.inUse[number] = false;
        for (int s = 0; s < kCapacity; ++s) {
            if (after.slots[s] != number) continue;
            after.slots[s] = -1;
            break;
        }
    }
    pack(after);
    commit(before, after);
}

void AlbumSlots::removeInterruptedWrites() {
    std::string folder = FileUtils::getInstance()->getWritablePath();
    AtomicFile::removeStaleTemporaries(folder, isPictureName, "album", "picture write");
}

// --- Capture ---------------------------------------------------------------

bool AlbumSlots::savePicture(Node* layer, int number) const {
    const Size win = Director::getInstance()->getWinSize();
    bool saved = false;
    RenderTexture* picture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (picture && layer) {
        // 1. The layer with all its children, drawn at once.
        picture->begin();
        picture->visit(layer);
        picture->end();
        Renderer::getInstance()->render();
        // 2. The PNG without alpha; then the cache forgets the old picture of
        //    a reused name.
        if (Image* image = picture->newImage(true)) {
            saved = image->saveToFile(picturePath(number), true);
            image->release();
        }
        TextureCache::getInstance()->removeAllTextures();
    }
    if (!saved) logModule("album", "photo %s not saved", fileName(number).c_str());
    return saved;
}
