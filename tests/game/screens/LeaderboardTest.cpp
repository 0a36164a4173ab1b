/*
 * Checks the ranking list from loading to display: which lists are accepted, the page behind a tab
 * of the map, renaming, and the win screen's window with its climb. Many tests swap in a generated
 * list whose scores fall by one per rank, which turns expected ranks into arithmetic: with 300
 * players, a bank from 701 to 1000 earns rank 1001 minus the bank. The helpers store the bank
 * before they load the map or play a level, then read the screen back as the text of its rows. One
 * checker compares neighbouring rows, so the climb can be tested on every frame and not just at
 * its end.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/screens/EnterYourNamePopup.h"
#include "game/screens/Leaderboard.h"
#include "game/screens/LeaderboardMenu.h"
#include "game/screens/MainMenu.h"
#include "game/screens/PlayerNameBox.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

/// 300 players scoring 1000 down to 701, one a rank: every star the player earns passes one of them.
std::string OneStarApart(int count = 300, int increaseAt = -1) {
    // The entry at index i is named Player(i + 1) and scores 1000 - i, so its name gives its rank.
    // Passing increaseAt = 7 lifts the eighth score from 993 to 998, above the 994 before it,
    // which breaks the falling order on purpose; the default of -1 matches no index.
    std::string entries;
    for (int i = 0; i < count; ++i) {
        entries += Concat(i ? ",\n" : "", R"({"name": "Player)", i + 1, R"(", "flag": "de", "score": )",
                          1000 - i + (i == increaseAt ? 5 : 0), "}");
    }
    return Concat(R"({"amountOfPeople": )", count, R"(, "leaderboard": [)", entries, "]}");
}

class LeaderboardScreens : public GameTest {
protected:
    /// In place of the shipped list, from the next launch on.
    void UseList(const std::string& json) {
        // The file has to be written before the relaunch, since the new list is taken up at
        // launch. Call this before OpenMenu or WinWithMovesLeft.
        temp.Write("Leaderboard.json", json);
        Relaunch();
    }
    void OpenMenu(int bank) {
        // The bank and the config go in before the scene loads, so that the page is built from
        // them. The helper returns nothing because ASSERT_TRUE can be used only in a void
        // function; a failed tap ends the helper, not the test that called it.
        Prefs::SetInt("Bank", bank);
        RemoteConfigLoader::Use(config);
        LoadScene("MapMenu");
        ASSERT_TRUE(Tap("Tab3"));
        StepSeconds(0.5f);
    }
    static LeaderboardMenu& page() { return *root().mainMenu->leaderboard; }
    static std::vector<std::string> PageRanks() {
        std::vector<std::string> ranks;
        // A hidden row still adds an entry, a dash, so an index from PlayerRow points at the same
        // row in this result.
        for (const LeaderboardItem* item : page().listItems)
            ranks.push_back(IsShown(item) ? item->textRank->text : "-");
        return ranks;
    }
    static int PlayerRow() {
        // The player's row is the first one whose backPlayer is shown. With no such row the result
        // equals the number of rows, so it is a valid index only while the player is on the page.
        const auto& rows = page().listItems;
        return static_cast<int>(
            std::ranges::find_if(rows, [](const auto& row) { return IsShown(row->backPlayer); }) -
            rows.begin());
    }

    void WinWithMovesLeft(int bank, int moves, bool isBoss = false) {
        Prefs::SetInt("Bank", bank);
        Play({kOneMoveBoard}, isBoss);
        // One move is held back for the swipe that wins the board. For 10 moves left the count
        // starts 11 below the maximum, and the winning move brings it to 10 below. It must be set
        // after Play, which creates the level, and before the win is played.
        manager().moveCount = manager().nbMaxMoves - moves - 1;
        ASSERT_TRUE(PlayToWinScreen());
    }
    static Transform* Grid() { return ui().leaderboardGrid->transform(); }
    static std::string TextIn(const Transform* row, const char* child) {
        return row->Find(child)->gameObject()->GetComponentInChildren<Text>()->text;
    }
    static std::string Placement(const Transform* row) { return TextIn(row, "Placement"); }
    /// The numbers down the window, with the player's in brackets.
    static std::vector<std::string> WindowRanks() {
        std::vector<std::string> ranks;
        for (const Transform* row : Grid()->children()) {
            // Inactive children of the grid are skipped, so indexes into the result match sibling
            // indexes only while no inactive row stands before the one asked for.
            if (!row->gameObject()->activeSelf()) continue;
            const std::string shown = Placement(row);
            ranks.push_back(row == ui().leaderboardPlayerUIItem.get() ? "[" + shown + "]" : shown);
        }
        return ranks;
    }
    static int PlayerIndex() { return ui().leaderboardPlayerUIItem->GetSiblingIndex(); }
    /// What a player could see wrong in the window now: an empty row, a rank that is not the one after the
    /// rank above it, a bank above the bank of the row over it, a row drawn out of its place, or a player's
    /// rank that is not the one its bank earns. Empty when all is well.
    static std::string WindowFaults() {
        // Faults are gathered as text rather than asserted here, so a caller can run this on every
        // frame and print what was wrong on the first bad one. Rows are visited in child order,
        // from the top of the window down.
        std::string faults;
        const Transform* above = nullptr;
        for (const Transform* row : Grid()->children()) {
            if (!row->gameObject()->activeSelf()) continue;
            const std::string rank = Placement(row), points = TextIn(row, "Score");
            if (rank.empty() || points.empty() || !IsShown(row->Find("Score")) ||
                !IsShown(row->Find("PlayerName"))) {
                faults += Concat("an empty row under ", above ? Placement(above) : "the top", "; ");
            } else if (above) {
                // Ranks must rise by exactly one, so a gap and a repeated rank both count as
                // faults: 203 under 201 is reported, and so is 201 under 201.
                if (std::stoi(rank) != std::stoi(Placement(above)) + 1)
                    faults += Concat("rank ", rank, " under ", Placement(above), "; ");
                // Equal banks pass; only a larger bank below a smaller one is a fault.
                if (std::stoi(points) > std::stoi(TextIn(above, "Score")))
                    faults += Concat("a bank of ", points, " at ", rank, " under ", TextIn(above, "Score"),
                                     " at ", Placement(above), "; ");
                // Height grows upwards, so each row must lie strictly below the one before it. Two
                // rows at the same height are reported too.
                if (row->position().y >= above->position().y)
                    faults += Concat("rank ", rank, " out of place; ");
            }
            // The rank on the player's row is checked against the one the board computes from the
            // bank shown in that same row. During a climb the two texts therefore have to change
            // together.
            if (row == ui().leaderboardPlayerUIItem.get() &&
                std::stoi(rank) != ui().leaderboard->GetCurrentPlayerRank(std::stoi(points)))
                faults += Concat("the player at ", rank, " with a bank of ", points, "; ");
            above = row;
        }
        return faults;
    }
    static int PlayerRank() { return std::stoi(Placement(ui().leaderboardPlayerUIItem)); }
};

TEST_F(LeaderboardScreens, TheShippedListHasFiveHundredPlayersFromManyCountriesBestFirst) {
    const Leaderboard& board = *Leaderboard::Shipped();
    // The size is asserted, not just expected, because the loop below indexes 500 entries.
    ASSERT_EQ(board.leaderboard.size(), 500u);
    EXPECT_EQ(board.amountOfPeople, 500);
    EXPECT_THAT(board.leaderboard.front()._score, testing::AllOf(testing::Ge(9500), testing::Le(10000)));
    EXPECT_GT(board.leaderboard.back()._score, 0) << "a new player is last, not level with the last";
    std::set<std::string> flags, names;
    for (int i = 0; i < 500; ++i) {
        const FakeUser& user = board.leaderboard[i];
        EXPECT_EQ(user._rank, i + 1);
        // Neighbours may share a score, but a score may not rise. The first entry has none before
        // it to compare with.
        if (i > 0) {
            EXPECT_LE(user._score, board.leaderboard[i - 1]._score);
        }
        flags.insert(user._flag.path);
        names.insert(user._username);
    }
    EXPECT_GE(flags.size(), 30u);
    EXPECT_EQ(names.size(), 500u);
}

TEST_F(LeaderboardScreens, AListTheScreensCannotShowIsRefusedNamingTheFileAndTheField) {
    // Sixty players is the smallest list accepted, so each altered copy of it fails for its one
    // change alone. In the raw string the backslash and n stay two characters, which the JSON
    // parser turns into a line break inside the name. The 59-player list falls one short of the
    // minimum.
    const std::string sixty = OneStarApart(60);
    const std::pair<std::string, std::string> cases[] = {
        {OneStarApart(59),
         "Leaderboard.json: leaderboard: holds 59 players; the win screen needs at least 60"},
        {OneStarApart(100, 7), "Leaderboard.json: leaderboard[7].score: is above the score before it"},
        {ReplaceAll(sixty, R"("amountOfPeople": 60)", R"("amountOfPeople": 61)"),
         "amountOfPeople: expected 60 to 60"},
        {ReplaceAll(sixty, R"("Player3")", R"("Play\ner3")"), "leaderboard[2].name: must be a name"},
        {ReplaceAll(sixty, R"("Player5", "flag": "de")", R"("Player5", "flag": "zz")"),
         "leaderboard[4].flag: has no picture Sprites/Flags/zz.svg"},
        {ReplaceAll(sixty, R"("flag": "de", "score": 1000)", R"("flag": "de", "score": 1000, "rank": 1)"),
         "leaderboard[0].rank: unknown field"},
    };
    // A refused list leaves the board empty instead of half filled. The list of the last case is
    // still in place after the loop, so the checks that follow run on an empty board.
    for (const auto& [json, error] : cases) {
        UseList(json);
        EXPECT_THAT(Leaderboard::Shipped()->leaderboard, IsEmpty()) << error;
        TakeError(error);
    }

    // The player still has a place, alone: first, on the page and on the win screen.
    Prefs::SetString("Username", "Ana");
    OpenMenu(50);
    EXPECT_EQ(PageRanks()[PlayerRow()], "1");
    // Four moves left bring a reward as well, but with nobody to pass the window holds the
    // player's row alone.
    WinWithMovesLeft(50, 4);
    EXPECT_THAT(WindowRanks(), ElementsAre("[1]"));
}

TEST_F(LeaderboardScreens, ThePageShowsThePlayerAmongTheRanksNearItAndItsBottomForTheLastThree) {
    UseList(OneStarApart());
    struct Case {
        int bank;
        int playerRow;
        std::vector<std::string> shown;
        bool atBottom;
    };
    // The page has eleven rows and keeps seven above the player where it can. A bank of 800 has
    // 200 scores above it, so the rank is 201, in row 7 of ranks 194 to 204. Rank 5 has too few
    // ranks above it, so the page starts at 1. A bank of 703 gives rank 298, where three rows
    // below would pass 300, so the page stays at its end and the player moves down to row 8.
    const Case cases[] = {
        {5000, 0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, false},
        {996, 4, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, false},
        {800, 7, {"194", "195", "196", "197", "198", "199", "200", "201", "202", "203", "204"}, false},
        {703, 8, {"290", "291", "292", "293", "294", "295", "296", "297", "298", "299", "300"}, true},
        {0, 10, {"290", "291", "292", "293", "294", "295", "296", "297", "298", "299", "300"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        OpenMenu(c.bank);
        EXPECT_EQ(PlayerRow(), c.playerRow);
        EXPECT_EQ(PageRanks(), c.shown);
        // A normalized position of 0 is the bottom of the scroll view.
        EXPECT_EQ(page().scrollView->normalizedPosition() == 0, c.atBottom);
        EXPECT_EQ(page().listItems[c.playerRow]->textScore->text, std::to_string(c.bank));
        // Only the player's row offers to rename.
        for (const LeaderboardItem* item : page().listItems)
            EXPECT_EQ(IsShown(item->editable), item == page().listItems[c.playerRow].get());
    }
}

TEST_F(LeaderboardScreens, ATypedNameIsStoredWholeWithinItsLimitAndShownAsPlainText) {
    Prefs::SetString("Username", "YOU");
    OpenMenu(120);
    ASSERT_TRUE(Tap("EditName"));
    EnterYourNamePopup& popup = *page().enterYourNamePopup;
    InputField& field = *popup.playerNameInputField;
    ASSERT_TRUE(StepUntilShown(popup.popup->gameObject()));
    EXPECT_EQ(field.text(), "YOU");
    EXPECT_EQ(popup.text->text, "Enter your name");
    EXPECT_EQ(Events("EnterYourNameOpen").size(), 1u);

    const std::string thumb = "\U0001F44D\U0001F3FD";
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467";
    // The limit is 16 characters as a reader counts them, not bytes or code points. The tag of 11,
    // Zoë as 3 and two more signs make 16, so the cut falls after the slash. The thumb with its
    // skin tone counts as one, and so does the joined family, which must not be split. A line
    // break is dropped.
    const std::pair<std::string, std::string> typed[] = {
        {"<color=red>Zoe\u0308</color>", "<color=red>Zoe\u0308</"},
        {std::string(200, 'w'), std::string(16, 'w')},
        {"Zoe\u0308 " + thumb + family + "\n", "Zoe\u0308 " + thumb + family},
        {"日本語の名前です日本語の名前です日本語", "日本語の名前です日本語の名前です"},
    };
    for (const auto& [keys, kept] : typed) {
        SCOPED_TRACE(keys);
        // The popup is already open for the first name, from the tap above. Later rounds open it
        // again, which also proves that the faded backdrop returns to its full alpha.
        if (!IsShown(popup.popup)) {
            ASSERT_TRUE(Tap("EditName"));
            StepSeconds(0.5f);
            EXPECT_FLOAT_EQ(popup.background->color.a, popup.backAlpha) << "its backdrop comes back";
        }
        ASSERT_TRUE(Tap("NameBox"));
        // Typing replaces the name the field opened with.
        Input::PushText(keys);
        // Pushed text reaches the field during the next frame, so the field cannot be checked
        // before this step.
        Step();
        EXPECT_EQ(field.textComponent->text, kept);
        EXPECT_FALSE(field.textComponent->richText);
        ASSERT_TRUE(Tap("NameOk"));
        // The tags are stored as typed. It is the text components, with rich text off, that make
        // them show as plain characters.
        EXPECT_EQ(Prefs::GetString("Username"), kept);
        const LeaderboardItem& player = *page().listItems[PlayerRow()];
        EXPECT_EQ(player.textName->text, kept);
        EXPECT_FALSE(player.textName->richText);
        StepSeconds(0.5f);
        EXPECT_FALSE(IsShown(&popup));
        EXPECT_FLOAT_EQ(popup.background->color.a, 0);
    }
    // A name stored by something else is cleaned where it is shown.
    Prefs::SetString("Username", "Bad\x01\x02Name" + std::string(40, '!'));
    // The two control characters are dropped and do not count towards the limit: BadName is 7
    // characters, which leaves room for 9 of the 40 exclamation marks.
    OpenMenu(120);
    EXPECT_EQ(page().listItems[PlayerRow()]->textName->text, "BadName!!!!!!!!!");
}

TEST_F(LeaderboardScreens, TheWinScreenShowsSixtyRowsAroundThePlayerBeforeTheReward) {
    UseList(OneStarApart());
    Prefs::SetString("Username", "Ana");
    struct Case {
        int bank;
        std::string first, player, last;
        int playerIndex;
    };
    // Away from the ends the player stands at index 28, with 28 rows above and 31 below: rank 201
    // gives 173 to 232. Near the top the window starts at rank 1, so rank 26 is at index 25. At
    // the end of the list it stops at 300 and the player takes index 59.
    const Case cases[] = {
        {5000, "2", "[1]", "60", 0},
        {975, "1", "[26]", "60", 25},
        {800, "173", "[201]", "232", 28},
        // Below everyone: last, in the place of the last of them.
        {0, "241", "[300]", "299", 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        WinWithMovesLeft(c.bank, 0);
        const std::vector<std::string> ranks = WindowRanks();
        ASSERT_EQ(ranks.size(), 60u);
        EXPECT_EQ(PlayerIndex(), c.playerIndex);
        EXPECT_EQ(ranks[c.playerIndex], c.player);
        // When the player holds the first or the last row, its neighbour is checked instead,
        // because the player's own rank is in brackets and was compared above.
        EXPECT_EQ(ranks[c.playerIndex == 0 ? 1 : 0], c.first);
        EXPECT_EQ(ranks[c.playerIndex == 59 ? 58 : 59], c.last);
        EXPECT_EQ(TextIn(ui().leaderboardPlayerUIItem, "PlayerName"), "Ana");
        // A reward of nothing climbs nowhere.
        StepSeconds(2);
        EXPECT_EQ(Grid()->children().size(), 60u);
        EXPECT_EQ(ui().leaderboardPlayerUIItem->parent(), Grid());
    }
    // Its button folds the window away and brings it back, centred again.
    const float centred = ui().leaderboardPlayerUIItem->position().y;
    ASSERT_TRUE(Tap("LeaderboardButton"));
    EXPECT_FALSE(IsShown(ui().leaderBoardParent));
    // The grid is moved while the window is folded away, so the last check passes only if opening
    // the window centres it anew.
    ui().leaderboardGrid->transform()->AsRect()->anchoredPosition.y = 0;
    ASSERT_TRUE(Tap("LeaderboardButton"));
    EXPECT_TRUE(IsShown(ui().leaderBoardParent));
    EXPECT_NEAR(ui().leaderboardPlayerUIItem->position().y, centred, 1);
}

TEST_F(LeaderboardScreens, ThePageAndTheWinScreenGiveThePlayerOneRankAndOneFlag) {
    UseList(OneStarApart());
    // The banks cover the edges: above everyone, near the top, in the middle, level with the last
    // player at 701, and just below at 700. With 700 all 300 players are ahead, yet both screens
    // must give 300 and not 301.
    for (const int bank : {5000, 996, 800, 701, 700, 0}) {
        SCOPED_TRACE(bank);
        // Not a level whose star cubes add to the bank.
        Prefs::SetInt("LastLevelFinished", 1);
        OpenMenu(bank);
        const LeaderboardItem& onPage = *page().listItems[PlayerRow()];
        // Both values are copied out here, since the map and its row are gone once the level has
        // loaded.
        const std::string pageRank = onPage.textRank->text, pageFlag = onPage.flag->sprite.path;
        WinWithMovesLeft(bank, 0);
        EXPECT_EQ(Placement(ui().leaderboardPlayerUIItem), pageRank);
        const Transform* flag = ui().leaderboardPlayerUIItem->Find("flag");
        EXPECT_TRUE(IsShown(flag));
        EXPECT_EQ(flag->gameObject()->GetComponent<Image>()->sprite.path, pageFlag);
        EXPECT_EQ(WindowFaults(), "");
    }
}

TEST_F(LeaderboardScreens, ANameBoxShowsTheStoredNameAndPutsItsIconAsideWhileTyping) {
    OpenMenu(0);
    RectTransform* element = AddElement(root().mainMenu->transform(), "PlayerNameBox", {0, 0}, {600, 150});
    auto* box = element->gameObject()->AddComponent<PlayerNameBox>();
    box->icon = AddImage(AddElement(element, "Icon", {-250, 0}, Vec2(80)), {});
    Text* typed = AddText(AddElement(element, "Typed", {0, 0}, {400, 100}), "typed before", 50);
    box->input = element->gameObject()->AddComponent<InputField>();
    box->input->textComponent = typed;
    // The clear image is there to receive the taps: it draws nothing visible but is a raycast
    // target over the whole box.
    AddImage(element, {}, kClear)->raycastTarget = true;
    Step();

    Prefs::SetString("Username", "");
    box->SetName();
    EXPECT_EQ(typed->text, "typed before") << "no stored name leaves the box as it is";
    Prefs::SetString("Username", "<i>Mei</i>");
    box->SetName();
    EXPECT_EQ(typed->text, "<i>Mei</i>");
    EXPECT_FALSE(typed->richText);

    ASSERT_TRUE(Tap("PlayerNameBox"));
    EXPECT_FALSE(IsShown(box->icon));
    // A tap near the corner of the screen, away from the box, ends the typing. Its result is not
    // checked because nothing has to be hit there.
    Tap(Vec2(5));
    EXPECT_TRUE(IsShown(box->icon));
}

TEST_F(LeaderboardScreens, EveryFrameOfTheClimbShowsTheRowsInOrderOfTheirBanks) {
    UseList(OneStarApart());
    struct Case {
        const char* what;
        int moves;
        bool isBoss, coins;
        int to;
    };
    // From 800, ten stars make 810 and rank 191, and thirty make 830 and rank 171. The window
    // starts at rank 173, so the boss's climb has to bring in rows that were not there at first.
    // Six crowns make 806 and rank 195.
    const Case cases[] = {
        {"ten stars, one by one", 10, false, false, 191},
        {"a boss's thirty, past the top of the window", 0, true, false, 171},
        {"six crowns at once", 10, false, true, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config.CoinSystem.IsEnabled = c.coins;
        WinWithMovesLeft(800, c.moves, c.isBoss);
        EXPECT_EQ(PlayerRank(), 201);
        std::set<int> shown;
        std::string faults;
        // The window is checked before each step, so the frame before any movement counts as well.
        // The loop stops at the first fault and keeps the report to a single frame.
        for (int frame = 0; frame < 300 && faults.empty(); ++frame) {
            faults = WindowFaults();
            shown.insert(PlayerRank());
            Step();
        }
        EXPECT_EQ(faults, "");
        EXPECT_EQ(PlayerRank(), c.to);
        EXPECT_EQ(ui().leaderboard->currentPlayerRank, c.to);
        // The shortest climb, from 201 to 195, passes seven ranks at most, so asking for at least
        // six leaves room for one that no frame shows.
        EXPECT_GT(shown.size(), 5u) << "the rank counts, it does not jump";
        EXPECT_EQ(std::ssize(WindowRanks()), 60);
        // Centred on the player's new place.
        const Vec3 middle = ui().leaderBoardParent->transform()->position();
        EXPECT_NEAR(ui().leaderboardPlayerUIItem->position().y, middle.y, 10);
    }
}

TEST_F(LeaderboardScreens, TheRowMovesAsTheStarsLandInIt) {
    UseList(OneStarApart());
    WinWithMovesLeft(800, 10);
    // The counter starts at ten and falls as stars land, so this stops at the first landing, with
    // the bank at 801.
    ASSERT_TRUE(StepUntil([] { return ui().starsAdding < 10; }));
    // The first star has landed: one rank up, the row of that rank now under the player's.
    EXPECT_EQ(PlayerRank(), 200);
    EXPECT_EQ(TextIn(ui().leaderboardPlayerUIItem, "Score"), "801");
    EXPECT_EQ(Placement(Grid()->children()[PlayerIndex() + 1]), "201");
    EXPECT_EQ(TextIn(Grid()->children()[PlayerIndex() + 1], "PlayerName"), "Player201");
    ASSERT_TRUE(StepUntil([] { return ui().starsAdding == 0; }));
    StepSeconds(1);
    EXPECT_EQ(PlayerIndex(), 28);
    std::vector<std::string> expected;
    // With the bank at 810 the player is at rank 191, again at index 28, so the rows run from 191
    // - 28 = 163 to 222.
    for (int rank = 163; rank <= 222; ++rank) expected.push_back(std::to_string(rank));
    expected[28] = "[191]";
    EXPECT_EQ(WindowRanks(), expected);
}

TEST_F(LeaderboardScreens, InCoinModeTheRowClimbsHalfASecondIn) {
    UseList(OneStarApart());
    config.CoinSystem.IsEnabled = true;
    WinWithMovesLeft(800, 10);
    // Three stars pay six crowns, counted into the row after half a second.
    EXPECT_THAT(FramesUntil([] { return PlayerRank() != 201; }),
                testing::AllOf(testing::Gt(30), testing::Lt(36)));
    StepSeconds(1);
    EXPECT_EQ(WindowRanks()[PlayerIndex()], "[195]");
    EXPECT_EQ(TextIn(ui().leaderboardPlayerUIItem, "Score"), "806");
}

TEST_F(LeaderboardScreens, TheVideosClimbStartsWhereTheWinsEnded) {
    UseList(OneStarApart());
    config.AdaptedGame.IsEnabled = true;
    Prefs::SetFloat("PTT_MP", 0.5f);
    WinWithMovesLeft(800, 3);
    // Tapped while the first climb still waits for its stars.
    ASSERT_TRUE(Tap("DoubleStarsButton"));
    // Long enough for both climbs. The first ends at 803, rank 198, and the second must go on from
    // there: starting over from 800 would end at 812, rank 189.
    StepSeconds(8);
    // 3 stars, then 12 more: 815, rank 186, and the window's rows still count up one by one.
    EXPECT_EQ(Grid()->children().size(), 60u);
    EXPECT_EQ(WindowRanks()[PlayerIndex()], "[186]");
    EXPECT_EQ(PlayerIndex(), 28);
    EXPECT_EQ(Placement(Grid()->children()[29]), "187");
    EXPECT_EQ(Placement(Grid()->children()[27]), "185");
    EXPECT_EQ(WindowFaults(), "");
}

}  // namespace
}  // namespace test
