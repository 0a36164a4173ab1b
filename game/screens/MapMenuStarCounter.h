#pragma once

#include "game/Prelude.h"

namespace game {

class BankCounter;

/// Keeps the map's star count live while the map events can pay stars.
class MapMenuStarCounter : public Component {
public:
    Ref<BankCounter> m_BankCounter;

protected:
    void Awake() override;
};

}  // namespace game
