#pragma once

#include <vector>

namespace game {

// The paint mode's elements are bought in their authored order with paint, and each takes one of its colours.

/// Which elements are offered, in unlock order: every one up to and including the first locked one, and the
/// one right after it, so that at most two locked ones are offered at a time.
std::vector<bool> AvailableElements(const std::vector<bool>& unlocked);

/// Whether some locked element costs no more than the paint owned.
bool CanUnlockAny(const std::vector<int>& costs, const std::vector<bool>& unlocked, int paint);

/// The paint icons that the paint button flies for what was earned since it last showed, at most five.
int PaintIconsToFly(int paintOwned, int lastShown);

/// A stored colour kept within the element's colours; 0 for an element without any.
int ClampColor(int stored, int colorCount);

/// How one slot of the colour choice looks.
struct ColorSlot {
    bool shown = false;
    /// It takes touches: every shown slot but the chosen one.
    bool interactable = false;
    /// The chosen slot stands raised, with its outline.
    bool chosen = false;

    bool operator==(const ColorSlot&) const = default;
};

/// The colour choice of an element with `colorCount` colours over `slotCount` slots. When it opens right
/// after a purchase (`forceSelection`), nothing is chosen yet and an element that has a locked look cannot
/// take colour 0, which looks the most like it.
std::vector<ColorSlot> ColorSlots(int slotCount, int colorCount, int storedColor, bool forceSelection,
                                  bool hasDefault);

/// The colour choice once `chosen` was picked: every colour can be picked again but the chosen one.
std::vector<ColorSlot> ColorSlotsAfterPick(int slotCount, int colorCount, int chosen);

/// Where each slot stands along its row, from the row's middle: the shown slots side by side, `spacing`
/// apart and centred, with no hole where a slot is hidden (a hidden slot gets 0).
std::vector<float> SlotPlaces(const std::vector<ColorSlot>& slots, float spacing);

/// The confirm button closes the choice. After a purchase it waits for a colour to be picked, unless no
/// slot is left to pick from.
bool ConfirmShown(bool forceSelection, int colorCount, bool hasDefault);

}  // namespace game
