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
// Operations (each flushes the store before it returns):
//  - reserve(): the number and file name for the next photo. The lowest
//    number whose in-use key is false. With none free, the photo in the
//    first listed slot (the oldest) is given up: "i= %d" (slot) and
//    "Del_Value = %d" (number) to the debug log, "Delete1" names its file,
//    its key becomes false and its slot -1; it is the reserved number. Then
//    the list is compacted. Both scenes call it on entry and on every camera
//    press, so entering with 20 photos listed leaves 19 and one number free.
//    A store that contradicts itself - every number set in use but some of
//    them listed in no slot (at the extreme: no slot listed at all) - gives
//    up no photo: the in-use keys of the unlisted numbers are cleared (a
//    warning with tag "album") and the lowest of them is reserved.
//  - record(number): a photo of `number` was saved: its key becomes true and
//    it goes into the first empty slot (not twice when a contradictory store
//    already lists it). With no empty slot nothing is marked (a warning with
//    tag "album"); false.
//  - remove(number): the delete of the album overlay: the key becomes false,
//    the first slot holding the number becomes -1 (none: nothing changes
//    there), then the list is compacted.
//  - compact(): closes every hole of the list in one pass, keeping order.
//  - capture(layer, number): draws `layer` and all its children (with the
//    layer's own transform, not its ancestors') into a picture of the
//    window's size in whole units, saves it as the number's PNG without alpha
//    in the writable folder, empties the texture cache (so a sprite made
//    later from a reused name reads the new file) and, only when the file
//    was written, record()s the number. A failed save lists nothing, marks
//    no number in use and logs "photo %s not saved" (warning, tag "album");
//    it returns false. What the scene hides around the picture is its own.
//
// Reads: slot(s), isInUse(n), listed() (the numbers of the non-empty slots,
// slot order, oldest first), count() (slots not -1), hasPicture(n).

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
        int number = 0;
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
    bool record(int number);
    void remove(int number);
    void compact();
    bool capture(plat::Node* layer, int number);

private:
    void setSlot(int s, int number);
    void setInUse(int number, bool inUse);
    int firstFreeNumber() const;
    bool giveUpOldest(Reservation& out);
    bool reclaimUnlisted(Reservation& out);

    int owner_;
};
