/*
 * Starts a board, switches the interface to its map mode and checks the colours of the name box
 * and the current level in one shot. The name and progress are stored before Play.
 */
#include "game/scenes/Theme.h"
#include "game/screens/ItemMap.h"
#include "game/screens/MapMenu.h"
#include "game/screens/PlayerNameBox.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class OlderMapPictures : public DisplayTest {};

TEST_F(OlderMapPictures, TheNameBoxShowsThePlayersNameOverTheMap) {
    Prefs::SetString("Username", "Zoe\u0308");
    Prefs::SetInt("LastLevelFinished", 4);
    Play(kOneMoveBoard);
    ui().Init(Mode::MAP);
    StepSeconds(0.5f);
    Shoot("older-map");
    const PlayerNameBox& box = *ui().menuMap->nameBox;
    EXPECT_GT(CoverageOf(box.transform(), theme::kPale), 0.4f);
    EXPECT_GT(CoverageOf(box.input->textComponent->transform(), theme::kInk), 0.02f) << "the name";
    EXPECT_GT(CoverageOf(box.icon->transform(), theme::kBlue), 0.1f) << "the pencil";
    // Indices start at 0, so with four levels finished index 4 is the fifth level, the one to
    // play.
    const ItemMap& current = *ui().menuMap->listItemMap.at(4);
    EXPECT_GT(CoverageOf(current.backgroundCurrent->transform(), theme::kOrange), 0.3f)
        << "the level to play, clear of the box";
}

}  // namespace
}  // namespace test
