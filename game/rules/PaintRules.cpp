/*
 * Works out what the paint mode offers, what it can sell and how its colour choice is laid out.
 * The functions keep no state and work on lists indexed by element, slot or colour. ColorSlots
 * gives the choice as it opens and ColorSlotsAfterPick the choice after a pick; SlotPlaces then
 * needs only their `shown` flags to space the row.
 */
#include "game/rules/PaintRules.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kMostPaintIcons = 5;

}  // namespace

std::vector<bool> AvailableElements(const std::vector<bool>& unlocked) {
    std::vector<bool> available(unlocked.size(), false);
    std::size_t index = 0;
    // The break leaves `index` on the first locked element. With only element 0 unlocked out of
    // four, the loop offers 0 and 1, and the step after it adds 2. When all are unlocked, `index`
    // ends at the size and nothing is added.
    for (; index < unlocked.size(); ++index) {
        available[index] = true;
        if (!unlocked[index]) break;
    }
    if (index + 1 < unlocked.size()) available[index + 1] = true;
    return available;
}

bool CanUnlockAny(const std::vector<int>& costs, const std::vector<bool>& unlocked, int paint) {
    // The shorter list ends the search, so an element without a cost or without a flag is passed
    // over.
    for (std::size_t index = 0; index < costs.size() && index < unlocked.size(); ++index) {
        if (!unlocked[index] && costs[index] <= paint) return true;
    }
    return false;
}

int PaintIconsToFly(int paintOwned, int lastShown) {
    // In 64 bits: the cheat panel lets paint go far below zero.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(paintOwned) - lastShown, 0, kMostPaintIcons));
}

int ClampColor(int stored, int colorCount) {
    return colorCount <= 0 ? 0 : std::clamp(stored, 0, colorCount - 1);
}

std::vector<ColorSlot> ColorSlots(int slotCount, int colorCount, int storedColor, bool forceSelection,
                                  bool hasDefault) {
    std::vector<ColorSlot> slots(std::max(slotCount, 0));
    for (int index = 0; index < std::ssize(slots); ++index) {
        // A skipped slot keeps its default values, hidden and untouchable, and still holds its
        // index, so that slot numbers go on matching colour numbers.
        if (index >= colorCount || (index == 0 && forceSelection && hasDefault)) continue;
        const bool chosen = !forceSelection && index == storedColor;
        slots[index] = {true, !chosen, chosen};
    }
    return slots;
}

std::vector<ColorSlot> ColorSlotsAfterPick(int slotCount, int colorCount, int chosen) {
    std::vector<ColorSlot> slots(std::max(slotCount, 0));
    for (int index = 0; index < std::ssize(slots) && index < colorCount; ++index)
        slots[index] = {true, index != chosen, index == chosen};
    return slots;
}

std::vector<float> SlotPlaces(const std::vector<ColorSlot>& slots, float spacing) {
    const auto shown = static_cast<float>(std::ranges::count_if(slots, &ColorSlot::shown));
    std::vector<float> places(slots.size(), 0);
    // Half the row's width to the left of the middle: three shown slots 2 apart start at -2 and
    // stand at -2, 0 and 2.
    float next = -spacing * (shown - 1) / 2;
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (!slots[index].shown) continue;
        places[index] = next;
        next += spacing;
    }
    return places;
}

bool ConfirmShown(bool forceSelection, int colorCount, bool hasDefault) {
    // Colour 0 is left out here because ColorSlots hides it after a purchase. An element with a
    // default and a single colour thus has nothing to pick, and the button shows at once.
    const int pickable = hasDefault ? colorCount - 1 : colorCount;
    return !forceSelection || pickable < 1;
}

}  // namespace game
