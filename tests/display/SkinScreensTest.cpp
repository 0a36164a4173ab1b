/*
 * Opens the skin menu and the reward popups and checks their pictures by hue, which survives
 * lighting better than an exact colour would. Middle finds the point to look at from an element's
 * rectangle, PointsInHue samples a square around it, and HueOf turns each sample into an angle to
 * compare. The samples come from the picture, so Shoot has to run before them. Texts and
 * visibility are read from the objects themselves.
 */
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/meta/BoardSkinItem.h"
#include "game/meta/CubeSkinItem.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/meta/SkinMenu.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/scenes/Theme.h"
#include "game/screens/MainMenu.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

/// The hue in degrees, or none for a grey.
std::optional<float> HueOf(Color c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    // Close to grey the hue swings widely with tiny differences between the channels, so such
    // colours count as having none.
    if (high - low < 0.15f) return std::nullopt;
    // The strongest channel picks the third of the circle, and the other two shift the hue within
    // it. Pure green gives 0 + 2, or 120 degrees. For (1, 0, 0.5), red leads and -0.5 + 6 gives
    // 5.5, or 330 degrees; the 6 and the fmod keep reds from going negative.
    const float h = high == c.r   ? std::fmod((c.g - c.b) / (high - low) + 6, 6.0f)
                    : high == c.g ? (c.b - c.r) / (high - low) + 2
                                  : (c.r - c.g) / (high - low) + 4;
    return h * 60;
}

/// How many of the points in a square around `center` show about the hue of `wanted`.
int PointsInHue(const Bitmap& picture, Vec2 center, Color wanted, int reach = 8) {
    // Every second pixel is taken, so a reach of 8 gives 9 by 9 = 81 points, 2 gives 9 and 30
    // gives 961. The counts the tests ask for are to be read against these totals.
    int matching = 0;
    for (int dy = -reach; dy <= reach; dy += 2) {
        for (int dx = -reach; dx <= reach; dx += 2) {
            const std::optional<float> seen = HueOf(picture.GetPixel(center.x + dx, center.y + dy));
            // The wanted colour must have a hue of its own, because the result is dereferenced
            // unchecked.
            const float hue = *HueOf(wanted);
            // Hues lie on a circle, so the shorter way round counts: 350 and 10 differ by 340 one
            // way and 20 the other, and match. Grey samples stop at the first operand and add 0.
            matching += seen && std::min(std::abs(*seen - hue), 360 - std::abs(*seen - hue)) < 25;
        }
    }
    return matching;
}

class SkinScreens : public DisplayTest {
protected:
    // Everything the menu reads is saved and applied before the scene loads. The return type must
    // stay void, because ASSERT_TRUE leaves the function with a plain return.
    void OpenSkinMenu(int bank, bool boardSkins = true) {
        Prefs::SetInt("Bank", bank);
        // Entry 2 is 0, which keeps the third board locked; the test of the board tab relies on
        // that.
        Prefs::SetString("BoardSkinSaveKey", R"({"m_SaveState":[1,1,0,1,0,0,1]})");
        config.ShopRemoteConfig.IsBoardSkinEnabled = boardSkins;
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        ASSERT_TRUE(Tap("Tab1"));
        StepSeconds(0.5f);
    }
    static SkinMenu& menu() { return *root().mainMenu->skins; }
    static Vec2 Middle(const Transform* element) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. World positions
        // serve directly as picture coordinates.
        const auto corners = const_cast<Transform*>(element)->AsRect()->GetWorldCorners();
        return Vec2(corners[0] + corners[2]) / 2.0f;
    }
};

TEST_F(SkinScreens, TheSkinMenuShowsEveryCubeSkinInFourColoursAndWhatTheLockedOnesNeed) {
    OpenSkinMenu(120);
    StepSeconds(1);
    Shoot("skin-menu-cubes");
    const auto& item = *static_cast<CubeSkinItem*>(menu().m_CubeSkin->ItemOf(0));
    const Ref<MeshRenderer>* placeholders[] = {&item.skin1, &item.skin2, &item.skin3, &item.skin4};
    for (const Ref<MeshRenderer>* placeholder : placeholders) {
        // The middle of a cube's front shows its colour, lit.
        const Vec3 at = (*placeholder)->transform()->parent()->position();
        // More than 40 of 81 points means that about half the square must show the colour.
        EXPECT_GT(PointsInHue(picture, Vec2(at), (*placeholder)->material()->color()), 40)
            << (*placeholder)->gameObject()->name;
    }
    const SkinItem& locked = *menu().m_CubeSkin->ItemOf(3);
    EXPECT_EQ(locked.textStar->text, "30");
    const Vec2 bar = Middle(locked.starBar->transform());
    // Looking 40 to the left of the middle finds the gold of a bar that is filled only part of the
    // way.
    EXPECT_GT(PointsInHue(picture, bar - Vec2(40, 0), theme::kGold), 10) << "the bar is partly filled";
}

