/*
 * Moves one rectangle from left to right across another at a steady pace and starts over, with
 * Start working out the two ends and Update stepping between them.
 */
#include "game/meta/Shine.h"

#include "engine/core/Time.h"

namespace game {

void Shine::Start() {
    if (!rectTransform) rectTransform = transform()->AsRect();
    if (!mainRectTransform || !rectTransform) return;
    const Vec3 middle = mainRectTransform->localPosition();
    // Half of both widths together: a frame 300 wide and a shine 100 wide give 200 to each side of
    // the middle.
    const float reach = (mainRectTransform->rect().size.x + rectTransform->rect().size.x) / 2;
    startPosition = {middle.x - reach, middle.y, middle.z};
    endPosition = {middle.x + reach, middle.y, middle.z};
    Restart();
}

void Shine::Update() {
    if (!animated || !rectTransform) return;
    currentTime += Time::deltaTime();
    // A travel time of zero or less counts as a finished sweep, which avoids a division by zero.
    normalizedValue = timeOfTravel > 0 ? std::clamp(currentTime / timeOfTravel, 0.0f, 1.0f) : 1;
    rectTransform->SetLocalPosition(startPosition + (endPosition - startPosition) * normalizedValue);
    if (currentTime > timeOfTravel) Restart();
}

void Shine::Animated(bool value) {
    animated = value;
    Restart();
}

void Shine::Restart() {
    currentTime = 0;
    normalizedValue = 0;
    if (rectTransform) rectTransform->SetLocalPosition(startPosition);
}

}  // namespace game
