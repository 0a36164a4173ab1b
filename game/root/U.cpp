/*
 * Converts colours and times to text and back to colours, shows or hides objects behind pointers
 * that may be null, and starts short scale and rotation tweens for screens.
 */
#include "game/root/U.h"

#include <cstdio>

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"

namespace game {

Color U::HexToColor(const std::string& hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    // Eight digits are parsed whole; any other length is cut to six at most, so a stray seventh
    // digit is dropped.
    return Color::Parse(digits.size() == 8 ? digits : digits.substr(0, 6)).value_or(kWhite);
}

std::string U::ColorToHex(Color color) {
    const auto byte = [](float channel) {
        return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

std::string U::TimeToString(float time) {
    // Capped before the cast, because a float beyond the range of int has no defined conversion.
    // Hours do not wrap: 360000 seconds read "100:00:00".
    constexpr float kLongest = 1e9f;
    const int seconds = time > 0 ? static_cast<int>(std::min(time, kLongest)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

Vec2 U::GetSnapToPositionToBringChildIntoView(const ScrollRect& scroll, const RectTransform& child) {
    // Brings the layout up to date first, as the positions read below depend on it.
    Canvas::ForceUpdateCanvases();
    return -(scroll.viewport()->localPosition() + child.localPosition());
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Transform* transform, bool active) {
    if (transform) transform->gameObject()->SetActive(active);
}

void SetActive(const Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

Tween PopIn(Transform* transform, float duration, float from, float to) {
    // Set at once, so the old scale is not what the tween starts from; OutBack then overshoots
    // `to` before settling.
    transform->localScale = Vec3(from);
    return TweenScale(transform, to, duration).SetEase(Ease::OutBack);
}

Tween ShakeForTooFewCoins(Transform* button) {
    constexpr Vec3 kDegrees{0.5f, 0, 0};
    constexpr float kSeconds = 0.5f;
    constexpr int kVibrato = 10;
    constexpr float kElasticity = 1;
    return TweenPunchRotation(button, kDegrees, kSeconds, kVibrato, kElasticity);
}

}  // namespace game
