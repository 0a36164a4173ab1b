#pragma once

#include <array>

#include "engine/ui/GridLayout.h"
#include "game/screens/UIManager.h"
#include "game/screens/UnlockMissionPopup.h"

namespace game {

class LevelManagerSwipe;
class LevelSwipe;

/// The HUD of the swipe mode: the main HUD with the mission's goals in place of the level's progress, and
/// screens of its own for a mission won or lost.
class UIManagerSwipe : public UIManager {
public:
    static constexpr int kObjectiveCount = 5;
    static constexpr char kNextMissionPlacement[] = "RV_NextSwipe";

    // Authored with the scene.
    Ref<GameObject> goalsMenu;
    /// How much of the total goal is absorbed.
    Ref<Image> goalJauge;
    /// Holds the objectives: the total first, then `Cube1` to `Cube4`. Each has a text with its number, a
    /// tick "Coche" and, for the colours at least, an effect "GoalFX".
    Ref<GridLayout> goalsLayoutGroup;
    Ref<VideoButton> buttonNextSwipe;
    Ref<GameObject> buttonHomeWin;
    Ref<Text> levelSucceededText, newMissionText;
    /// Announces the first mission that a map event starts.
    Ref<UnlockMissionPopup> m_UnlockMissionPopUp;

    std::array<Ref<RectTransform>, kObjectiveCount> objectives;
    Ref<LevelManagerSwipe> levelManager;
    Ref<LevelSwipe> level;
    Ref<GameObject> bossIconMoves;
    bool isInit = false;

    void Init(Mode mode) override;
    void ShowMenuGameOver() override;
    void ShowMenuWin(int stars) override;

    /// A cube of `type` has been absorbed; the board's own counts say how far the mission is.
    void UpdateGoals(CubeType type, int newAmount, int goal);
    /// The next mission, for a rewarded video.
    void ClickButtonNextSwipe();
    // For a scene that binds them.
    void ShowMapMenu();
    void ShowBankMenu() { menuBank->SetActive(true); }

    /// The objective of a colour, from the digit in its name: `Cube1` to `Cube4` have one, nothing else.
    static std::optional<int> ObjectiveIndexOf(CubeType color);

private:
    void FillGoals();
    void AnimateGoalsEntrance();
    void ReachObjective(Transform* objective);
    Sequence AnimNextSwipe();
};

}  // namespace game
