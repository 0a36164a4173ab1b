/*
 * Checks how the HUD shows a combo and the fever word: when they appear, in which font, size and
 * colour, where they stand and how they leave. Collect sets the board's combo and calls the HUD
 * directly, so most cases need no real cubes, while the swipe tests go through play itself. The
 * waits between steps follow the length of the animations: a check comes either once a tween has
 * settled or before the next one starts. Positions are compared in canvas coordinates, into which
 * CanvasPositionOf converts a cell.
 */
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "game/root/CanvasPositioningExtensions.h"
#include "game/root/Localization.h"
#include "game/screens/FeverWord.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

TEST(FeverWord, ItsLettersComeInReadingOrderAndRightToLeftScriptsAreKnown) {
    // Spaces separate or surround letters and are dropped, and the order is kept. Empty text gives
    // no letters and, further down, counts as left to right.
    EXPECT_THAT(SplitLetters(" F E  V "), ElementsAre("F", "E", "V"));
    EXPECT_THAT(SplitLetters(""), IsEmpty());
    EXPECT_TRUE(IsRightToLeftScript("ק"));
    EXPECT_TRUE(IsRightToLeftScript("حـ"));
    EXPECT_FALSE(IsRightToLeftScript("F"));
    EXPECT_FALSE(IsRightToLeftScript("フ"));
    EXPECT_FALSE(IsRightToLeftScript(""));
}

class Combo : public GameTest {
protected:
    /// Counts `combo` cubes as collected in the move, the way the last of them calls the HUD.
    static void Collect(int combo) {
        board().combo = combo;
        ui().UpdateCombo(0);
    }
    // Gives a cell's place in the same coordinates as anchoredPosition, so the two can be compared
    // directly.
    static Vec2 CanvasPositionOf(const TileGrid* cell) {
        const Canvas& canvas = *ui().gameObject()->GetComponent<Canvas>();
        return Vec2(
            CanvasPositioningExtensions::WorldToCanvasPosition(canvas, cell->transform()->position()));
    }
};

TEST_F(Combo, TheCountShowsFromTheFifthCubeAndItsWordAtThreeCounts) {
    Play(kOneMoveBoard);
    Text& count = *ui().comboNumber;
    Text& word = *ui().comboText;
    EXPECT_FALSE(count.enabled() || word.enabled()) << "hidden until a combo";

    // A null count means that both texts are hidden. The font is checked on the count even then,
    // since hiding has to bring back the base font.
    struct Case {
        int combo;
        const char* count;
        const char* wordKey;
        const FontStyle* font;
        float countScale, wordScale;
    };
    // The rows sit on the edges of the steps: 4 is hidden and 5 shows, 9 is still Nice and 10
    // Great, 18 has one mark and 19 two. The last row drops back to 3, so the large font and scale
    // left by 19 must be undone.
    const Case cases[] = {
        {4, nullptr, nullptr, &ui().fontBase, 1, 1},
        {5, "5", "Feedback.Nice", &ui().fontNice, 1, 0.6f},
        {6, "6", "Feedback.Nice", &ui().fontNice, 1, 0.6f},
        {9, "9", "Feedback.Nice", &ui().fontNice, 1, 0.6f},
        {10, "10", "Feedback.Great", &ui().fontGreat, 1.3f, 0.8f},
        {12, "12!", "Feedback.Great", &ui().fontGreat, 1.3f, 0.8f},
        {18, "18!", "Feedback.Amazing", &ui().fontAmazing, 1.7f, 1.2f},
        {19, "19!!", "Feedback.Amazing", &ui().fontAmazing, 1.7f, 1.2f},
        {3, nullptr, nullptr, &ui().fontBase, 1, 1},
    };
    for (const Case& c : cases) {
        Collect(c.combo);
        // Long enough for the scale to settle, yet short of the fade, as the alpha of 1 expected
        // below shows.
        StepSeconds(0.3f);
        EXPECT_EQ(count.enabled(), c.count != nullptr) << c.combo;
        EXPECT_EQ(word.enabled(), c.count != nullptr) << c.combo;
        EXPECT_TRUE(c.font->Sets(count)) << c.combo;
        EXPECT_THAT(count.transform()->localScale, IsNear(Vec3(c.countScale))) << c.combo;
        EXPECT_THAT(word.transform()->localScale, IsNear(Vec3(c.wordScale))) << c.combo;
        // Rows for a hidden combo carry null strings, which must not reach the comparisons below.
        if (!c.count) continue;
        EXPECT_EQ(count.text, c.count);
        EXPECT_EQ(word.text, Localization::GetTranslation(c.wordKey)) << c.combo;
        EXPECT_TRUE(c.font->Sets(word)) << c.combo;
        EXPECT_EQ(count.color.a, 1) << c.combo;
    }
}

