#pragma once

#include <vector>

#include "engine/core/RunState.h"
#include "game/Prelude.h"

namespace game {

/// The testers' cheats of a debug build, which it puts into the services' debug panel the first time the
/// panel opens or closes, once a run. Its object outlives scene loads. The cheats act on the scene's root.
class CheatsManager : public Component {
public:
    /// The widgets, in the order they are shown.
    std::vector<Prefab> CheatsPrefabs;

    static inline bool _initialized = false;
    static inline const RunState::Reset runScoped_ = RunState::Keep(_initialized);

    /// The one awake, else the first found.
    static CheatsManager* Instance();

    void OnDebugButtonClicked(bool appear);

    // What the widgets change; each does nothing without a root, and none goes below zero.
    int GetCurrentLevel() const;
    void SetLevel(int val);
    void AddLevel(int amount);
    /// The star bank.
    int GetCurrentCoins() const;
    void SetCoins(int val);
    void AddCoins(int amount);
    int GetCurrentCubes() const;
    void SetCubes(int val);
    void AddCubes(int amount);
    /// Loads the scene again.
    void Reload();
    /// One of the board skins not owned yet, at random.
    void UnlockRandomBoardSkin();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Ref<CheatsManager> _instance;
    SubscriptionId subscription_ = 0;
};

}  // namespace game
