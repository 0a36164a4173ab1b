/*
 * Plays the board's animations in small time steps: the drop-in of the cubes and the explosion
 * wave of a combo. Both tests build a board from text art, start an animation on the live board,
 * then advance the game clock and look at cubes and cells at chosen moments. The checks therefore
 * depend on the order and length of the steps before them.
 */
#include "tests/support/GameTest.h"

namespace test {
namespace {

class BoardShow : public GameTest {
protected:
    static Cube* CubeAt(int x, int y) { return board().grid[x][y]->currentCube; }
    static bool Listed(const Cube* cube) {
        return std::ranges::count(board().listCubes, cube,
                                  [](const Ref<Cube>& listed) { return listed.get(); }) > 0;
    }
    /// An 8 x 10 board with `cubes` cubes filling its columns from the left.
    static BoardArt Crowded(int cubes) {
        // Row 0 is the top, so each column fills from the bottom: with 61 cubes the last has i =
        // 60 and stands at the foot of column 6. The goal is written last and takes the top right
        // corner.
        std::vector<std::string> rows(10, std::string(8, '.'));
        for (int i = 0; i < cubes; ++i) rows[9 - i % 10][i / 10] = 'a';
        rows[0][7] = 'A';
        return {rows};
    }
};

TEST_F(BoardShow, ADropInKeepsToItsStepsEvenWhenTheyAreShorterThanAFrame) {
    using Pattern = Sequence (Level::*)(bool);
    // Groups, and the pause after the last: 8 columns, 10 rows or 17 diagonals.
    const std::tuple<Pattern, int, float> patterns[] = {
        {&Level::ShowIntroCubesHorizontal, 8, 0.45f},
        {&Level::ShowIntroCubesVertical, 10, 0.45f},
        {&Level::ShowIntroCubesDiagonal, 17, 0.35f},
    };
    // One cube more than 60 halves the step. Seventeen diagonals then take 17 x 0.025 = 0.425 s;
    // rounding each step up to two whole frames would make it 0.567 s, well outside the tolerance.
    for (const auto& [cubes, step] : {std::pair{60, 0.05f}, {61, 0.025f}}) {
        Play(Crowded(cubes));
        for (const auto& [pattern, groups, pause] : patterns) {
            for (const bool inverted : {false, true}) {
                const SequenceHandle dropIn = board().StartSequence((board().*pattern)(inverted));
                EXPECT_EQ(board().listCubes[0]->transform()->localScale, Vec3(0));
                const float seconds = FramesUntil([&] { return !dropIn.IsRunning(); }) * kFrame;
                EXPECT_NEAR(seconds, groups * step + pause, kFrame + 1e-4f) << cubes << " cubes, " << groups;
                for (const Cube* cube : board().listCubes) {
                    EXPECT_THAT(cube->transform()->localPosition(), IsNear(Vec3(cube->x, 0.6f, cube->y)));
                    EXPECT_THAT(cube->transform()->localScale, IsNear(Vec3(1)));
                }
            }
        }
    }
}

TEST_F(BoardShow, AComboWaveExplodesTheLastColourInItsLineAndCountsNothing) {
    Play({{"a...", "b.a.", "a..c", "...A"}});
    CubeAt(0, 3)->hasStar = true;
    const int bank = root().m_Bank, collected = root().cubesCollected();
    // Taken before the wave, because CubeAt reads the grid and the grid drops the exploding cubes
    // at once.
    Cube* const top = CubeAt(0, 3);
    Cube* const middle = CubeAt(0, 2);
    Cube* const bottom = CubeAt(0, 1);

    manager().lastComboID = 0;
    board().TweenExplosionHorizontal(0);
    EXPECT_FALSE(Listed(top) || Listed(bottom)) << "off the board at once";
    EXPECT_FALSE(board().grid[0][3]->currentCube || board().grid[0][1]->currentCube);
    EXPECT_TRUE(Listed(middle) && CubeAt(0, 2) == middle);
    StepSeconds(0.1f);
    EXPECT_GT(board().grid[0][2]->transform()->localPosition().y, 0.1f) << "the cells bounce";
    EXPECT_GT(middle->transform()->localPosition().y, 0.9f) << "and so do the other cubes";
    StepSeconds(0.15f);
    EXPECT_TRUE(top->dead && bottom->dead);
    StepSeconds(0.2f);
    EXPECT_THAT(middle->transform()->localPosition(), IsNear(Vec3(0, 0.6f, 2)));
    EXPECT_THAT(board().grid[0][2]->transform()->localPosition(), IsNear(Vec3(0, 0, 2)));
    StepSeconds(1);
    EXPECT_EQ(std::pair(root().m_Bank, root().cubesCollected()), std::pair(bank, collected));

    // A row without the colour only bounces; one with it loses that cube.
    manager().lastComboID = 3;
    board().TweenExplosionVertical(2);
    EXPECT_EQ(board().listCubes.size(), 3u);
    // The 'c' at (3, 1) is the one cube of that colour in row 1, so three cubes become two.
    manager().lastComboID = 2;
    board().TweenExplosionVertical(1);
    EXPECT_EQ(board().listCubes.size(), 2u);
    // Both indexes lie off the 4 x 4 board, and the calls must simply return.
    board().TweenExplosionVertical(-1);
    board().TweenExplosionHorizontal(4);

    // A move cuts a wave short: the lifted cubes land, and the doomed one explodes, at once.
    StepSeconds(1);
    // The doomed cube is now the 'b' at (0, 2); the 'a' in the same row is merely lifted and is
    // the one left.
    manager().lastComboID = 1;
    board().TweenExplosionVertical(2);
    Flick(Direction::Down);
    EXPECT_TRUE(middle->dead);
    EXPECT_EQ(board().listCubes.size(), 1u);
}

}  // namespace
}  // namespace test