// Counted from the first cube, the second comes at 0.4 s. At 0.8 s the first fade would be over,
// but the count is still opaque; at 1.2 s, 0.8 s after the second cube, both are gone.
TEST_F(Combo, BothFadeAwayShortlyAfterTheLastCubeOnly) {
    Play(kOneMoveBoard);
    Collect(5);
    StepSeconds(0.4f);
    Collect(6);
    StepSeconds(0.4f);
    EXPECT_EQ(ui().comboNumber->color.a, 1) << "the first fade was called off";
    StepSeconds(0.4f);
    EXPECT_EQ(ui().comboNumber->color.a, 0);
    EXPECT_EQ(ui().comboText->color.a, 0);
    EXPECT_TRUE(ui().comboNumber->enabled()) << "they stay on, see-through";

    // The word shows again only at the next count that earns one.
    Collect(7);
    // 7 is still in the Nice range, so the count returns without its word; 10 reaches Great and
    // brings the word back.
    EXPECT_EQ(std::pair(ui().comboNumber->color.a, ui().comboText->color.a), std::pair(1.0f, 0.0f));
    Collect(10);
    EXPECT_EQ(ui().comboText->color.a, 1);

    // Takes effect at once: the alphas are read without a step in between.
    ui().HideCombo();
    EXPECT_EQ(std::pair(ui().comboNumber->color.a, ui().comboText->color.a), std::pair(0.0f, 0.0f));
    EXPECT_TRUE(ui().fontBase.Sets(*ui().comboNumber));
}

TEST_F(Combo, ASwipeShowsItsCountAtTheEdgeItWentToAndTheNextSwipeHidesIt) {
    Play({{"#b...#", "aaaaaA", "#....#"}});
    Swipe("R");
    EXPECT_EQ(ui().comboNumber->text, "5");
    EXPECT_EQ(ui().comboNumber->color.a, 1);
    // The grid is indexed by column and then row, so this is the last of six columns in the middle
    // of three rows.
    const Vec2 anchor = CanvasPositionOf(board().grid[5][1]);
    EXPECT_THAT(ui().anchorComboRight->anchoredPosition, IsNear(anchor));
    // Kept on the screen, so at most pushed in from the edge.
    EXPECT_LE(ui().comboCont->anchoredPosition.x, anchor.x + 0.01f);
    EXPECT_NEAR(ui().comboCont->anchoredPosition.y, anchor.y, 0.01f);
    // Corner 2 lies opposite the lower corner 0, so its x is the right edge of the container.
    const auto corners = ui().comboCont->GetWorldCorners();
    EXPECT_LE(corners[2].x, Screen::width());

    Swipe("D");
    // Shows that the second swipe counted as a move, so that the combo was hidden by a real swipe.
    EXPECT_EQ(manager().moveCount, 2);
    EXPECT_EQ(ui().comboNumber->color.a, 0);
}

TEST_F(Combo, TheAnchorsStandOverTheMiddleOfEachEdge) {
    // An even width has no middle column: 4 / 2 picks column 2, the third. On the single column, 0
    // serves as left, right and middle at once.
    for (const BoardArt& art : {BoardArt{{"....", "..a.", "...."}}, BoardArt{{"a", ".", "."}}}) {
        Play(art);
        const auto& grid = board().grid;
        const int w = std::ssize(grid), h = std::ssize(grid[0]);
        EXPECT_THAT(ui().anchorComboDown->anchoredPosition, IsNear(CanvasPositionOf(grid[w / 2][0])));
        EXPECT_THAT(ui().anchorComboUp->anchoredPosition, IsNear(CanvasPositionOf(grid[w / 2][h - 1])));
        EXPECT_THAT(ui().anchorComboRight->anchoredPosition, IsNear(CanvasPositionOf(grid[w - 1][h / 2])));
        EXPECT_THAT(ui().anchorComboLeft->anchoredPosition, IsNear(CanvasPositionOf(grid[0][h / 2])));
    }
    // No side: it stays where it is.
    const Vec2 before = ui().comboCont->anchoredPosition;
    // A value without a side must leave the container where the last swipe or board put it.
    ui().PlaceCombo(static_cast<Direction>(7));
    EXPECT_EQ(ui().comboCont->anchoredPosition, before);
    ui().ResetPosCombo();
    EXPECT_EQ(Vec3(ui().comboCont->anchoredPosition, 0), ui().basePosCombo);
}

TEST_F(Combo, TheNextBoardMovesTheAnchorsToItsOwnEdges) {
    Prefs::SetInt("LastLevelFinished", 11);
    Play({kOneMoveBoard, {{"b.....B", "b.....B"}}});
    Swipe("R");
    // The width of 7 marks the arrival of the second board. It has two rows, so 2 / 2 picks row 1,
    // the upper one.
    ASSERT_TRUE(StepUntil([] { return board().gridWidth == 7; }));
    EXPECT_THAT(ui().anchorComboRight->anchoredPosition, IsNear(CanvasPositionOf(board().grid[6][1])));
}

