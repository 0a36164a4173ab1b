#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/board/TileGrid.h"
#include "game/rules/LevelTemplate.h"
#include "game/rules/MoveRules.h"

namespace game {

class BoardSkinGenerator;
class LevelGroundGenerator;

/// The live board. Between moves every cube of `listCubes` is the current cube of its cell, and no cell
/// has a ghost.
class Level : public Component, public LevelProperties {
public:
    using DirectionTuto = game::DirectionTuto;
    static constexpr char kComboTweenId[] = "ComboTweenCube";

    /// The cubes still on the board, in the order that the last move left them in.
    std::vector<Ref<Cube>> listCubes;
    Grid<Ref<TileGrid>> grid;
    /// By `CubeType`; the level manager sets them before `Init`.
    std::vector<MaterialPtr> levelMats;
    /// The colours on the board at the start, in order of appearance.
    std::vector<int> typesInLevel;
    float percentChanceOfBonusCube = 20;
    /// A move is being animated.
    bool onMove = false;
    /// The cubes collected in the current move.
    int combo = 0;
    Ref<Transform> gridCont, cubeCont;
    Ref<Transform> overlay;
    Ref<SpriteRenderer> overlaySprite;
    /// A ground cell, for the large tiles that the ground is merged into.
    Prefab prefabTile;
    Ref<LevelGroundGenerator> m_LevelGroundGenerator;
    Ref<BoardSkinGenerator> m_BoardSkinGenerator;

    explicit Level(const LevelProperties& properties) : LevelProperties(properties) {}

    virtual void Init();
    /// Plays one swipe. Only to be called while the board is not moving.
    virtual void Move(Direction direction);
    /// Lifts the win overlay off the cleared board.
    virtual void OnWin();
    /// The overlay's scale along a side of so many cells: two short of it, so that its picture must make up
    /// the difference, and never none.
    static float OverlaySpan(int cells) { return static_cast<float>(std::max(cells - 2, 1)); }

    /// Makes every ghost its cell's current cube.
    void ResetGrid();
    void ApplyZoning(bool isBoss, bool isStar);
    void AddCombo(int cubeTypeID);
    void BreakIceFrom(Coord coord, Direction direction);
    void TryTiltBack();
    void ForceTiltBack();

    void BeforeNextLevel() {}
    void HideCubes();
    Sequence ShowIntroCubesHorizontal(bool inverted);
    Sequence ShowIntroCubesVertical(bool inverted);
    Sequence ShowIntroCubesDiagonal(bool inverted);
    // The steps of a combo wave, for an animation of the board to play: each bounces column or row `k`
    // and explodes its cubes of the colour collected last.
    void TweenExplosionHorizontal(int k);
    void TweenExplosionVertical(int k);
    void KillFeverFx(GameObject* fever) { Destroy(fever); }

protected:
    void Update() override;

    // What the swipe board shares of building a board and of playing a move.
    void BuildGrid();
    MaterialPtr MaterialOf(CubeType color) const;
    /// Gives a cube of one of the board's colours its material, and lists the colour.
    void PaintCube(Cube& cube);
    void ColorCells();
    void AddGround();
    void AddBoardSkin();
    /// Resolves the swipe and counts it, or tells the controller that nothing moved and returns false.
    bool BeginMove(Direction direction, bool withSound);
    /// Slides every cube to its cell and waits for the longest slide. With `stillCubesToo`, a cube that
    /// did not move gets a slide of no length, so that it too ends its slide.
    Sequence SlideCubes(Direction direction, bool stillCubesToo);

private:
    void SetUpCubes();
    std::optional<int> ChooseBonusCube(const std::vector<CubeState>& cubes);
    void ChooseBackground();

    Sequence AnimMove(Direction direction);
    /// Returns how long the slide takes.
    float StartSlide(Cube& cube, Direction direction, bool evenIfStill);
    void EndMove();
    void OfferHelpIfShortOfMoves();
    void TiltTo(Vec3 angles, float seconds);
    Vec3 OverlayRise() const;
    void WaveThrough(TileGrid* tile);

    /// Drops the cubes in, one group after another; a cube's group is its x and y weighted by `weights`.
    Sequence DropIn(Coord weights, bool descending, float finalPause);

    Tween tiltTween_;
};

}  // namespace game
