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
//    number whose in-use key is false, then the list compacted. A full album
//    gives nothing up: the number is -1 and the file name "" (the camera
//    makes room when a photo is really taken). A store that contradicts
//    itself - every number set in use but some of them listed in no slot -
//    has the in-use keys of the unlisted numbers cleared (a warning with tag
//    "album") and the lowest of them reserved.
//  - takePhoto(layer, out): the camera press: reserves as above; on a full
//    album the photo in the first listed slot (the oldest) makes room - "i=
//    %d" (slot) and "Del_Value = %d" (number) to the debug log, and once the
//    new picture is written over its file, "Delete1" names that file, the
//    number leaves its slot, the list is compacted and the new photo takes
//    the freed number into the last slot. Then capture() of the number.
//    `out` gets the number used. A failed save changes nothing listed (the
//    oldest photo stays, its file untouched).
//  - capture(layer, number): draws `layer` and all its children (with the
//    layer's own transform, not its ancestors') into a picture of the
//    window's size in whole units, saves it as the number's PNG without alpha
//    in the writable folder, empties the texture cache (so a sprite made
//    later from a reused name reads the new file) and, only when the file
//    was written, records the number (as record()). A failed save lists
//    nothing, marks no number in use and logs "photo %s not saved" (warning,
//    tag "album"); it returns false. What the scene hides around the
//    picture is its own.
//  - record(number): a photo of `number` was saved: its key becomes true and
//    it goes into the first empty slot (not twice when it is listed
//    already). With no empty slot nothing is marked (a warning with tag
//    "album"); false.
//  - remove(number): the delete of the album overlay: the key becomes false,
//    the first slot holding the number becomes -1 (none: nothing changes
//    there), then the list is compacted.
//  - compact(): closes every hole of the list in one pass, keeping order.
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
    bool capture(plat::Node* layer, int number);
    bool record(int number);
    void remove(int number);
    void compact();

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
    bool addToList(State& state, int number) const;
    bool savePicture(plat::Node* layer, int number) const;

    int owner_;
};
