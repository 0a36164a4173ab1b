#pragma once

#include "game/Prelude.h"

namespace game {

class Level;

/// Puts keys on boards and opens the chest room with them. No scene has one yet.
class ChestRoomKeysManager : public Component {
public:
    static ChestRoomKeysManager* Instance() { return FindObjectOfType<ChestRoomKeysManager>(); }

    virtual void Init(Level&) {}
    /// Counts one more key held.
    virtual void ComputeKeyCollected() {}
    /// Calls `onClose`, which may be empty, when the room closes, or at once when it does not open.
    virtual void TryOpenChestRoom(Action onClose) {
        if (onClose) onClose();
    }
};

}  // namespace game
