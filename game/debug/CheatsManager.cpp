/*
 * Keeps one manager alive across scenes, adds the cheat widgets to the debug panel and carries out
 * their changes on the game's root. `Awake` subscribes to the panel's visibility, and the first
 * change that finds a place for the widgets makes them. The getters give 0 without a root and the
 * setters do nothing, so the widgets can call them in any scene. The `Add` methods read, sum and
 * set, with zero as the floor.
 */
#include "game/debug/CheatsManager.h"

#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneManager.h"
#include "game/root/R.h"
#include "sdk/Debugger.h"

namespace game {
namespace {

/// The debug panel's rows live under the parent of its access button.
Transform* PlaceForCheats() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true)) {
        if (canvas->gameObject()->name != sdk::Debugger::kCanvasName) continue;
        // A lambda cannot name itself, so it is handed itself as `self` to search the children
        // depth first.
        const auto found = [](auto& self, Transform* under) -> Transform* {
            for (Transform* child : under->children()) {
                if (child->gameObject()->name == sdk::Debugger::kAccessButtonName) return child;
                if (Transform* deeper = self(self, child)) return deeper;
            }
            return nullptr;
        };
        // A canvas of the right name but without the button does not end the search.
        if (Transform* access = found(found, canvas->transform())) return access->parent();
    }
    return nullptr;
}

}  // namespace

CheatsManager* CheatsManager::Instance() {
    if (!_instance) _instance = FindObjectOfType<CheatsManager>();
    return _instance.get();
}

void CheatsManager::Awake() {
    // The boot scene makes one every time it loads; the first stays.
    if (_instance && _instance.get() != this) return Destroy(gameObject());
    // `Instance` may have found this object before it woke; the test above lets that one through.
    _instance = this;
    subscription_ = sdk::Debugger::panelVisibilityChanged.Add(
        this, [this](bool appear) { OnDebugButtonClicked(appear); });
    gameObject()->DontDestroyOnLoad();
}

void CheatsManager::OnDestroy() {
    // A duplicate leaves `Awake` before subscribing and so has nothing to remove.
    if (subscription_) sdk::Debugger::panelVisibilityChanged.Remove(subscription_);
}

void CheatsManager::OnDebugButtonClicked(bool /*appear*/) {
    if (_initialized) return;
    Transform* place = PlaceForCheats();
    // Not yet marked as initialised here, so the next change of visibility tries again.
    if (!place) return;
    _initialized = true;
    sdk::Debugger::panelVisibilityChanged.Remove(subscription_);
    for (const Prefab& cheat : CheatsPrefabs) Instantiate(cheat, place);
}

int CheatsManager::GetCurrentLevel() const {
    return R::get ? R::get->lastLevelFinished : 0;
}

void CheatsManager::SetLevel(int val) {
    if (R::get) R::get->SetLastLevelFinished(val);
}

void CheatsManager::AddLevel(int amount) {
    // From level 0 a step back stays at 0, and a step up at the largest int stays there.
    SetLevel(std::max(0, SaturatingAdd(GetCurrentLevel(), amount)));
}

int CheatsManager::GetCurrentCoins() const {
    return R::get ? R::get->m_Bank : 0;
}

void CheatsManager::SetCoins(int val) {
    // The bank is changed by a difference: to set 0 from 250, it adds -250. The subtraction is
    // done in 64 bits because two ints can lie further apart than an int can hold.
    if (R::get) R::get->AddStars(ClampToInt(std::int64_t{val} - R::get->m_Bank));
}

void CheatsManager::AddCoins(int amount) {
    SetCoins(std::max(0, SaturatingAdd(GetCurrentCoins(), amount)));
}

int CheatsManager::GetCurrentCubes() const {
    return R::get ? R::get->cubesCollected() : 0;
}

void CheatsManager::SetCubes(int val) {
    if (!R::get) return;
    R::get->SetCubesCollected(val);
    // The play scenes store the cubes only with a win: a tester's count would be gone with the next load.
    R::get->SaveCubeCollectedPref();
}

void CheatsManager::AddCubes(int amount) {
    SetCubes(std::max(0, SaturatingAdd(GetCurrentCubes(), amount)));
}

void CheatsManager::Reload() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

void CheatsManager::UnlockRandomBoardSkin() {
    if (!R::get) return;
    const std::vector<int> locked = R::get->m_BoardSkinSave.GetLockedSkinIndexes();
    // The index is drawn only from a list with something in it; an empty one has no valid index.
    if (!locked.empty()) R::get->m_BoardSkinSave.UnlockSkin(locked[Random::Index(locked.size())]);
}

}  // namespace game
