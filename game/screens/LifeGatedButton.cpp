/*
 * Checks on a timer whether the press can be paid for, and sets the face's colour and the button's
 * response together.
 */
#include "game/screens/LifeGatedButton.h"

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

void LifeGatedButton::Update() {
    untilRefresh_ -= Time::deltaTime();
    if (untilRefresh_ > 0) return;
    untilRefresh_ = kRefreshSeconds;
    if (face && button && isAvailable) Refresh();
}

void LifeGatedButton::Refresh() {
    // Taken once only; a later reading could pick up the grey instead.
    if (!available_) available_ = face->color;
    const bool available = isAvailable();
    face->color = available ? *available_ : kUnavailable;
    button->interactable = available;
}

}  // namespace game
