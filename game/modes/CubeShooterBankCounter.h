#pragma once

#include "game/meta/BalanceCounters.h"

namespace game {

/// The star bank in the cube shooter: stars are banked with the shot that earns them and counted here as
/// their icons land.
class CubeShooterBankCounter final : public BalanceCounter {
protected:
    Event<>& Changes(R& root) const override;
    int Balance(const R& root) const override;
    const char* StoredKey() const override;
};

}  // namespace game
