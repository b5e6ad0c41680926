/*
 * Handles one press of the album camera: it locks the button, plays the shutter, hides the scene's
 * controls and has AlbumSlots take and store the picture.
 */
#include "AlbumCamera.h"

#include "CommonFunctions.h"
#include "GameGlobals.h"
#include "SoundAction.h"
#include "plat/actions/Actions.h"
#include "plat/audio/AudioEngine.h"
#include "plat/ui/MenuItem.h"

using namespace plat;

bool pressAlbumCamera(Node* layer, MenuItem* camera, float lockSeconds, AlbumSlots::Reservation& reserved,
                      const std::function<void(bool shown)>& showControls) {
    // 1.
    if (!camera || camera->getNumberOfRunningActions() > 0) return false;

    // 2. The scene's lock and the shutter.
    if (lockSeconds > 0) camera->runAction(DelayTime::create(lockSeconds));
    // This runs beside the lock, not after it, so the item stays busy for the longer of the two.
    camera->runAction(Sequence::create(DelayTime::create(0.1f), SoundAction::create("camera click.mp3", 0.57f, 0)));

    // 3.
    AlbumView_del = true;
    camera->setVisible(false);
    camera->setEnabled(false);
    AudioEngine::getInstance()->playEffect("open window pop up.mp3");
    const float rest = isIphone5 ? 1.2f : 1.0f;
    camera->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * POSX, 1.1f * POSY),
                                       ScaleTo::create(0.1f, rest * POSX, rest * POSY)));

    // 4-5. The reservation (a full album makes room now) and the picture
    //      without the controls, flushed to the store once.
    if (showControls) showControls(false);
    // The reservation is overwritten with the number takePhoto picks, even when the save fails.
    const bool saved = AlbumSlots(whichLevel).takePhoto(layer, reserved);
    // Controls return before the result is tested, so a failed save restores them too.
    if (showControls) showControls(true);
    if (!saved) AlbumView_del = false;
    return true;
}
