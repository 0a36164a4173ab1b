#pragma once

#include "game/Prelude.h"

namespace game {

class Level;

/// Counts the chest keys held, puts a key on the boards that are due one and opens the chest room once
/// enough are held. The first one lives for the whole run, with the room and the key overlay that it makes
/// when it wakes; a later one removes itself.
class ChestRoomKeysManager : public Component {
public:
    static constexpr char TotalCollectedKey[] = "Zorvex_Total_Collected_Key";
    static constexpr char LasCollectedKeyLevel[] = "Zorvex_Last_Collected_Key_Level";
    /// The keys that an open room still owes chests for: those of its row and those of chests still
    /// opening. Stored with each payout, so that a room cut short by a kill or a quit gives them back as
    /// keys held at the next launch.
    static constexpr char KeysInTheRoomKey[] = "Zorvex_Keys_In_The_Room";

    // Authored with the module: the room, the key that boards carry, and the overlay of the keys held.
    Prefab _chestRoomPanel;
    Prefab _keyPrefab;
    Prefab _chestRoomKeyCanvas;
    int keysNeededToOpen = 3;
    /// After every key gained.
    Event<> onKeyCollected;

    /// The kept one, else the first in the scene; callers test for none.
    static ChestRoomKeysManager* Instance();

    int KeysCount() const;
    int CurrentKeys() const { return KeysCount(); }
    /// The finished levels when the last key was picked up on a board.
    int LastCollectedKey() const;
    int LevelsToWait() const;
    bool HasEnoughKey() const { return KeysCount() >= keysNeededToOpen; }
    bool ShouldSpawnKey(int currentLevel) const;
    static int KeysInTheRoom();
    static void SetKeysInTheRoom(int count);

    /// May put a key on a board that is being set up.
    void Init(Level& level);
    /// A key picked up on a board when `currentLevel` levels were finished.
    void ComputeKeyCollected(int currentLevel);
    /// A key from the map, which leaves the level of the last key as it was.
    void ComputeKeyCollected();
    /// With enough keys, spends them and opens the room, and runs `onClose` (which may be empty) once it
    /// has closed. Otherwise, or when no room can open, runs it at once and keeps the keys.
    void TryOpenChestRoom(Action onClose);

protected:
    void Awake() override;

private:
    /// What a room cut short still owed becomes keys held again.
    static void GiveBackTheRoomsKeys();

private:
    static inline Ref<ChestRoomKeysManager> _instance;
};

}  // namespace game
