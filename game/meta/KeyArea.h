#pragma once

#include "game/Prelude.h"

namespace game {

class KeyVisual;

/// The room's row of keys, one for each chest the player may open.
class KeyArea : public Component {
public:
    /// Makes a key of the row.
    Prefab keyPrefab;
    /// In row order.
    std::vector<Ref<KeyVisual>> keys;

    bool IsAKeyAvailable() const;
    int AvailableKeys() const;
    /// Spends the first key that can still open a chest; false when none can.
    bool UseAKey();
    /// Makes spent keys available again, `count` of them, and adds keys when the row is too short.
    void SetKeys(int count);
    /// Empties the row.
    void Dispose();
};

}  // namespace game
