#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/Prelude.h"

namespace game {

/// Small helpers for screens.
class U {
public:
    // For anything with a `color`.
    static float GetAlpha(const auto& colored) { return colored->color.a; }
    static auto* SetAlpha(auto* colored, float alpha) {
        colored->color.a = alpha;
        return colored;
    }
    static Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

    /// White for a text that is too short or not hexadecimal.
    static Color HexToColor(const std::string& hex);
    /// RRGGBB.
    static std::string ColorToHex(Color color);
    /// "01:02:05"; a negative time reads as none.
    static std::string TimeToString(float time);

    static Vec2 GetSnapToPositionToBringChildIntoView(const ScrollRect& scroll, const RectTransform& child);
};

// Shows or hides the object behind a reference, which may be unset.
void SetActive(GameObject* object, bool active);
void SetActive(const Transform* transform, bool active);
void SetActive(const Component* component, bool active);

/// Jumps to the scale `from` and springs to `to`.
Tween PopIn(Transform* transform, float duration, float from = 0, float to = 1);
/// The short shudder of a button that cannot be paid for.
Tween ShakeForTooFewCoins(Transform* button);

}  // namespace game
