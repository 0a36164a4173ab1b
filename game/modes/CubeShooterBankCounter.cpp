#include "game/modes/CubeShooterBankCounter.h"

#include "game/modes/CubeShooterManager.h"
#include "game/root/PrefKeys.h"
#include "game/root/R.h"

namespace game {

Event<>& CubeShooterBankCounter::Changes(R& root) const {
    return root.OnMoneyChanged;
}

int CubeShooterBankCounter::Balance(const R& root) const {
    const CubeShooterManager* manager = CubeShooterManager::Instance();
    return manager ? manager->ShownBank() : root.m_Bank;
}

const char* CubeShooterBankCounter::StoredKey() const {
    return keys::kBank;
}

}  // namespace game
