/*
 * Counts the frames drawn on the map scene's settings page, which must fall to none at rest, and
 * checks that a press asks for a redraw straight away.
 */
#include "engine/core/Redraw.h"
#include "engine/core/SceneManager.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

using StillScreen = GameTest;

TEST_F(StillScreen, AMenuPageOnWhichNothingMovesIsDrawnOnceAndATouchAtOnce) {
    Prefs::SetInt("LastLevelFinished", 12);
    LoadScene("MapMenu");
    ASSERT_TRUE(Tap("Tab4")) << "the settings page";
    // Lets the slide to the page finish; this count is not checked.
    DrawnOf(120);
    EXPECT_EQ(DrawnOf(120), 0) << "the level map's marker moves on, out of sight";

    Press(Vec2(GameObject::Find("Tab2")->transform()->position()));
    EXPECT_TRUE(Redraw::Take()) << "the tab gives way at once";
    Release();
    EXPECT_GT(DrawnOf(30), 25) << "the pager slides back to the map, where the marker moves";
}

}  // namespace
}  // namespace test
