#include "engine/platform/Screen.h"
#include "engine/render/WorldBounds.h"
#include "game/board/BoardSkinGenerator.h"
#include "game/board/LevelGroundGenerator.h"
#include "game/root/U.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

/// Drawn row by row from the top: '.' ground or a wall that shows, '#' one that does not, anything else
/// not to be covered.
GroundArray Spots(const std::vector<std::string>& rows) {
    const std::size_t width = std::ranges::max(rows, {}, &std::string::size).size();
    GroundArray array(width, std::vector<GroundSpot>(rows.size(), GroundSpot::None));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t x = 0; x < rows[row].size(); ++x) {
            const char c = rows[row][x];
            array[x][rows.size() - 1 - row] = c == '.'   ? GroundSpot::Shown
                                              : c == '#' ? GroundSpot::Hidden
                                                         : GroundSpot::None;
        }
    }
    return array;
}

/// How many rectangles cover each cell.
std::vector<std::vector<int>> Layers(const GroundArray& array, const std::vector<LevelArea>& areas) {
    std::vector<std::vector<int>> layers(array.size(), std::vector<int>(array.front().size()));
    for (const LevelArea& area : areas) {
        for (int x = area.BotLeftCoord.x; x <= area.TopRightCoord.x; ++x) {
            for (int y = area.BotLeftCoord.y; y <= area.TopRightCoord.y; ++y) ++layers.at(x).at(y);
        }
    }
    return layers;
}

TEST(GroundCover, CoversEveryShownCellOnceAndNoGoalOrHole) {
    const std::tuple<std::vector<std::string>, std::size_t, std::vector<LevelArea>> cases[] = {
        {{"...", "..."}, 1, {{{0, 0}, {2, 1}}}},
        {{"#.#", "..."}, 1, {{{0, 0}, {2, 1}}}},
        // Up first from (0, 0), then right; the foot of the L is what is left.
        {{"..", "..", "...."}, 2, {{{0, 0}, {1, 2}}, {{2, 0}, {3, 0}}}},
        {{"....", "..", ".."}, 2, {{{0, 0}, {1, 2}}, {{2, 2}, {3, 2}}}},
        {{"...", ".A.", "..."}, 4, {{{0, 0}, {0, 2}}, {{1, 0}, {2, 0}}, {{1, 2}, {2, 2}}, {{2, 1}, {2, 1}}}},
        {{". .", ". ."}, 2, {{{0, 0}, {0, 1}}, {{2, 0}, {2, 1}}}},
        {{"###", "###"}, 0, {}},
        {{"#A", ".#"}, 1, {{{0, 0}, {0, 1}}}},
        {{"."}, 1, {{{0, 0}, {0, 0}}}},
        {{"AAA", "A A"}, 0, {}},
    };
    for (const auto& [rows, count, expected] : cases) {
        const GroundArray array = Spots(rows);
        const GroundCover cover = CoverGround(array);
        EXPECT_THAT(cover.errors, IsEmpty());
        EXPECT_EQ(cover.areas.size(), count) << rows[0];
        EXPECT_EQ(cover.areas, expected) << rows[0];
        const auto layers = Layers(array, cover.areas);
        for (std::size_t x = 0; x < array.size(); ++x) {
            for (std::size_t y = 0; y < array[x].size(); ++y) {
                const int wanted = array[x][y] == GroundSpot::Shown  ? 1
                                   : array[x][y] == GroundSpot::None ? 0
                                                                     : -1;
                // A hidden cell may stay bare, when no shown one leads a rectangle over it.
                const int most = wanted < 0 ? 1 : wanted, least = std::max(wanted, 0);
                EXPECT_THAT(layers[x][y], testing::AllOf(testing::Ge(least), testing::Le(most)))
                    << rows[0] << " at " << x << ", " << y;
            }
        }
    }
}

TEST(GroundCover, GivesUpAfter99StepsAndSaysWhere) {
    // Pieces of ground one cell each, between goals.
    const auto pieces = [](int count) {
        std::string row;
        for (int i = 0; i < count; ++i) row += ".A";
        return std::vector{row};
    };
    EXPECT_THAT(CoverGround(Spots(pieces(99))).errors, IsEmpty());
    const GroundCover tooMany = CoverGround(Spots(pieces(100)));
    EXPECT_EQ(tooMany.areas.size(), 99u);
    EXPECT_THAT(tooMany.errors, ElementsAre("GetLevelAreas / Safety break"));

    // A strip too long to grow over in 99 passes: it stops, and the rest of it starts rectangles of its own.
    const GroundCover strip = CoverGround(Spots({std::string(120, '.')}));
    EXPECT_THAT(strip.errors, ElementsAre("GetLevelArea / Safety break"));
    EXPECT_EQ(strip.areas.front(), (LevelArea{{0, 0}, {96, 0}}));
    EXPECT_EQ(strip.areas.size(), 2u);
}

