#include <gmock/gmock.h>

#include "game/rules/ShooterPatterns.h"

namespace test {
namespace {

using namespace game;
using engine::Bitmap;
using engine::Color;
using Rows = std::vector<std::vector<float>>;

/// Drawn as it looks, the top row first: '#' white, '.' black, '~' almost white, ' ' clear.
Bitmap Picture(const std::vector<std::string>& rows) {
    Bitmap image{static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows) {
        for (const char pixel : row) {
            const std::uint8_t value = pixel == '#' ? 255 : pixel == '~' ? 254 : 0;
            image.pixels.insert(image.pixels.end(),
                                {value, value, value, std::uint8_t(pixel == ' ' ? 0 : 255)});
        }
    }
    return image;
}

TEST(ShooterPatterns, TwoWhitePixelsSideBySideAreABlockAndRowsCountFromTheBottom) {
    struct Case {
        const char* what;
        std::vector<std::string> picture;
        Rows rows;
    };
    const Case cases[] = {
        {"pairs two apart stand a unit apart", {"##..##..##"}, {{0, 2, 4}}},
        {"a lone white pixel is nothing", {"#.#.#.#.#."}, {{}}},
        {"a run of three is one block, the third starts none", {"###......."}, {{0}}},
        {"a run of four is two", {"####......"}, {{0, 1}}},
        {"a pair at the last column", {"........##"}, {{4}}},
        {"a single white pixel in the last column", {".........#"}, {{}}},
        {"odd columns give half units", {".##..##..."}, {{0.5f, 2.5f}}},
        {"empty rows are kept, the bottom row first",
         {"##........", "..........", "........##"},
         {{4}, {}, {0}}},
        {"almost white is not white", {"#~##......"}, {{1}}},
        {"clear is not white", {"  ##......"}, {{1}}},
        {"a full picture",
         {"##########", "##......##", "##..##..##", "##......##", "##########"},
         {{0, 1, 2, 3, 4}, {0, 4}, {0, 2, 4}, {0, 4}, {0, 1, 2, 3, 4}}},
        {"nothing drawn", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ScanPattern(Picture(c.picture)).Points, c.rows) << c.what;
}

TEST(ShooterPatterns, TheNextPatternSharesAColumnWithTheTopOfTheCurrentOneElsePatternZero) {
    // Each pattern by its rows from the bottom.
    const std::vector<CubeShooterPattern> patterns = {
        {{{0, 4}, {0, 4}}},     // 0: posts on the sides
        {{{2}, {1.5f, 2.5f}}},  // 1: a middle that widens
        {{{1}, {3}}},           // 2: starts at 1, ends at 3
        {{{3.5f}, {}}},         // 3: starts at 3.5, its top row empty
        {{{}, {4}}},            // 4: nothing at the bottom
    };
    struct Case {
        int current;
        std::vector<int> candidates;
    };
    const Case cases[] = {
        {0, {}},    // columns 0 and 4: nothing else starts there (4 has no bottom block): pattern 0
        {1, {2}},   // columns 1 and 2: pattern 2 starts at 1
        {2, {3}},   // column 3: 3.5 truncates to 3
        {3, {}},    // an empty top row meets nothing
        {4, {0}},   // column 4: pattern 0
        {-3, {}},   // out of range: read as pattern 0
        {99, {0}},  // out of range: read as the last pattern
    };
    for (const Case& c : cases) {
        const std::vector<int> expected = c.candidates.empty() ? std::vector{0} : c.candidates;
        EXPECT_EQ(AdaptedPatternCandidates(patterns, c.current), expected) << c.current;
    }
    EXPECT_EQ(AdaptedPatternCandidates({}, 5), std::vector{0});
    const std::vector<CubeShooterPattern> twins = {{{{1}}}, {{{1}}}, {{{1}}}};
    EXPECT_EQ(AdaptedPatternCandidates(twins, 1), (std::vector{0, 2})) << "never itself, each id once";
}

TEST(ShooterPatterns, PatternIdsAreClampedIntoTheList) {
    const std::tuple<int, int, int> cases[] = {{0, 8, 0}, {7, 8, 7}, {8, 8, 7}, {-1, 8, 0}, {3, 0, 0}};
    for (const auto& [id, count, clamped] : cases) EXPECT_EQ(ClampPatternID(id, count), clamped) << id;
}

TEST(ShooterPatterns, ShotCubesTakeTheLastLevelsColoursInOrderElseEveryColour) {
    const Color red = Color::Rgb(0xFF0000), blue = Color::Rgb(0x0000FF), green = Color::Rgb(0x00FF00);
    const std::vector<Color> defaults = {green, red, blue, red};
    EXPECT_EQ(PossibleColorIndexes({blue, red}, defaults), (std::vector{2, 1}));
    EXPECT_EQ(PossibleColorIndexes({red, red, red}, defaults), (std::vector{1, 3})) << "each index once";
    EXPECT_EQ(PossibleColorIndexes({Color::Rgb(0x123456)}, defaults), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(PossibleColorIndexes({}, defaults), (std::vector{0, 1, 2, 3}));
    EXPECT_TRUE(SameColor(red, {1, 0, 0.000001f, 1}));
    EXPECT_FALSE(SameColor(red, red.WithAlpha(0.99f)));
}

}  // namespace
}  // namespace test
