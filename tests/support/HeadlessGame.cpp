/*
 * Runs the whole game on top of the headless engine, with scripted ads and recorded analytics.
 * Construction prepares private assets and a first launch; a test then loads a scene, usually with
 * boards it has drawn, and plays by swipes. Game state is read back through the static accessors,
 * and ads, events and sounds through the recorded lists.
 */
#include "tests/support/HeadlessGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "game/scenes/Scenes.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Solver.h"

namespace test {

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame() {
    // The copy is taken from the current root before the root is switched to it, so added boards
    // never touch the authored assets.
    fs::copy(Resources::root(), temp.path(), fs::copy_options::recursive);
    Resources::SetRoot(temp.path());
    Relaunch();
}

void HeadlessGame::Relaunch(const fs::path& remoteConfig) {
    // Closing comes before the services and the runtime end, so whatever they write on the way out
    // misses the file. Without a store file the preferences stay open and carry over as they are.
    if (!storeFile.empty()) Prefs::Close();
    services.reset();
    runtime.emplace();
    settings = PrepareRun();
    if (!storeFile.empty()) Prefs::Open(storeFile);
    services.emplace(sdk::SessionConfig{.remoteItemsFile = remoteConfig}, ads);
    services->ads.conditions = {0, 0, 0, 0};
    // Each launch has a new session, so the listeners are added again. The lists they fill are not
    // cleared and go on growing across relaunches.
    services->ads.requested.Add(
        [this](const sdk::AdRequest& request) { adRequests.push_back(request.placement); });
    services->analytics.recorded.Add([this](const sdk::AnalyticsEvent& event) { events.push_back(event); });
}

void HeadlessGame::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    Step();
}

void HeadlessGame::LoadMain() {
    // The configuration must be in use before the scene loads, because the level is built during
    // loading.
    RemoteConfigLoader::Use(config);
    LoadScene("Main");
}

std::vector<std::string> HeadlessGame::BoardsAfter(int levelsFinished) {
    Prefs::SetInt("LastLevelFinished", levelsFinished);
    LoadMain();
    std::vector<std::string> names;
    for (const LevelTemplatePtr& board : manager().currentSuperLevel.listLevels) names.push_back(board->name);
    return names;
}

std::string HeadlessGame::AddBoard(const std::string& name, const BoardArt& board) {
    temp.Write("Levels/" + name + ".json", board.ToJson());
    return name;
}

void HeadlessGame::Play(const std::vector<BoardArt>& boards, bool isBoss) {
    SuperLevelData level{.isBoss = isBoss};
    // Boards are named by position, Drawn0, Drawn1 and so on, so a later call writes over the
    // files of an earlier one.
    for (const BoardArt& art : boards)
        level.listLevels.push_back(AddBoard(Concat("Drawn", level.listLevels.size()), art));
    // The same level goes into every slot of the plain list and of the packs, so the player's
    // progress does not matter.
    levels().superLevelsData.assign(100, level);
    for (LevelPackData& pack : settings->levelPacks) std::ranges::fill(pack.listSuperLevels, level);
    difficulty() = {0, 0, 2, 2, 2, 2, 2, 2};
    LoadMain();
}

void HeadlessGame::Flick(Direction direction) {
    const Vec2 center = Screen::size() / 2.0f;
    Press(center);
    // On the 1080-wide screen the drag is 324 units long. Vertical drags use the width too, so all
    // directions travel equally far.
    MoveTo(center + Vec2(StepOf(direction).x, StepOf(direction).y) * (Screen::width() * 0.3f));
    Release();
}

void HeadlessGame::Swipe(const std::string& moves) {
    for (const char letter : moves) {
        Flick(tools::DirectionOf(letter).value());
        // Waits for the move to end, so the next flick does not fall into a running one.
        StepUntil([] { return !board().onMove; });
    }
}

bool HeadlessGame::PlayToWinScreen() {
    // Loops over a copy of the list, so the boards stay valid whatever play does to the current
    // level.
    for (const LevelTemplatePtr& next : std::vector(manager().currentSuperLevel.listLevels)) {
        const Result<std::string> solution = tools::Solve(*next);
        // Input has to be on before the first swipe, or the solution would start with a lost move.
        if (!solution || !StepUntil([] { return controls().isOn; })) return false;
        Swipe(*solution);
    }
    return StepUntilShown(ui().menuWin);
}

bool HeadlessGame::StepUntilShown(const GameObject* object) {
    return StepUntil([object] { return object->activeInHierarchy(); });
}

void HeadlessGame::SetLives(int count) {
    // Counting in float minutes allows fractions: 0.5 becomes 30 seconds once rounded.
    const auto period =
        std::chrono::duration<float, std::ratio<60>>(config.LivesSystemConfig.minutesBetweenLives);
    Prefs::SetString("TimeNextLifeShouldReturn",
                     FormatUniversal(clock.utc + std::chrono::round<std::chrono::seconds>(period)));
    Prefs::SetInt("LivesWhenLastChecked", count);
}

int HeadlessGame::LivesLeft() {
    // Reads the stored count only; lives that have fallen due since are not added.
    return Prefs::GetInt("LivesWhenLastChecked");
}

std::vector<sdk::Properties> HeadlessGame::Events(const std::string& name) const {
    std::vector<sdk::Properties> found;
    for (const sdk::AnalyticsEvent& event : events) {
        if (event.name == name) found.push_back(event.fields);
    }
    return found;
}

int HeadlessGame::CountPlayed(const std::string& clip) const {
    return static_cast<int>(std::ranges::count(audio.events, "play Audio/" + clip));
}

}  // namespace test