TEST_F(Combo, TheFeverLettersPopUpInTheZonesColoursBobAndShrinkAway) {
    Play(kOneMoveBoard);
    const std::vector<Ref<Text>> letters = ui().listFeverLetters;
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[0]->text + letters[4]->text, "FR");
    for (const Text* letter : letters) EXPECT_FALSE(letter->enabled());

    // Puts a count on the screen first, so that its alpha of 0 after ShowFever means something.
    Collect(6);
    // The colour is the combo ID modulo 4: 2 picks entry 2 and 4 wraps round to entry 0. The
    // second round starts with the letters switched off and shrunk to 0 by HideFever, so ShowFever
    // has to restore both.
    for (const int id : {2, 4}) {
        manager().lastComboID = id;
        ui().ShowFever();
        EXPECT_EQ(ui().comboNumber->color.a, 0) << "the fever takes the combo's place";
        // The last letter starts four steps after the first, and rises in 0.45 s.
        StepSeconds(4 * 0.075f + 0.45f + 0.05f);
        const ZoneColor& zone = manager().listZoneColors[manager().currentZoneID];
        for (const Text* letter : letters) {
            EXPECT_TRUE(letter->enabled());
            EXPECT_EQ(letter->color, zone.listColors[id % 4]) << id;
            EXPECT_EQ(letter->outlineColor, zone.listSecondaryColors[id % 4]);
            EXPECT_EQ(letter->underlayColor, letter->outlineColor);
            EXPECT_THAT(letter->transform()->localScale, IsNear(Vec3(1)));
        }
        EXPECT_GT(letters[4]->transform()->localPosition().y, 40) << "risen";
        // The first letter rose by 0.45 s and is down again 0.55 s later.
        StepSeconds(0.2f);
        EXPECT_LT(letters[0]->transform()->localPosition().y, -40) << "bobbing";

        ui().HideFever();
        // The letters shrink one after another, 0.04 s apart and 0.2 s each; with the margin that
        // makes 0.45 s.
        StepSeconds(5 * 0.04f + 0.2f + 0.05f);
        EXPECT_FALSE(Tweens::IsTweening("TweenFever"));
        for (const Text* letter : letters) {
            EXPECT_FALSE(letter->enabled());
            EXPECT_THAT(letter->transform()->localScale, IsNear(Vec3(0)));
        }
    }
}

TEST_F(Combo, TheFeverIsSpeltInTheLanguageOfThePlayer) {
    for (const auto& [locale, first, rightToLeft] :
         {std::tuple{"fr", "F", false}, {"he", "ק", true}, {"ja", "フ", false}}) {
        // Set before the relaunch, so that the word is built in the new language.
        device.locale = locale;
        Relaunch();
        Play(kOneMoveBoard);
        const std::vector<Ref<Text>>& letters = ui().listFeverLetters;
        ASSERT_GE(letters.size(), 2u) << locale;
        EXPECT_EQ(letters.front()->text, first);
        // The list is in reading order in every language. In Hebrew the second letter stands left
        // of the first, which makes the step negative.
        const float step =
            letters[1]->transform()->localPosition().x - letters[0]->transform()->localPosition().x;
        EXPECT_EQ(step < 0, rightToLeft) << locale;
    }
}

TEST_F(Combo, TheSwipeModesEffectFliesFromTheFillToTheSideAndBursts) {
    Play(kOneMoveBoard);
    // The effect finds its starting point by this name, and the end of the test shows the error
    // that follows when it is missing.
    RectTransform* fill = AddElement(ui().transform(), "ComboFill", {-300, 700}, {50, 50});
    ui().AnimFxCombo(Direction::Up);
    EXPECT_TRUE(IsShown(ui().fxCombo));
    EXPECT_THAT(ui().fxCombo->position(), IsNear(fill->position()));
    StepSeconds(0.3f);
    const float halfway = glm::length(ui().fxCombo->position() - fill->position());
    EXPECT_GT(halfway, 1);
    // 0.65 s after the start the flight is over, and the effect waits hidden at the fill for its
    // next use.
    StepSeconds(0.35f);
    EXPECT_FALSE(IsShown(ui().fxCombo));
    EXPECT_THAT(ui().fxCombo->position(), IsNear(fill->position()));
    const GameObject* burst = nullptr;
    // The burst is a copy with the name of its original and the same parent, so the original has
    // to be skipped by its address.
    for (const Transform* child : ui().fxComboEnd->transform()->parent()->children()) {
        if (child->gameObject() != ui().fxComboEnd.get() && child->gameObject()->name == "FxComboEnd")
            burst = child->gameObject();
    }
    ASSERT_TRUE(burst);
    EXPECT_THAT(burst->transform()->position(), IsNear(ui().anchorComboUp->position()));
    // A Ref turns false once its object is destroyed, whereas the plain pointer would dangle. It
    // needs a non-const object, hence the cast.
    const Ref<GameObject> copy(const_cast<GameObject*>(burst));
    StepSeconds(1.5f);
    EXPECT_FALSE(copy) << "it clears itself away";

    ui().AnimFxCombo(static_cast<Direction>(9));
    TakeError("Something wen wrong in animFXcombo (no dorection)");
    EXPECT_TRUE(IsShown(ui().fxCombo)) << "left at the fill";

    Destroy(fill->gameObject());
    // Gives the destruction a frame to take effect before the name is looked up again.
    Step();
    ui().AnimFxCombo(Direction::Up);
    TakeError("\"ComboFill\"");
}

}  // namespace
}  // namespace test
