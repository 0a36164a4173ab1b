/*
 * Plays a small board with a notched outline and checks the scenery built around its cells: large
 * ground tiles, plinths beneath the cells and the pieces of the selected skin. Settings are
 * written before the board is played, then the generators' results are read and compared with the
 * grid. Some tests call a generator's Init again on the finished board to see how it copes with a
 * changed cell, template or skin. The list of skin pieces is static and so shared between boards,
 * which makes clearing it at a board change part of what is checked.
 */
#include "engine/platform/Screen.h"
#include "engine/render/WorldBounds.h"
#include "game/board/BoardSkinGenerator.h"
#include "game/board/LevelGroundGenerator.h"
#include "game/root/U.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

class Dressing : public GameTest {
protected:
    static LevelGroundGenerator& Ground() { return *board().m_LevelGroundGenerator; }
    static BoardSkinGenerator& Skin() { return *board().m_BoardSkinGenerator; }
    // Call before Play, so that the choice is in place when the board is built.
    void WearSkin(int index) {
        config.ShopRemoteConfig.IsBoardSkinEnabled = true;
        Prefs::SetString("BoardSkinSaveKey", R"({"m_SaveState":[1,1,1,1,1,1,1]})");
        Prefs::SetInt("BoardSkinKey", index);
    }
};

/// Goal corners on the grid's edge and one inside it; a wall, a hole and an L of ground.
const BoardArt kNotched{{"##XAAAX", "##B...B", "XAX.b.B", "B. ...B", "B.a..cB", "B.....B", "XAAAAAX"}};