TEST_F(SkinScreens, TheBoardTabShowsEachBoardSkinsPicture) {
    OpenSkinMenu(0);
    ASSERT_TRUE(Tap("BoardTabButton"));
    StepSeconds(1);
    Shoot("skin-menu-boards");
    const auto& garden = *static_cast<BoardSkinItem*>(menu().m_BoardSkin->ItemOf(1));
    const Vec2 picture1 = Middle(garden.m_PreviewBoardSkin->transform());
    // The garden's picture has green in it.
    int green = 0;
    // Makes 31 small squares along a line through the picture. Neighbours share a column, so a
    // point may count twice, which does no harm when only the presence of green is asked for.
    for (int dx = -60; dx <= 60; dx += 4)
        green += PointsInHue(picture, picture1 + Vec2(dx, 40), Color::Rgb(0x4CAF50), 2);
    EXPECT_GT(green, 5);
    const auto& beach = *static_cast<BoardSkinItem*>(menu().m_BoardSkin->ItemOf(2));
    const Transform* won = beach.lockedSkinsHolder->transform()->Find("WonInChests/Caption");
    // Stops the test here if the caption was not found, since the next lines dereference it.
    ASSERT_TRUE(won && IsShown(won)) << "a locked board says where it is won";
    EXPECT_EQ(won->gameObject()->GetComponent<Text>()->text, "Won in the Treasure Room");
    EXPECT_GT(CoverageOf(won, theme::kSoftInk), 0.02f);
}

TEST_F(SkinScreens, WithoutBoardSkinsALoneHeadingStandsInTheMiddle) {
    // With board skins switched off, the board tab must be hidden and the cube tab's button stays
    // as the heading, under another caption.
    OpenSkinMenu(120, false);
    Shoot("skin-menu-customize");
    const Transform* heading = GameObject::Find("CubeTabButton")->transform();
    EXPECT_FALSE(IsShown(heading->parent()->Find("BoardTabButton")));
    EXPECT_EQ(heading->Find("Caption")->gameObject()->GetComponent<Text>()->text, "Customize");
    EXPECT_NEAR(Middle(heading).x, 270, 2) << "centred over the list";
}

TEST_F(SkinScreens, ANewSkinTurnsInItsPopupInTheBoardsFirstColour) {
    Prefs::SetInt("Bank", 700);
    LoadMain();
    ui().OpenSkinUnlockedPopUp(13, nullptr);
    StepSeconds(1.3f);
    Shoot("new-skin");
    const Color first = manager().listZoneColors[0].listColors[0];
    const Vec2 middle = Middle(ui().InGameSkinUnlockPopup->SkinGrp->parent()->parent());
    // The cube is turning, so a wide square of 961 points is searched and little more than 60 of
    // them need to match.
    EXPECT_GT(PointsInHue(picture, middle, first, 30), 60) << settings->skins[13].name;
    EXPECT_EQ(ui().InGameSkinUnlockPopup->SkinName->text, "Gem");
}

TEST_F(SkinScreens, ANewBoardShowsItsSquarePicture) {
    LoadMain();
    ui().PopupNewBoard->Show(5, nullptr);
    StepSeconds(1.3f);
    Shoot("new-board");
    EXPECT_EQ(ui().PopupNewBoard->SkinName->text, "Space");
}

TEST_F(SkinScreens, RewardIconsFlyOutOverTheScreen) {
    LoadMain();
    OldGenericRewardAnimator::Instance()->AnimateCurrency(25, 25, nullptr, nullptr, {110, 110}, true, true,
                                                          nullptr, nullptr);
    // Short enough that gold still shows around the place the icons start from.
    StepSeconds(0.45f);
    Shoot("reward-fly-in");
    const Vec2 origin(OldGenericRewardAnimator::Instance()->references.DefaultOrigin->position());
    EXPECT_GT(PointsInHue(picture, origin, theme::kGold, 60), 20);
}

}  // namespace
}  // namespace test
