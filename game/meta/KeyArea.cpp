/*
 * Keeps the row of keys that pay for opening chests. The state of each key lives in its KeyVisual,
 * so counting and spending walk the row instead of keeping a number. SetKeys reuses spent keys
 * before it makes new ones.
 */
#include "game/meta/KeyArea.h"

#include "engine/tween/TransformTweens.h"
#include "game/meta/KeyVisual.h"
#include "game/rules/ChestRewards.h"

namespace game {

bool KeyArea::IsAKeyAvailable() const {
    return std::ranges::any_of(keys, [](const Ref<KeyVisual>& key) { return key && key->isKeyEnable; });
}

int KeyArea::AvailableKeys() const {
    return static_cast<int>(
        std::ranges::count_if(keys, [](const Ref<KeyVisual>& key) { return key && key->isKeyEnable; }));
}

bool KeyArea::UseAKey() {
    for (KeyVisual* key : keys) {
        // The key is spent through CanBeDisable alone; when that returns false, the search moves
        // on to the next key.
        if (!key || !key->CanBeDisable()) continue;
        // A punch cut short may have left another scale, so the new one starts from full size.
        key->transform()->localScale = Vec3(1);
        TweenPunchScale(key->transform(), Vec3(-0.35f), 0.35f, 5, 0.5f);
        return true;
    }
    return false;
}

void KeyArea::SetKeys(int count) {
    // Removing dead entries first keeps the indexes of keys and available matched, and lets the
    // loops below skip null tests.
    std::erase_if(keys, [](const Ref<KeyVisual>& key) { return !key; });
    std::vector<bool> available;
    for (const KeyVisual* key : keys) available.push_back(key->isKeyEnable);
    // RefillKeys marks in available the keys to turn on and returns how many the row still lacks.
    const int added = RefillKeys(available, count);
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (available[index]) keys[index]->CanBeEnable();
    }
    for (int made = 0; made < added && keyPrefab; ++made) {
        GameObject* object = Instantiate(keyPrefab, transform());
        auto* key = object ? object->GetComponent<KeyVisual>() : nullptr;
        if (!key) return Log::Error("The chest room cannot make a key for its row");
        key->Enable();
        keys.emplace_back(key);
    }
}

void KeyArea::Dispose() {
    for (KeyVisual* key : keys) {
        if (key) Destroy(key->gameObject());
    }
    keys.clear();
}

}  // namespace game
