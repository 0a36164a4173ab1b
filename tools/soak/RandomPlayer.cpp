/*
 * Plays the game through pointer events alone, at most one for each call of Act. Act first plays
 * out the gesture under way, then waits out a random pause, and only then chooses: the next move
 * of a solution, the Play button, a random tap or a random swipe. Swipe and TapAt merely fill
 * gesture_, which later calls empty. Every choice draws from random_, so the order of the draws is
 * part of what a seed reproduces.
 */
#include "tools/soak/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/board/Controller.h"
#include "game/board/LevelManager.h"
#include "game/root/R.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Solver.h"

namespace tools {
namespace {

using namespace engine;

// In calls of Act, counted once the gesture before has ended.
constexpr int kLongestPause = 24;
/// Small enough that a board the solver finds hard costs a moment, not a minute.
constexpr std::size_t kSolverPositions = 20'000;
constexpr double kChanceToPlayWell = 0.5;
// Applies while a board waits for a swipe; with no such board, Act tries a tap even when this draw
// fails.
constexpr double kChanceToTap = 0.35;

/// The live board when it waits for a swipe, or null.
const game::Level* BoardAwaitingASwipe() {
    const game::R* root = game::R::get.get();
    if (!root || !root->levelManager || !root->levelManager->level || !root->controls) return nullptr;
    const game::Level* board = root->levelManager->level.get();
    return root->controls->isOn && !board->onMove ? board : nullptr;
}

// `inner` itself counts as within, so a hit on the control's own graphic passes as well as one on
// a child such as its label.
bool IsWithin(const Transform* inner, const Transform* outer) {
    for (; inner; inner = inner->parent()) {
        if (inner == outer) return true;
    }
    return false;
}

/// The middle of a control that a tap there would reach, if there is one.
std::optional<Vec2> ReachableMiddle(const Selectable& target) {
    if (!target.IsInteractable() || !target.transform()->AsRect()) return std::nullopt;
    const auto corners = target.transform()->AsRect()->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre.
    const Vec2 middle = Vec2(corners[0] + corners[2]) / 2.0f;
    const Graphic* hit = EventSystem::Raycast(middle);
    if (!hit || !IsWithin(hit->transform(), target.transform())) return std::nullopt;
    return middle;
}

}  // namespace

void RandomPlayer::Act() {
    if (!gesture_.empty()) {
        gesture_.front()();
        gesture_.pop_front();
        return;
    }
    // A draw of 3 lets three calls pass and acts on the fourth. The count starts at 0, so the
    // first call acts at once.
    if (idleFrames_-- > 0) return;
    idleFrames_ = std::uniform_int_distribution(1, kLongestPause)(random_);

    if (PlaysTheSolution() || PlaysOnFromTheMap()) return;
    // When nothing can be tapped, TapSomething returns false and the turn can still go to a swipe.
    if (std::bernoulli_distribution(kChanceToTap)(random_) && TapSomething()) return;
    if (BoardAwaitingASwipe()) {
        Swipe(static_cast<game::Direction>(std::uniform_int_distribution(0, 3)(random_)));
    } else {
        TapSomething();
    }
}

bool RandomPlayer::PlaysTheSolution() {
    const game::Level* board = BoardAwaitingASwipe();
    if (!board) return false;
    // The pointer is only compared, never followed. The draw and the search run once when the
    // board changes, not at every swipe; an empty solution_ leaves the board to random play.
    if (board != solvedBoard_) {
        solvedBoard_ = board;
        solution_.clear();
        nextMove_ = 0;
        const game::LevelManager& manager = *game::R::get->levelManager;
        const auto& boards = manager.currentSuperLevel.listLevels;
        if (manager.currentLevelID < std::ssize(boards) &&
            std::bernoulli_distribution(kChanceToPlayWell)(random_)) {
            const Result<std::string> solved =
                Solve(*boards[manager.currentLevelID], {.maxPositions = kSolverPositions});
            if (solved) solution_ = *solved;
        }
    }
    if (nextMove_ >= solution_.size()) return false;
    // The solver writes only R, D, L and U, so each letter has a direction to dereference.
    Swipe(*DirectionOf(solution_[nextMove_++]));
    return true;
}

void RandomPlayer::Swipe(game::Direction direction) {
    const Vec2 start = Screen::size() / 2.0f;
    const Vec2 step(game::StepOf(direction).x, game::StepOf(direction).y);
    // The width sets the length of vertical swipes too: on a screen 1000 wide, every swipe runs
    // 300 from the centre.
    const Vec2 end = start + step * (Screen::width() * 0.3f);
    gesture_ = {[start] { Input::PushPointerDown(start); }, [end] { Input::PushPointerMove(end); },
                [] { Input::PushPointerUp(Input::pointerPosition()); }};
}

bool RandomPlayer::PlaysOnFromTheMap() {
    const GameObject* play = GameObject::Find("PlayButton");
    const Selectable* button = play ? play->GetComponent<Selectable>() : nullptr;
    // Reachability is checked before the draw, so a Play button that is absent or covered uses up
    // no random number.
    const std::optional<Vec2> at = button ? ReachableMiddle(*button) : std::nullopt;
    if (!at || !std::bernoulli_distribution(kChanceToPlayWell)(random_)) return false;
    TapAt(*at);
    return true;
}

bool RandomPlayer::TapSomething() {
    std::vector<Vec2> reachable;
    for (const Selectable* target : FindObjectsOfType<Selectable>()) {
        if (const std::optional<Vec2> middle = ReachableMiddle(*target)) reachable.push_back(*middle);
    }
    // Must come before the draw: size() - 1 is unsigned and would wrap round on an empty list.
    if (reachable.empty()) return false;
    TapAt(reachable[std::uniform_int_distribution<std::size_t>(0, reachable.size() - 1)(random_)]);
    return true;
}

void RandomPlayer::TapAt(Vec2 at) {
    gesture_ = {[at] { Input::PushPointerDown(at); }, [] { Input::PushPointerUp(Input::pointerPosition()); }};
}

}  // namespace tools
