#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunState.h"

namespace game {

/// What the paint mode stores: the paint owned, and each element's purchase, colour-2 video and colour, by
/// the element's index in the scene's list.
class CalmoraSave {
public:
    /// Raised whenever the paint owned is set.
    static inline engine::Event<> OnPaintChanged;
    static inline const engine::RunState::Reset runScoped_ = engine::RunState::Keep(OnPaintChanged);

    static constexpr char kPaintCount[] = "ZORVEX_PAINT_COUNT";
    static constexpr char kPaintShown[] = "ZORVEX_PAINT_SHOWN";
    static constexpr char kTutorial[] = "ZORVEX_PAINT_TUTORIAL";
    static std::string UnlockedKey(int itemIndex);
    static std::string RVUnlockedKey(int itemIndex);
    static std::string SelectedColorKey(int itemIndex);

    /// May be below zero: the cheat panel takes paint away without a floor.
    static int PaintCollected();
    static void SetPaintCollected(int value);

    static bool GetUnlocked(int itemIndex);
    static void SetUnlocked(int itemIndex);
    /// Colour 2 of the element, which a video unlocks once.
    static bool GetRVUnlocked(int itemIndex);
    static void SetRVUnlocked(int itemIndex);
    static int GetSelectedColor(int itemIndex);
    static void SetSelectedColor(int itemIndex, int value);

    /// The paint that the paint button showed last, which it counts up from.
    static int LastPaintShown();
    static void SetLastPaintShown(int value);
    static bool TutorialDone();
    static void SetTutorialDone(bool done);
};

}  // namespace game