TEST(GroundCover, SidesAndMergesOfRectangles) {
    const LevelArea area{{1, 2}, {4, 6}};
    EXPECT_EQ(GetEdgeOfArea(area, {0, 1}), (AreaEdge{{1, 6}, {4, 6}}));
    EXPECT_EQ(GetEdgeOfArea(area, {0, -1}), (AreaEdge{{1, 2}, {4, 2}}));
    EXPECT_EQ(GetEdgeOfArea(area, {1, 0}), (AreaEdge{{4, 2}, {4, 6}}));
    EXPECT_EQ(GetEdgeOfArea(area, {-1, 0}), (AreaEdge{{1, 2}, {1, 6}}));
    EXPECT_EQ(GetEdgeOfArea(area, {0, 0}), (AreaEdge{{0, 0}, {0, 0}}));
    EXPECT_EQ(MergeAreas(area, {{0, 3}, {2, 8}}), (LevelArea{{0, 2}, {4, 8}}));
}

class Dressing : public GameTest {
protected:
    static LevelGroundGenerator& Ground() { return *board().m_LevelGroundGenerator; }
    static BoardSkinGenerator& Skin() { return *board().m_BoardSkinGenerator; }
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
    EXPECT_EQ(Ground().m_Corners.size(), 6u);

    // The large tiles' pictures cover exactly the ground and the walls they were laid over.
    std::vector<std::vector<int>> covering(grid.size(), std::vector<int>(grid[0].size()));
    for (const TileGrid* tile : Ground().m_Ground) {
        EXPECT_EQ(tile->type, TileType::Ground);
        EXPECT_FALSE(tile->graph->castShadows);
        const Transform* picture = tile->graph->transform();
        EXPECT_NEAR(picture->TransformPoint({0, 0.5f, 0}).y, 0.1f, 0.005f) << "level with the cells' tops";
        for (const auto& column : grid) {
            for (const TileGrid* cell : column) {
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
                EXPECT_EQ(covering[x][y], isGround) << x << ", " << y;
            }
            if (!cell->graph) continue;
            EXPECT_FALSE(cell->graph->castShadows) << x << ", " << y;
            if (cell->type == TileType::Wall) {
                EXPECT_TRUE(IsShown(cell->transform()->Find("Wall"))) << x << ", " << y;
            } else {
                EXPECT_EQ(IsShown(cell->graph), !isGround)
                    << "only the ground's pictures go, at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Dressing, ASkinDressesTheCornersWhereTheyStandAndTheFarSideOfTheBoard) {
    WearSkin(1);
    Play(kNotched);
    const BoardSkinGenerator& skin = Skin();
    EXPECT_EQ(skin.m_CornerPositions.size(), 5u);
    ASSERT_EQ(skin.m_OnBoardPositions.size(), 1u) << "the corner at (2, 4)";
    EXPECT_THAT(skin.m_OnBoardPositions[0], IsNear(board().grid[2][4]->transform()->position()));
    EXPECT_EQ(skin.m_CornerElements.size(), 5u);
    EXPECT_EQ(skin.m_OnBoardElements.size(), 1u);
    for (const GameObject* piece : skin.m_CornerElements)
        EXPECT_EQ(piece->transform()->parent(), board().transform());

    // The large pieces are placed at the far corners, 2.5 cells and 5 % of the board's depth beyond them,
    // and come no further than needed toward the board to stay clear of the HUD, never onto it.
    const Vec3 far = board().grid[6][6]->transform()->position();
    EXPECT_THAT(skin.m_OffBoardPositions[1], IsNear(far + Vec3(0, 0, 2.5f + 0.05f * 6)));
    Step();
    for (const GameObject* piece : {skin.m_OffBoardElementLeft.get(), skin.m_OffBoardElementRight.get()}) {
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->transform()->parent(), nullptr);
        EXPECT_LE(piece->transform()->position().z, skin.m_OffBoardPositions[1].z + 1e-4f);
        EXPECT_GT(WorldBounds(*piece->transform()).min.z, far.z + 0.5f);
        const float top = ScreenBounds(*piece->transform(), *root().mainCamera).max.y;
        EXPECT_LE(top, 0.9f * Screen::height() + 0.5f);
    }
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
    const std::vector<Ref<GameObject>> first = BoardSkinGenerator::m_BoardSkinElements;
    ASSERT_EQ(first.size(), 2u) << "kOneMoveBoard has no corner";
    const Level* cleared = &board();
    Swipe("R");
    ASSERT_TRUE(StepUntil([&] { return &board() != cleared; }));
    Step();
    for (const GameObject* piece : first) EXPECT_FALSE(piece);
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
        EXPECT_GT(glm::dot(front, glm::normalize(camera - piece->transform()->position())), 0.99f);
    }
}

TEST_F(Dressing, APieceStraightUnderOrOnTheCameraStillGetsATurn) {
    Transform* piece = GameObject::Create("Piece")->transform();
    for (const Vec3 camera : {Vec3(0, 10, 0), Vec3(0, -10, 0), Vec3(0), Vec3(3, 4, -5)}) {
        BoardSkinGenerator::LookAtCamera(*piece, Vec3(0), camera);
        const Vec3 forward = piece->rotation() * Vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(forward), 1, 1e-4f) << camera.y;
        if (camera != Vec3(0)) {
            EXPECT_THAT(forward, IsNear(glm::normalize(camera)));
        }
    }
}

}  // namespace
}  // namespace test
