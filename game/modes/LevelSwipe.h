#pragma once

#include "game/board/Level.h"
#include "game/rules/SwipeRules.h"
#include "game/rules/SwipeTemplate.h"

namespace game {

class UIManagerSwipe;

/// The board of the swipe mode: four sides of goals, a mission to absorb enough cubes, and new cubes
/// dropped onto the half that each move empties. It moves cubes by the main board's rules, and ends its
/// moves in an order of its own.
class LevelSwipe : public Level, public SwipeProperties {
public:
    /// From the cubes that a refill has made: those still falling.
    int notSetYetCubes = 0;
    int nbMoves2Star = 16;
    /// Also the move budget.
    int nbMoves1Star = 24;
    swipe::ColorCounts goalsDico;
    /// Only colours with a goal are counted here.
    swipe::ColorCounts cubesSwipedDico;
    int totalCubesSwiped = 0;
    int gridMaxCapacity = 0;
    int gridCurrentCapacity = 0;
    /// The scene's HUD, when it is the swipe mode's.
    Ref<UIManagerSwipe> ui;
    /// A preview row in front of the board; only a scene that asks for it has one.
    std::vector<Ref<Cube>> nextCubes;
    Ref<GameObject> nextCubesParent;
    /// Spare cubes for the refill. Nothing returns cubes to it in play.
    std::vector<Ref<Cube>> cubePool;

    explicit LevelSwipe(const SwipeTemplate& mission) : Level(mission), SwipeProperties(mission) {}

    void Init() override;
    void Move(Direction direction) override;
    /// Blows the cubes up one after another and pushes the preview row away.
    void OnWin() override;

    /// A cube of `cubeType` has been absorbed.
    void UpdateGoals(CubeType cubeType);
    int GoalOf(CubeType color) const { return swipe::CountOf(goalsDico, color); }
    bool IsWon() const;

    // The refill.
    int CalculateGridMaxCapacity() const;
    int CalculateAmountOfCubes();
    /// Returns the amount planned, which may be more than there was room for.
    int SpawnCubesRandomOnGrid(Direction direction, float duration);
    Cube* PopCube(CubeType color, TileGrid& cell);
    Cube* TryPullingFromPool(CubeType color);
    using Level::ShowIntroCubesHorizontal;
    /// `inverted` changes nothing; without cubes it drops the whole board.
    Sequence ShowIntroCubesHorizontal(bool inverted, std::vector<Ref<Cube>> cubes, float duration);
    /// The preview of the next refill in front of the board; loses the mission when it would not fit.
    void SpawnNextCubes();

private:
    void SetUpCubes();
    void ContinueEdgesIntoCorners();
    Sequence AnimMoveSwipe(Direction direction);
    /// At the end of a move, which was not won: the offer at three moves left, or the popup when the
    /// budget is spent.
    void OfferMoves();
    Cube* MakeCube(CubeType color, Transform* parent);

    /// The out-of-moves popup is asked for once per spent budget.
    bool askedForMoves_ = false;
};

}  // namespace game
