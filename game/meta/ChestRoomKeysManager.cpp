/*
 * Keeps the player's keys, puts new ones on boards and trades them for a visit to the chest room.
 * Two stored numbers matter: the keys held and the keys in the room's row. Opening the room clears
 * the first, each paid chest takes one from the second, and Awake moves whatever is left in the
 * row back to the keys held.
 */
#include "game/meta/ChestRoomKeysManager.h"

#include "engine/core/Saturating.h"
#include "engine/render/Camera.h"
#include "engine/store/Prefs.h"
#include "game/board/Level.h"
#include "game/board/LevelManager.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/KeyCollectable.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/rules/ChestKeys.h"

namespace game {

ChestRoomKeysManager* ChestRoomKeysManager::Instance() {
    if (_instance) return _instance;
    // Serves callers that come before Awake has set the instance; the result is not remembered.
    return FindObjectOfType<ChestRoomKeysManager>();
}

void ChestRoomKeysManager::Awake() {
    if (_instance && _instance.get() != this) return Destroy(gameObject());
    _instance = this;
    gameObject()->DontDestroyOnLoad();
    // Hide empties the row, so a count found here comes from a room that never closed. This runs
    // before the settings are asked, so the keys return even in a run without the room. A surplus
    // manager has already left above and cannot take keys from a room in use.
    GiveBackTheRoomsKeys();
    // The room and the overlay stay with the first manager; a room that the settings refuse is not made.
    // The configuration is the run's, so a run without the room need not load it.
    if (!ChestRoomAdapter::IsInAB()) return;
    if (_chestRoomPanel) Instantiate(_chestRoomPanel);
    if (_chestRoomKeyCanvas) Instantiate(_chestRoomKeyCanvas);
}

int ChestRoomKeysManager::KeysCount() const {
    return Prefs::GetInt(TotalCollectedKey);
}

int ChestRoomKeysManager::KeysInTheRoom() {
    return std::max(Prefs::GetInt(KeysInTheRoomKey), 0);
}

void ChestRoomKeysManager::SetKeysInTheRoom(int count) {
    Prefs::SetInt(KeysInTheRoomKey, std::max(count, 0));
}

void ChestRoomKeysManager::GiveBackTheRoomsKeys() {
    const int owed = KeysInTheRoom();
    if (owed == 0) return;
    Log::Info("The chest room was left with ", owed, " chests unpaid; its keys are held again");
    // With 1 key held and 2 owed, 3 are held and the row is at 0. Were only the first write to
    // survive a kill, the next start would give the same 2 keys again.
    Prefs::Together([owed] {
        Prefs::SetInt(TotalCollectedKey, SaturatingAdd(std::max(Prefs::GetInt(TotalCollectedKey), 0), owed));
        SetKeysInTheRoom(0);
    });
}

int ChestRoomKeysManager::LastCollectedKey() const {
    return Prefs::GetInt(LasCollectedKeyLevel);
}

int ChestRoomKeysManager::LevelsToWait() const {
    // The qualifier reaches the free function in the rules; the bare name would find this method
    // instead.
    return game::LevelsToWait(KeysCount());
}

bool ChestRoomKeysManager::ShouldSpawnKey(int currentLevel) const {
    return game::ShouldSpawnKey(ChestRoomAdapter::IsInAB(), currentLevel, LastCollectedKey(), KeysCount());
}

// Puts at most one key on the level. The spacing rule is asked first, then whether this kind of
// board may carry a key, and last which cell is free.
void ChestRoomKeysManager::Init(Level& level) {
    const int currentLevel = ChestRoomAdapter::GetCurrentLevel();
    if (!ShouldSpawnKey(currentLevel) || !_keyPrefab) return;
    const R& root = *R::get;
    const KeyBoard board{
        .currentLevel = currentLevel,
        .isBoss = root.levelManager && root.levelManager->currentSuperLevel.isBoss,
        .levelsWithoutBonusCube = ReloadSceneSettings::levelsWithoutBonusCubeInARow,
        .boostersOn = RemoteConfigLoader::BoostersConfig.IsEnabled,
        .firstLevelWithPowerups = root.settings->firstLevelWithPowerups,
        .starCubes = level.amountOfStarCubes,
        .threeStarMoves = level.nbMoves3Star,
    };
    if (!BoardMayCarryKey(board)) return;

    const std::optional<Coord> cell = PickKeyCell(level.gridWidth, level.gridHeight, [&level](Coord at) {
        // A grid slot may be null, which counts as no place for a key; so does a ground tile with
        // a cube on it.
        const TileGrid* tile = level.grid[at.x][at.y];
        return tile && tile->type == TileType::Ground && !tile->HasCube();
    });
    // Nothing has been stored yet, so a board with no fitting cell simply goes without a key.
    if (!cell) return;
    GameObject* key = Instantiate(_keyPrefab, level.transform());
    auto* collectable = key ? key->GetComponent<KeyCollectable>() : nullptr;
    if (!collectable) return;
    key->transform()->localRotation = Euler({0, chestkeys::kTurnDegrees, 0});
    key->transform()->SetLocalPosition(KeyLocalPosition(*cell, level.gridWidth, level.gridHeight));
    collectable->level = &level;
    collectable->cell = *cell;
}

void ChestRoomKeysManager::ComputeKeyCollected(int currentLevel) {
    // The level is stored before the count goes up, so listeners of onKeyCollected already read
    // the new LastCollectedKey(). The overload without a level leaves that record alone.
    Prefs::SetInt(LasCollectedKeyLevel, currentLevel);
    ComputeKeyCollected();
}

void ChestRoomKeysManager::ComputeKeyCollected() {
    Prefs::SetInt(TotalCollectedKey, SaturatingAdd(KeysCount(), 1));
    onKeyCollected.Invoke();
}

void ChestRoomKeysManager::TryOpenChestRoom(Action onClose) {
    ChestRoomAdapter* room = HasEnoughKey() ? ChestRoomAdapter::Instance() : nullptr;
    // The keys are spent only on a room that really opens.
    if (!room || !room->CanOpen()) {
        if (HasEnoughKey())
            Log::Warning("The chest room cannot open now; the ", KeysCount(), " keys are kept");
        // The close action still runs, at once, so a caller waiting for the room to close can go
        // on.
        if (onClose) onClose();
        return;
    }
    Camera* camera = Camera::main();
    // Held as a Ref because the camera may be destroyed while the room is open; the close action
    // checks it before use.
    const Ref<GameObject> cameraObject = camera ? camera->gameObject() : nullptr;
    if (cameraObject) cameraObject->SetActive(false);
    // The keys held become the room's row at once: a kill in between loses neither.
    Prefs::Together([&] {
        Prefs::SetInt(TotalCollectedKey, 0);
        // The room keeps this action until Hide runs it. The camera comes back on before the
        // caller's own action, which therefore finds the scene's view restored.
        room->Show([cameraObject, onClose = std::move(onClose)] {
            if (cameraObject) cameraObject->SetActive(true);
            if (onClose) onClose();
        });
    });
}

}  // namespace game
