#include "engine/render/Camera.h"
#include "game/screens/MainMenu.h"
#include "game/screens/TabBar.h"
#include "tests/display/MapDisplayTest.h"

namespace test {
namespace {

/// The menu over the 3D scene, which shows through wherever the pages leave it: drawn only there, the
/// frame must look as it does drawn whole.
class SceneUnderMenu : public MapDisplayTest {
protected:
    void SetUp() override {
        MapDisplayTest::SetUp();
        renderer = std::move(*app::Renderer::Create(0));
    }
    Bitmap Draw(bool skipsCovered) {
        renderer->SetSkipsCovered(skipsCovered);
        renderer->Draw();
        return renderer->Capture();
    }
};

TEST_F(SceneUnderMenu, EveryPageLooksAsDrawnWhole) {
    for (const bool paintMode : {true, false}) {
        config.CalmoraConfig.IsEnabled = paintMode;
        OpenMap(12);
        for (int page = 0; page < MainMenu::kPages; ++page) {
            ASSERT_TRUE(Tap(Concat("Tab", page)));
            // Halfway through the turn two pages share the screen.
            StepSeconds(0.1f);
            EXPECT_EQ(PixelsApart(Draw(true), Draw(false)), 0) << "turning to " << page << ", " << paintMode;
            StepSeconds(0.8f);
            EXPECT_EQ(PixelsApart(Draw(true), Draw(false)), 0) << "page " << page << ", " << paintMode;
        }
    }
    // The island behind the menu, which the paint mode shows whole.
    config.CalmoraConfig.IsEnabled = true;
    OpenMap(12);
    ASSERT_TRUE(Tap("PaintButton"));
    StepSeconds(1);
    const Bitmap island = Draw(true);
    EXPECT_EQ(PixelsApart(island, Draw(false)), 0);
    const std::optional<Rect> shown = renderer->sceneShown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size, Vec2(540, 960)) << "the island, whole";
}

TEST_F(SceneUnderMenu, TheLevelMapLeavesTheSceneOnlyTheTabBarsCorners) {
    for (const bool paintMode : {true, false}) {
        config.CalmoraConfig.IsEnabled = paintMode;
        OpenMap(12);
        renderer->Draw();
        const std::optional<Rect> shown = renderer->sceneShown();
        if (!paintMode) {
            EXPECT_FALSE(shown) << "the menu's backdrop covers all of the scene";
            continue;
        }
        ASSERT_TRUE(shown);
        // The tab bar is rounded 70 units of its 250 at its top, where the level map ends.
        const Rect bar = ScreenRectOf(root().mainMenu->tabBar->transform());
        const float corner = 70 * bar.size.y / 250;
        EXPECT_EQ(shown->size.x, 540);
        EXPECT_LE(shown->size.y, std::ceil(corner)) << "the band of the two corners";
        EXPECT_NEAR(shown->max().y, bar.max().y, 1);
    }
}

}  // namespace
}  // namespace test
