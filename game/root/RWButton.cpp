/*
 * Waits for the root's rewarded video, then reads its result, which is false after a refused
 * request.
 */
#include "game/root/RWButton.h"

#include "game/root/R.h"

namespace game {

Sequence RWButton::AnimClick() {
    co_await R::get->ShowAndWaitForRewardedVideo(adName);
    if (R::get->watchedRVTillTheEnd) OnRWWatchedToThEnd.Invoke();
}

}  // namespace game
