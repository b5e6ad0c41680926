#pragma once
// The camera press shared by the dress-up and make-up scenes (the body of
// their LeftPanelAction). The scene's own parts are its lock and what it
// hides from the picture; the rest is the same in both:
//  1. While the camera item runs any action the press is ignored (false).
//  2. With `lockSeconds` > 0 (make-up: 5 s) the item runs a delay of that
//     length; in every scene it runs, separately, 0.1 s and then a
//     SoundAction of "camera click.mp3" lasting 0.57 s (so the dress-up
//     camera is busy for 0.67 s).
//  3. AlbumView_del is set; the item is hidden and disabled (the album shows
//     it again when it closes); "open window pop up.mp3"; the hidden item
//     pulses to 1.1 (POSX, POSY) in 0.1 s and back to its resting scale in
//     0.1 s (1.2 (POSX, POSY) in the wide-screen profile).
//  4-5. `showControls(false)`, AlbumSlots(whichLevel).takePhoto(layer,
//     reserved) (the scene's Get_File_Name, which on a full album gives up
//     the oldest photo, and the capture: drawn, saved, listed only when
//     saved; one flush), `showControls(true)`.
// A failed save clears AlbumView_del again: the album then opens without
// the post-shot effects, which would otherwise present the newest earlier
// photo as the new one. Returns true when the press was taken; the scene
// then runs its SaveYES_Action ("right button tap.mp3", Save_Navigate).

#include <functional>

#include "AlbumSlots.h"

namespace plat {
class MenuItem;
class Node;
}  // namespace plat

bool pressAlbumCamera(plat::Node* layer, plat::MenuItem* camera, float lockSeconds, AlbumSlots::Reservation& reserved,
                      const std::function<void(bool shown)>& showControls);
