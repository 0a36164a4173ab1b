/*
 * Answers questions about the paint scene's elements: how many are unlocked, which are on offer,
 * and whether the paint owned is enough for one. The answers are worked out afresh from the
 * elements and the store at each call. The lists passed to the rules keep the order of Elements,
 * so position i means the same element in each.
 */
#include "game/modes/Calmora3DHandler.h"

#include <limits>

#include "game/modes/CalmoraSave.h"
#include "game/root/U.h"
#include "game/rules/PaintRules.h"

namespace game {
namespace {

std::vector<bool> UnlockedOf(const std::vector<Ref<Calmora3DElement>>& elements) {
    std::vector<bool> unlocked;
    // A missing element counts as locked and still takes its place, which keeps the list as long
    // as Elements.
    for (const Ref<Calmora3DElement>& element : elements)
        unlocked.push_back(element && element->IsUnlocked());
    return unlocked;
}

}  // namespace

Calmora3DHandler* Calmora3DHandler::Instance() {
    if (!_instance) _instance = FindObjectOfType<Calmora3DHandler>();
    return _instance.get();
}

void Calmora3DHandler::Init(Camera* camera, Light* light) {
    CameraSetup = camera;
    LightSetup = light;
    _instance = this;
    SetActive(camera, false);
    SetActive(light, false);
}

bool Calmora3DHandler::CanUnlock() const {
    std::vector<int> costs;
    // A missing element gets the largest int as its cost, so that an ordinary amount of paint
    // cannot reach it.
    for (const Ref<Calmora3DElement>& element : Elements)
        costs.push_back(element ? element->Cost : std::numeric_limits<int>::max());
    return CanUnlockAny(costs, UnlockedOf(Elements), CalmoraSave::PaintCollected());
}

int Calmora3DHandler::UnlockedElements() const {
    return static_cast<int>(std::ranges::count(UnlockedOf(Elements), true));
}

std::vector<bool> Calmora3DHandler::Availability() const {
    return AvailableElements(UnlockedOf(Elements));
}

}  // namespace game
