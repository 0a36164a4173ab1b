/*
 * Loads the swipe scene, at once or in the background, after clearing the static restart flag that
 * would survive the load.
 */
#include "game/modes/SwipeMissionStart.h"

#include "engine/core/SceneManager.h"
#include "game/root/R.h"
#include "game/root/SceneNames.h"

namespace game {

void EnterSwipeScene() {
    R::restartLevel = false;
    SceneManager::LoadScene(scenes::kMainSwipe);
}

void EnterSwipeSceneAsync() {
    R::restartLevel = false;
    SceneManager::LoadSceneAsync(scenes::kMainSwipe);
}

}  // namespace game
