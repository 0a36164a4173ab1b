#include "game/modes/CubeShooterCloseButton.h"

#include "game/modes/CubeShooterManager.h"

namespace game {

void CubeShooterCloseButton::OnClicked() {
    if (CubeShooterManager* manager = CubeShooterManager::Instance()) manager->LeaveScene();
}

}  // namespace game
