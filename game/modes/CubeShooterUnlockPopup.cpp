/*
 * Switches its own object on and off; the build button stores the tutorial as shown before it
 * loads the shooter's scene, which can then read it.
 */
#include "game/modes/CubeShooterUnlockPopup.h"

#include "engine/core/SceneManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/SceneNames.h"

namespace game {

void CubeShooterUnlockPopup::Init() {
    gameObject()->SetActive(false);
}

void CubeShooterUnlockPopup::Show() {
    gameObject()->SetActive(true);
}

void CubeShooterUnlockPopup::OnBuildClicked() {
    CubeShooterSave::SetTutorialShown(true);
    SceneManager::LoadScene(scenes::kCubeShooter);
}

}  // namespace game
