/*
 * Plays short boards and checks the row of booster slots shown beside them: where slots stand,
 * which are locked, which offer a video and which picture each one shows. Stored values, settings
 * and config are put in place before Play, and the tests then read the result through panel() and
 * button(). Later changes go through boosters() or a tap.
 */
#include "engine/assets/Resources.h"
#include "game/boosters/ChooseColorBombButton.h"
#include "game/modes/SagaMapEventManager.h"
#include "game/root/Localization.h"
#include "game/root/U.h"
#include "tests/game/boosters/BoosterTest.h"

namespace test {
namespace {

using Panel = BoosterTest;
using testing::Not;

// With 30 levels finished only the first slot is open. The label names the level to be played, one
// above the last finished: a slot marked 34 is still closed after level 32, and one marked 59 is
// open once 58 is finished.
TEST_F(Panel, SlotsStandAcrossTheRowLockedWithTheLevelThatOpensThem) {
    Prefs::SetInt("LastLevelFinished", 30);
    Play(kOneMoveBoard);
    ASSERT_EQ(panel().listButtons.size(), 3u);
    std::vector<float> places;
    for (const PowerupButton* slot : panel().listButtons)
        places.push_back(slot->transform()->AsRect()->anchoredPosition.x);
    EXPECT_THAT(places, ElementsAre(-365, 0, 365));
    EXPECT_FALSE(button(0).isLocked);
    EXPECT_TRUE(button(1).isLocked);
    EXPECT_EQ(button(1).textLocked->text, Localization::GetTranslation("Generic.Level") + "34");
    EXPECT_EQ(button(2).textLocked->text, Localization::GetTranslation("Generic.Level") + "59");
    EXPECT_FALSE(IsShown(button(1).m_RvRandomizeBooster));
}

TEST_F(Panel, ASingleSlotStandsInTheMiddle) {
    settings->powerupSlots = 1;
    Play(kOneMoveBoard);
    ASSERT_EQ(panel().listButtons.size(), 1u);
    EXPECT_EQ(button(0).transform()->AsRect()->anchoredPosition, Vec2(0));
}

// Level 60 opens all three slots and the bomb fills slot 0. Slots 1 and 2 are both empty, so the
// test shows that the offer goes to the first of them and not to each.
TEST_F(Panel, OnlyTheFirstEmptySlotOffersAVideo) {
    Prefs::SetInt("LastLevelFinished", 60);
    Prefs::SetString("Powerup0", "Bomb");
    Play(kOneMoveBoard);
    EXPECT_FALSE(button(0).hasVideo);
    EXPECT_TRUE(button(1).hasVideo);
    EXPECT_TRUE(IsShown(button(1).buttonVideo));
    EXPECT_FALSE(button(2).hasVideo);
}

TEST_F(Panel, APermanentSlotOutOfStockOffersItsVideoUntilABoosterComes) {
    UsePermanentMode();
    Prefs::SetInt("PowerupMovesAmount", 1);
    Play(kOneMoveBoard);
    EXPECT_EQ(button(2).amountText->text, "1");
    EXPECT_FALSE(button(2).hasVideo);
    EXPECT_TRUE(button(0).hasVideo);
    // Spends the single booster in stock. The count falls from 1 to 0, which turns the slot into a
    // video offer; the grant of one below turns it back.
    TapSlot(2);
    StepSeconds(1);
    EXPECT_TRUE(button(2).hasVideo) << "the last one spent";
    EXPECT_EQ(button(2).amountText->text, "0");
    boosters().AddPowerup(2, 1, 0);
    StepSeconds(1);
    EXPECT_FALSE(button(2).hasVideo);
    EXPECT_EQ(button(2).currentamount, 1);
}

TEST_F(Panel, TheSelectedBoosterIsDescribedWhileItIsAimed) {
    Prefs::SetString("Powerup0", "Bomb");
    Play(kOneMoveBoard);
    TapSlot(0);
    EXPECT_TRUE(IsShown(panel().selectedPanel));
    EXPECT_EQ(panel().textDescSelected->text, Localization::GetTranslation("Powerup.Bomb"));
    EXPECT_EQ(panel().iconSelected->sprite, *button(0).IconOf("Bomb"));
}

TEST_F(Panel, AColourWithoutAPictureOfItsOwnShowsTheDefaultOneInTheSlotAndInTheRoll) {
    Prefs::SetInt("BombHandShowed", 1);
    Prefs::SetString("Powerup0", "Color");
    Play(BoardArt{{"A.B", "a.b"}});
    PowerupButton& slot = button(0);
    const std::string own = ColorIconKey(boosters().listPowerups[0].paramString);
    // Proves that the picture existed, since erasing a missing key would leave the rest of the
    // test without meaning.
    ASSERT_TRUE(slot.IconOf(own));
    slot.dicoIcons.erase(own);
    // Draws the slot again from the changed dictionary.
    slot.SetUnlocked();
    EXPECT_EQ(slot.icon->sprite, *slot.IconOf(kFallbackColorIcon));

    // The board's other colour loses its picture too; the roll never shows a picture that is not there.
    button(1).dicoIcons = slot.dicoIcons;
    // The copied dictionary already lacks the colour of slot 0, so after this line neither board
    // colour has a picture and the roll must fall back for both.
    button(1).dicoIcons.erase(ColorIconKey(U::ColorToHex(manager().GetZoneColor(1))));
    boosters().AddNewPower(0);
    std::set<std::string> shown;
    for (int frame = 0; frame < 240; ++frame, Step()) {
        // Collects each distinct picture path seen while the icon is visible. An empty path would
        // mean a frame without a picture.
        if (IsShown(button(1).icon)) shown.insert(button(1).icon->sprite.path);
    }
    EXPECT_THAT(shown, Not(Contains("")));
    EXPECT_THAT(shown, Contains(button(1).IconOf(kFallbackColorIcon)->path));
}

TEST_F(Panel, EveryColourABoardCanShowHasItsPictureAndItsChooserButton) {
    Play(kOneMoveBoard);
    std::vector<Color> colors;
    for (const ZoneColor& zone : manager().listZoneColors)
        colors.insert(colors.end(), zone.listColors.begin(), zone.listColors.end());
    // Boss colours come from materials and not from the zone lists, so they are added separately.
    for (const MaterialPtr& boss : manager().listBossMats) colors.push_back(boss->color());
    std::set<std::string> choosers;
    for (const Transform* child : panel().colorChooseParent->children())
        choosers.insert(child->gameObject()->GetComponent<ChooseColorBombButton>()->Hex());
    for (const Color color : colors) {
        const std::string hex = U::ColorToHex(color);
        const Sprite* picture = button(0).IconOf(ColorIconKey(hex));
        // Must stop the test on null, because the next line reads the path of the picture.
        ASSERT_TRUE(picture) << hex;
        EXPECT_TRUE(Resources::Exists(picture->path, ".png")) << hex;
        EXPECT_TRUE(choosers.contains(hex)) << hex;
    }
    for (const char* key : {"Bomb", "MovesUp", kRainbowIcon, kFallbackColorIcon})
        EXPECT_TRUE(button(0).IconOf(key)) << key;
}

TEST_F(Panel, IsLeftOutBeforeTheFirstLevelWithBoostersWithoutThemAndOnAHarderLevel) {
    struct Case {
        const char* why;
        int finished;
        bool boosters;
        bool harder;
        bool shown;
    };
    const Case cases[] = {
        {"the level before the first with boosters", 7, true, false, false},
        {"the first with the panel", 8, true, false, true},
        {"boosters off", 40, false, false, false},
        {"a harder level", 40, true, true, false},
    };
    // All cases share one fixture, so each sets every input again; otherwise a value from the case
    // before would carry over. Finished levels 7 and 8 stand on either side of the limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        config.BoostersConfig.IsEnabled = c.boosters;
        Prefs::SetInt("LastLevelFinished", c.finished);
        auto harder = std::make_shared<SMEvent_Harder>();
        harder->IsHarderLevelActive = c.harder;
        SagaMapEventManager::CurrentSagaMapEvent = harder;
        Play(kOneMoveBoard);
        EXPECT_EQ(IsShown(ui().powerupPanel), c.shown);
        EXPECT_EQ(panel().listButtons.empty(), !c.shown);
    }
}

}  // namespace
}  // namespace test
