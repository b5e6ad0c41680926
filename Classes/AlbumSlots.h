#pragma once
// AlbumSlots: one owner's photo album as the key-value store holds it, and
// the capture of a photo into it. The dress-up scene (owner 2), the make-up
// scene (owner 7) and the album overlay (AlbumView) all go through this one
// model; none of them reads or writes the album keys by itself.
//
// Stored format, per owner L:
//   "Saved_Album_Photo_<s>_<L>"  int, s = 0..19: slot s of the slot list, a
//                                photo number 0..19, or -1 when empty. A
//                                missing key reads -1.
//   "My_Album_<n>_<L>.png"       bool, n = 0..19: number n is in use. A
//                                missing key reads false.
//   "My_Album_<n>_<L>.png"       the picture file of number n in the writable
//                                folder: a PNG of the whole window, RGB
//                                without alpha. It stays when its photo is
//                                given up or deleted and is overwritten when
//                                the number is used again.
//   "Delete1"                    string: file name of the photo last given up
//                                for a new one (written only).
// The list is packed (slots 0..k-1 hold the k photos oldest first, the rest
// -1), and a number is in use exactly when it stands in one slot.
//
// Reading repairs a store that contradicts these (an older version, a host,
// a hand-edited file), each repair logged once (a warning with tag "album")
// and written to the store, and none of them giving up a listed photo:
//  - a slot value that is not a whole number in 0..19 (or -1) counts as
//    empty;
//  - a number already listed in an earlier slot is dropped from the later
//    one;
//  - after either, the list is packed again (order kept);
//  - a listed number counts as in use whatever its key says, and the key is
//    put right.
//
// Operations. Each changes the store in memory and flushes it once, at its
// end, so a kill leaves either the state before it or the state after it:
//  - reserve(): the scene's reservation on entry (Get_File_Name): the lowest
//    number whose in-use key is false, then the list packed (every hole
//    closed in one pass, order kept). A full album gives nothing up: the
//    number is -1 and the file name "" (the camera makes room when a photo is
//    really taken). A store that contradicts itself - every number set in use
//    but some of them listed in no slot - has the in-use keys of the unlisted
//    numbers cleared (a warning with tag "album") and the lowest of them
//    reserved.
//  - takePhoto(layer, out): the camera press. The number is reserved as
//    above; on a full album the photo in the first listed slot (the oldest)
//    makes room: "i= %d" (slot) and "Del_Value = %d" (number) to the debug
//    log. `out` gets the number used. Then the picture: `layer` and all its
//    children (with the layer's own transform, not its ancestors') drawn
//    into a picture of the window's size in whole units, saved as the
//    number's PNG without alpha in the writable folder, and the texture
//    cache emptied (so a sprite made later from a reused name reads the new
//    file). Only once the file is written is a photo added or given up: on
//    a full album "Delete1" names the file, the oldest number leaves its
//    slot and the list is packed; then the number is marked in use and goes
//    into the first empty slot (the last one on a full album); true. A
//    failed save lists nothing, marks no number in use, gives up no photo
//    (the oldest stays, its file untouched) and logs "photo %s not saved"
//    (warning, tag "album"); false. What the scene hides around the picture
//    is its own.
//  - remove(number): the delete of the album overlay: the key becomes false,
//    the first slot holding the number becomes -1 (none: nothing changes
//    there), then the list is packed.
//
// Reads: slot(s), isInUse(n), listed() (the numbers of the non-empty slots,
// slot order, oldest first), count() (slots not -1), hasPicture(n).
//
// At start, removeInterruptedWrites() deletes the temporaries that a kill
// during a picture write left in the writable folder (the album's pictures
// and the gallery picture "Image_Save*.png"); those of a live process stay.

#include <array>
#include <string>
#include <vector>

namespace plat {
class Node;
}

class AlbumSlots {
public:
    static constexpr int kCapacity = 20;
    static constexpr int kDressUpOwner = 2;
    static constexpr int kMakeupOwner = 7;

    struct Reservation {
        int number = -1;  // -1: none (a full album)
        std::string fileName;
    };

    explicit AlbumSlots(int owner) : owner_(owner) {}
    int owner() const { return owner_; }

    // "My_Album_<number>_<owner>.png" and "Saved_Album_Photo_<slot>_<owner>".
    static std::string fileName(int number, int owner);
    static std::string slotKey(int slot, int owner);
    std::string fileName(int number) const { return fileName(number, owner_); }
    // The picture's full path in the writable folder.
    std::string picturePath(int number) const;

    int slot(int s) const;
    bool isInUse(int number) const;
    std::vector<int> listed() const;
    int count() const;
    bool hasPicture(int number) const;

    Reservation reserve();
    bool takePhoto(plat::Node* layer, Reservation& out);
    void remove(int number);

    static void removeInterruptedWrites();

private:
    // The album as read, repaired.
    struct State {
        std::array<int, kCapacity> slots{};
        std::array<bool, kCapacity> inUse{};
    };

    State read() const;
    bool repairSlots(State& state) const;
    void repairInUse(State& state) const;
    // Puts into the store (memory) what differs from `before`, then flushes.
    void commit(const State& before, const State& after) const;
    static void pack(State& state);
    static int firstFree(const State& state);
    // firstFree, after reclaimUnlisted when none is free; -1: a full album.
    int lowestFree(State& state) const;
    bool reclaimUnlisted(State& state) const;
    static void addToList(State& state, int number);
    bool savePicture(plat::Node* layer, int number) const;

    int owner_;
};
