/*
 * Passes a request for a rewarded video to the player tracker and wraps the callback so that it is
 * dropped once its owner is gone.
 */
#include "game/meta/SkinVideo.h"

#include "game/root/PlayerTypeTracker.h"
#include "game/root/R.h"

namespace game {

void ShowSkinVideo(const Object* owner, const std::string& placement, std::function<void(bool)> done) {
    // Without a tracker the error is logged and `done` is not called.
    if (!R::get || !R::get->playerType)
        return Log::Error("No player tracker to show the video \"", placement, "\"");
    R::get->playerType->ShowRewardedVideo(
        [owner = Ref(owner), done = std::move(done)](bool watched) {
            if (owner) done(watched);
        },
        placement);
}

}  // namespace game
