#include "AlbumSlots.h"

#include <algorithm>

#include "plat/core/Log.h"
#include "plat/render/Image.h"
#include "plat/render/Renderer.h"
#include "plat/render/RenderTexture.h"
#include "plat/render/TextureCache.h"
#include "plat/scene/Director.h"
#include "plat/scene/Node.h"
#include "plat/storage/FileUtils.h"
#include "plat/storage/UserDefault.h"

using namespace plat;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }

}  // namespace

// --- Names and reads -------------------------------------------------------

std::string AlbumSlots::fileName(int number, int owner) { return formatString("My_Album_%d_%d.png", number, owner); }

std::string AlbumSlots::slotKey(int slot, int owner) { return formatString("Saved_Album_Photo_%d_%d", slot, owner); }

std::string AlbumSlots::picturePath(int number) const { return FileUtils::getInstance()->getWritablePath() + fileName(number); }

int AlbumSlots::slot(int s) const { return store()->getIntegerForKey(slotKey(s, owner_).c_str(), -1); }

bool AlbumSlots::isInUse(int number) const { return store()->getBoolForKey(fileName(number).c_str(), false); }

std::vector<int> AlbumSlots::listed() const {
    std::vector<int> out;
    for (int s = 0; s < kCapacity; ++s)
        if (slot(s) != -1) out.push_back(slot(s));
    return out;
}

int AlbumSlots::count() const { return static_cast<int>(listed().size()); }

bool AlbumSlots::hasPicture(int number) const { return FileUtils::getInstance()->isFileExist(picturePath(number)); }

void AlbumSlots::setSlot(int s, int number) { store()->setIntegerForKey(slotKey(s, owner_).c_str(), number); }

void AlbumSlots::setInUse(int number, bool inUse) { store()->setBoolForKey(fileName(number).c_str(), inUse); }

int AlbumSlots::firstFreeNumber() const {
    for (int n = 0; n < kCapacity; ++n)
        if (!isInUse(n)) return n;
    return -1;
}

// --- Reservation -----------------------------------------------------------

AlbumSlots::Reservation AlbumSlots::reserve() {
    Reservation out;
    // 1. The lowest free number.
    const int free = firstFreeNumber();
    if (free >= 0) {
        out.number = free;
        out.fileName = fileName(free);
        store()->flush();
    } else if (!reclaimUnlisted(out)) {
        // 2. All twenty in use and listed: the oldest photo makes room.
        giveUpOldest(out);
    }
    // 3. Close the hole the give-up left.
    compact();
    store()->flush();
    return out;
}

bool AlbumSlots::giveUpOldest(Reservation& out) {
    for (int s = 0; s < kCapacity; ++s) {
        const int m = slot(s);
        if (m == -1) continue;
        plat::log("i= %d", s);
        plat::log("Del_Value = %d", m);
        store()->setStringForKey("Delete1", fileName(m));
        setInUse(m, false);
        setSlot(s, -1);
        out.number = m;
        out.fileName = fileName(m);
        return true;
    }
    return false;
}

// Every number is set in use, yet some stand in no slot: those keys are
// stale (the list is what the album shows), so they are cleared instead of
// giving up a photo that is still listed.
bool AlbumSlots::reclaimUnlisted(Reservation& out) {
    const std::vector<int> shown = listed();
    int lowest = -1;
    for (int n = 0; n < kCapacity; ++n) {
        if (std::find(shown.begin(), shown.end(), n) != shown.end()) continue;
        setInUse(n, false);
        if (lowest < 0) lowest = n;
    }
    if (lowest < 0) return false;
    logModule("album", "owner %d: numbers set in use but listed in no slot were freed", owner_);
    out.number = lowest;
    out.fileName = fileName(lowest);
    return true;
}

// --- Changes ---------------------------------------------------------------

bool AlbumSlots::record(int number) {
    const std::vector<int> shown = listed();
    if (std::find(shown.begin(), shown.end(), number) == shown.end()) {
        int empty = -1;
        for (int s = 0; s < kCapacity && empty < 0; ++s)
            if (slot(s) == -1) empty = s;
        if (empty < 0) {
            logModule("album", "owner %d: no empty slot for photo %d", owner_, number);
            return false;
        }
        setSlot(empty, number);
    }
    setInUse(number, true);
    store()->flush();
    return true;
}

void AlbumSlots::remove(int number) {
    setInUse(number, false);
    store()->flush();
    for (int s = 0; s < kCapacity; ++s) {
        if (slot(s) != number) continue;
        setSlot(s, -1);
        break;
    }
    store()->flush();
    compact();
}

void AlbumSlots::compact() {
    // Stable packing: every hole closes in this one pass, not one per pass.
    int to = 0;
    for (int from = 0; from < kCapacity; ++from) {
        const int m = slot(from);
        if (m == -1) continue;
        if (from != to) {
            setSlot(to, m);
            setSlot(from, -1);
        }
        ++to;
    }
    store()->flush();
}

// --- Capture ---------------------------------------------------------------

bool AlbumSlots::capture(Node* layer, int number) {
    const Size win = Director::getInstance()->getWinSize();
    const std::string name = fileName(number);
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
    // 3. Only a written picture is listed.
    if (!saved) {
        logModule("album", "photo %s not saved", name.c_str());
        return false;
    }
    return record(number);
}
