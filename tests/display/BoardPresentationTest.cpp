/*
 * Renders boards and checks both the objects and the pixels of the picture. One test plays a combo
 * and looks for its count and word on the side swiped to; the other loads several boards in
 * different skins and checks where the large pieces fall. Prefs and level data are set before
 * LoadMain, and pixel checks follow Shoot.
 */
#include "engine/render/WorldBounds.h"
#include "game/board/BoardSkinGenerator.h"
#include "game/root/Localization.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class Presentation : public DisplayTest {
protected:
    static Vec2 OnScreen(Vec3 world) { return Vec2(root().mainCamera->WorldToScreenPoint(world)); }

    /// The share of points around `center` whose colour is near `color`.
    float Near(Vec2 center, Vec2 half, Color color) const {
        int near = 0, all = 0;
        // Samples a grid 4 pixels apart: a half size of 60 by 40 gives 31 by 21 points, 651 in
        // all, so a share above 0.15 takes at least 98 matches.
        for (float dy = -half.y; dy <= half.y; dy += 4) {
            for (float dx = -half.x; dx <= half.x; dx += 4, ++all) {
                const Color seen = picture.GetPixel(center.x + dx, center.y + dy);
                // The three channel differences are summed, so 0.2 bounds their total and not each
                // channel.
                near += std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) <
                        0.2f;
            }
        }
        return static_cast<float>(near) / all;
    }
};

TEST_F(Presentation, ABoardMidComboShowsItsCountAndItsWordAtTheSideOfTheSwipe) {
    // Fifteen cubes reach the goals on the right; the lone 'd' stops against a wall.
    Play({{"#AAAAAA#", "b..b.b.B", "aa.a..aA", "c.c.cc.C", "#..d..##", "d.dd.d.D", "#BBBBBB#"}});
    StepSeconds(0.5f);
    Flick(Direction::Right);
    ASSERT_TRUE(StepUntil([] { return ui().comboNumber->text == "15!"; }));
    StepSeconds(0.25f);
    Shoot("combo");

    EXPECT_EQ(ui().comboText->text, Localization::GetTranslation("Feedback.Great"));
    // Canvas positions serve as picture pixels as they are, while cells of the board go through
    // OnScreen first.
    const Vec2 count(ui().comboNumber->transform()->position());
    // Column 4, row 3 lies in the middle of the 8 by 7 board, so a count beyond it is on the
    // right-hand side.
    EXPECT_GT(count.x, OnScreen(board().grid[4][3]->transform()->position()).x) << "on the side swiped to";
    EXPECT_LT(ui().comboCont->GetWorldCorners()[2].x, picture.width) << "and on the screen";
    EXPECT_GT(Near(count, {60, 40}, ui().fontGreat.face), 0.15f) << "the count, in the font of its word";
    const Vec2 word(ui().comboText->transform()->position());
    EXPECT_GT(Near(word, {80, 16}, ui().fontGreat.face), 0.15f);
}

TEST_F(Presentation, ABoardWearsItsSkinWithTheLargePiecesClearOfTheButtons) {
    config.ShopRemoteConfig.IsBoardSkinEnabled = true;
    Prefs::SetString("BoardSkinSaveKey", R"({"m_SaveState":[1,1,1,1,1,1,1]})");
    // The shallowest and the deepest boards there are, in a skin that turns its large pieces and one that
    // does not.
    for (const auto& [name, skin] : {std::pair{"Glacier_16", 1}, {"Boss03", 6}, {"Sunrise_01", 3}}) {
        Prefs::SetInt("BoardSkinKey", skin);
        // All hundred entries name the same board, so it does not matter which of them the level
        // index picks.
        levels().superLevelsData.assign(100, SuperLevelData{.listLevels = {name}});
        LoadMain();
        StepSeconds(1);
        Shoot(Concat("board-skin-", name));

        const auto& dressing = *board().m_BoardSkinGenerator;
        // Half a unit past the centre of the last cell in the first column gives the board's far
        // edge along z.
        const float farEdge = board().grid[0].back()->transform()->position().z + 0.5f;
        for (const GameObject* piece :
             {dressing.m_OffBoardElementLeft.get(), dressing.m_OffBoardElementRight.get()}) {
            ASSERT_TRUE(piece) << name;
            const Bounds bounds = WorldBounds(*piece->transform());
            EXPECT_GT(bounds.min.z, farEdge) << name << ": beyond the board";
            const Bounds seen = ScreenBounds(*piece->transform(), *root().mainCamera);
            for (const char* button : {"SettingsButton", "RestartDuringGame"}) {
                const auto corners = GameObject::Find(button)->transform()->AsRect()->GetWorldCorners();
                // corners[0] is the bottom left and corners[2] the top right. The button's top is
                // not compared, so a piece standing higher than the button counts as under it as
                // well.
                const bool under =
                    seen.max.x > corners[0].x && seen.min.x < corners[2].x && seen.max.y > corners[0].y;
                EXPECT_FALSE(under) << name << ": " << piece->name << " under " << button;
            }
        }
        EXPECT_EQ(dressing.m_CornerElements.size(), dressing.m_CornerPositions.size()) << name;
        EXPECT_EQ(dressing.m_OnBoardElements.size(), dressing.m_OnBoardPositions.size()) << name;
    }
}

}  // namespace
}  // namespace test
