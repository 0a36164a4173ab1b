#pragma once

#include "engine/store/Prefs.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/root/R.h"
#include "game/screens/UIManager.h"
#include "sdk/ScriptedAdPolicy.h"
#include "sdk/Session.h"
#include "tests/support/BoardArt.h"
#include "tests/support/HeadlessEngine.h"

namespace test {

using namespace game;

/// The whole game without a window, on a private copy of the authored assets that boards can be added to.
/// Every remote record is off and no pacing holds interstitials back, unless a test says otherwise.
class HeadlessGame : public HeadlessEngine {
public:
    HeadlessGame();

    /// Ends the run and begins another on the same preferences, without loading a scene.
    void Relaunch(const std::filesystem::path& remoteConfig = {});
    void LoadScene(const std::string& name);
    /// Loads "Main" with `config`.
    void LoadMain();
    /// Loads "Main" as a player who has finished that many levels, and names the boards of the level it
    /// builds.
    std::vector<std::string> BoardsAfter(int levelsFinished);
    /// Loads "Main" with a level of these boards, whichever level the player is on, and a budget of twice
    /// their three-star count.
    void Play(const std::vector<BoardArt>& boards, bool isBoss = false);
    void Play(BoardArt board) { Play(std::vector{std::move(board)}); }
    std::string AddBoard(const std::string& name, const BoardArt& board);

    /// One drag well past the threshold; the move it starts is still running afterwards.
    void Flick(Direction direction);
    /// Flicks for each of the letters R, D, L and U, and lets each move end.
    void Swipe(const std::string& moves);
    /// Solves and swipes board after board until the win screen is up. False when that fails.
    bool PlayToWinScreen();
    bool StepUntilShown(const GameObject* object);

    static R& root() { return *R::get; }
    static LevelManager& manager() { return *root().levelManager; }
    static Level& board() { return *manager().level; }
    static Controller& controls() { return *root().controls; }
    static UIManager& ui() { return *root().ui; }
    LevelsSettings& levels() { return settings->levelsSettings[GameSettings::kControlGroup]; }
    DifficultySettings& difficulty() { return settings->difficultySettings[GameSettings::kControlGroup]; }

    /// Stores the count of lives with the next one due a full period from now, as a loss from full leaves it.
    void SetLives(int count);
    static int LivesLeft();

    std::vector<sdk::Properties> Events(const std::string& name) const;
    int CountPlayed(const std::string& clip) const;

    /// When set, a relaunch ends the run as a kill would, with nothing more reaching the store, and the
    /// next run opens the store from this file before its services start.
    std::filesystem::path storeFile;
    DebugRemoteConfigData config;
    std::shared_ptr<GameSettings> settings;
    sdk::ScriptedAdPolicy ads;
    std::optional<sdk::Session> services;
    std::vector<sdk::AnalyticsEvent> events;
    /// The placements of the ads asked for.
    std::vector<std::string> adRequests;
};

}  // namespace test
