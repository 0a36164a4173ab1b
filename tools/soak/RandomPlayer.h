#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>

#include "game/board/Level.h"

namespace tools {

/// A player who swipes and taps whatever is on screen at random, and now and then plays a board as its
/// solution says, so that levels are won as well as lost, or goes for Play on the map, so that levels are
/// played at all among the menu's pages.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : random_(seed) {}

    /// Once before every frame.
    void Act();

private:
    bool PlaysTheSolution();
    bool PlaysOnFromTheMap();
    void Swipe(game::Direction direction);
    bool TapSomething();
    void TapAt(engine::Vec2 at);

    std::mt19937 random_;
    /// The pointer events still to come, one a frame.
    std::deque<std::function<void()>> gesture_;
    int idleFrames_ = 0;
    const game::Level* solvedBoard_ = nullptr;
    std::string solution_;
    std::size_t nextMove_ = 0;
};

}  // namespace tools