TEST_F(Dressing, TheGroundIsLaidInLargeTilesOverItsRectanglesAndNothingCastsAShadow) {
    Play(kNotched);
    const auto& grid = board().grid;
    ASSERT_EQ(Ground().m_Ground.size(), Ground().m_LevelAreas.size());
    EXPECT_EQ(Ground().m_LevelAreas.size(), 3u) << "the walls in the corner start none";
    // One for each X in the art.
    EXPECT_EQ(Ground().m_Corners.size(), 6u);

    // The large tiles' pictures cover exactly the ground and the walls they were laid over.
    std::vector<std::vector<int>> covering(grid.size(), std::vector<int>(grid[0].size()));
    for (const TileGrid* tile : Ground().m_Ground) {
        EXPECT_EQ(tile->type, TileType::Ground);
        EXPECT_FALSE(tile->graph->castShadows);
        const Transform* picture = tile->graph->transform();
        // The picture is one unit high in its own space, so 0.5 is its top face.
        EXPECT_NEAR(picture->TransformPoint({0, 0.5f, 0}).y, 0.1f, 0.005f) << "level with the cells' tops";
        for (const auto& column : grid) {
            for (const TileGrid* cell : column) {
                // In the picture's own space its footprint runs from -0.5 to 0.5 whatever its
                // size. Height is left out, since the tile and the cell's origin need not be
                // level.
                const Vec3 inside = picture->InverseTransformPoint(cell->transform()->position());
                if (std::abs(inside.x) < 0.5f && std::abs(inside.z) < 0.5f) ++covering[cell->x][cell->y];
            }
        }
    }
    for (const auto& column : grid) {
        for (const TileGrid* cell : column) {
            const int x = cell->x, y = cell->y;
            const bool isGround = cell->type == TileType::Ground;
            if (isGround || cell->type == TileType::Goal) {
                // The flag compares as 1 or 0, so a ground cell covered twice fails just like one
                // left bare, and a goal must not be covered at all.
                EXPECT_EQ(covering[x][y], isGround) << x << ", " << y;
            }
            if (!cell->graph) continue;
            EXPECT_FALSE(cell->graph->castShadows) << x << ", " << y;
            if (cell->type == TileType::Wall) {
                EXPECT_TRUE(IsShown(cell->transform()->Find("Wall"))) << x << ", " << y;
            } else {
                // The large tiles take the place of the ground cells' own pictures; goals and
                // holes that have a picture keep it.
                EXPECT_EQ(IsShown(cell->graph), !isGround)
                    << "only the ground's pictures go, at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Dressing, TheCellsStandOnAFewPlinthsThatHoldEveryCellButTheHoles) {
    Play(kNotched);
    const Transform* plinths = board().transform()->Find("Plinths");
    ASSERT_TRUE(plinths);
    EXPECT_LE(plinths->children().size(), 4u) << "a block per rectangle of cells, not per cell";
    for (const auto& column : board().grid) {
        for (const TileGrid* cell : column) {
            int holding = 0;
            for (const Transform* plinth : plinths->children()) {
                // Below the middle of the cell.
                const Vec3 under = cell->transform()->position() + Vec3(0, -0.34f, 0);
                const Vec3 inside = plinth->InverseTransformPoint(under);
                holding +=
                    std::abs(inside.x) < 0.5f && std::abs(inside.y) < 0.5f && std::abs(inside.z) < 0.5f;
            }
            // Exactly one for a cell that is not a hole, so the plinths may neither leave gaps nor
            // overlap at the cells' centres.
            EXPECT_EQ(holding, cell->type == TileType::Empty ? 0 : 1) << cell->x << ", " << cell->y;
        }
    }
}

TEST_F(Dressing, ABoardWithoutAGroundTemplateKeepsItsCellsGround) {
    Play(kNotched);
    const TileGrid* ground = board().grid[1][1];
    // Playing the board hid this cell's picture under a large tile. It is shown again so that a
    // second Init without a template can be seen to leave it alone.
    SetActive(ground->graph, true);
    Ground().Init(board().grid, {});
    TakeError("has no ground tile template");
    EXPECT_TRUE(IsShown(ground->graph));
    // The tiles of the first Init must be off the list too, although no new ones were made.
    EXPECT_THAT(Ground().m_Ground, IsEmpty());
}

TEST_F(Dressing, ASkinDressesTheCornersWhereTheyStandAndTheFarSideOfTheBoard) {
    WearSkin(1);
    Play(kNotched);
    const BoardSkinGenerator& skin = Skin();
    EXPECT_EQ(skin.m_CornerPositions.size(), 5u);
    // Cells are addressed as column, then row counted from the bottom: the X in the third line of
    // the art is column 2, row 4. The other five corners lie on the grid's edge.
    ASSERT_EQ(skin.m_OnBoardPositions.size(), 1u) << "the corner at (2, 4)";
    EXPECT_THAT(skin.m_OnBoardPositions[0], IsNear(board().grid[2][4]->transform()->position()));
    EXPECT_EQ(skin.m_CornerElements.size(), 5u);
    EXPECT_EQ(skin.m_OnBoardElements.size(), 1u);
    for (const GameObject* piece : skin.m_CornerElements)
        EXPECT_EQ(piece->transform()->parent(), board().transform());

    // The large pieces are placed at the far corners, 2.5 cells and 5 % of the board's depth beyond them,
    // and come no further than needed toward the board to stay clear of the HUD, never onto it.
    const Vec3 far = board().grid[6][6]->transform()->position();
    // Index 1 is the right-hand piece, beyond the far right cell. The board is 6 units deep from
    // first to last cell centre, so the offset is 2.5 + 0.3 = 2.8.
    EXPECT_THAT(skin.m_OffBoardPositions[1], IsNear(far + Vec3(0, 0, 2.5f + 0.05f * 6)));
    Step();
    for (const GameObject* piece : {skin.m_OffBoardElementLeft.get(), skin.m_OffBoardElementRight.get()}) {
        ASSERT_TRUE(piece);
        // Without a parent these two do not go away with the board, so they have to be removed
        // separately.
        EXPECT_EQ(piece->transform()->parent(), nullptr);
        EXPECT_LE(piece->transform()->position().z, skin.m_OffBoardPositions[1].z + 1e-4f);
        // Half a unit past the centre of the last cell is that cell's outer edge.
        EXPECT_GT(WorldBounds(*piece->transform()).min.z, far.z + 0.5f);
        const float top = ScreenBounds(*piece->transform(), *root().mainCamera).max.y;
        EXPECT_LE(top, 0.9f * Screen::height() + 0.5f);
    }
    // Five corner pieces, one on the board and two beyond it.
    EXPECT_EQ(BoardSkinGenerator::m_BoardSkinElements.size(), 8u);

    // A corner cell that is switched off gets nothing.
    SetActive(board().grid[2][4], false);
    Skin().Init(board().grid);
    EXPECT_THAT(Skin().m_OnBoardPositions, IsEmpty());
}

TEST_F(Dressing, TheNextBoardTakesThePreviousBoardsPiecesAway) {
    WearSkin(2);
    Prefs::SetInt("LastLevelFinished", 11);
    Play({kOneMoveBoard, kNotched});
    // A copy, because the static list is refilled for the next board. The references in it turn
    // null once their objects are destroyed, which is what is tested below.
    const std::vector<Ref<GameObject>> first = BoardSkinGenerator::m_BoardSkinElements;
    // These are the two large pieces beyond the board, which do not depend on corners.
    ASSERT_EQ(first.size(), 2u) << "kOneMoveBoard has no corner";
    // Kept for its address alone; the level may be gone by the time it is compared.
    const Level* cleared = &board();
    Swipe("R");
    ASSERT_TRUE(StepUntil([&] { return &board() != cleared; }));
    Step();
    for (const GameObject* piece : first) EXPECT_FALSE(piece);
    // Not 10: the first board's two pieces must have left the shared list.
    EXPECT_EQ(BoardSkinGenerator::m_BoardSkinElements.size(), 8u);
    for (const GameObject* piece : Skin().m_CornerElements)
        EXPECT_EQ(piece->transform()->parent(), board().transform());
}

TEST_F(Dressing, TheSelectedSkinWrapsAroundTheListBothWays) {
    const auto& skins = settings->boardSkins;
    const int count = static_cast<int>(skins.size());
    for (const auto& [selected, expected] :
         {std::pair{0, 0}, {count + 1, 1}, {-1, count - 1}, {-count - 2, count - 2}})
        EXPECT_EQ(&BoardSkinGenerator::SkinAt(skins, selected), &skins[expected]) << selected;

    WearSkin(0);
    Play(kNotched);
    root().currentBoardSkin = -1;
    Skin().Init(board().grid);
    EXPECT_EQ(Skin().m_CurrentSkin.m_CornerElements, skins.back().m_CornerElements);
}

TEST_F(Dressing, ASkinThatTurnsPiecesItLacksTurnsWhatItHas) {
    BoardSkinData& spooky = settings->boardSkins[6];
    ASSERT_TRUE(spooky.IsOffBoardLookAtCamera && spooky.IsCornerLookAtCamera);
    // The skin still asks for its large pieces to be turned to the camera, so the turning has to
    // cope with pieces that were never made.
    spooky.m_OffBoardElements.clear();
    WearSkin(6);
    Play(kNotched);
    Step(3);
    EXPECT_FALSE(Skin().m_OffBoardElementLeft);
    EXPECT_FALSE(Skin().m_OffBoardElementRight);
    // Each corner piece shows the camera its front, which the offset turns it to.
    const Vec3 camera = root().mainCamera->transform()->position();
    for (const GameObject* piece : Skin().m_CornerElements) {
        const Vec3 front = piece->transform()->rotation() * Vec3(0, 0, -1);
        // A dot product of 0.99 allows about 8 degrees between the front and the line to the
        // camera.
        EXPECT_GT(glm::dot(front, glm::normalize(camera - piece->transform()->position())), 0.99f);
    }
}

TEST_F(Dressing, APieceStraightUnderOrOnTheCameraStillGetsATurn) {
    Transform* piece = GameObject::Create("Piece")->transform();
    // Straight above or below, the view direction is parallel to the up axis and their cross
    // product is zero; on the camera there is no direction at all. Normalizing either without care
    // gives NaN, which fails the length check.
    for (const Vec3 camera : {Vec3(0, 10, 0), Vec3(0, -10, 0), Vec3(0), Vec3(3, 4, -5)}) {
        BoardSkinGenerator::LookAtCamera(*piece, Vec3(0), camera);
        const Vec3 forward = piece->rotation() * Vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(forward), 1, 1e-4f) << camera.y;
        // With the camera on the piece there is no right direction, just the need for a valid
        // rotation.
        if (camera != Vec3(0)) {
            EXPECT_THAT(forward, IsNear(glm::normalize(camera)));
        }
    }
}

}  // namespace
}  // namespace test
