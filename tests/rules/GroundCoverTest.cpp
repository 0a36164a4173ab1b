#include <gmock/gmock.h>

#include "game/rules/GroundCover.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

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

}  // namespace
}  // namespace test
