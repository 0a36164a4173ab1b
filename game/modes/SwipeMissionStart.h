#pragma once

namespace game {

// Every way into the swipe mode but a restart comes through here, so that a replay left asked for by
// another level cannot choose the mission: the one that the swipe level is on is played.

void EnterSwipeScene();
/// The same, loading in the background.
void EnterSwipeSceneAsync();

}  // namespace game
