#pragma once

#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGame.h"

namespace test {

/// Fails a test that logs an error it did not announce.
class GameTest : public testing::Test, public HeadlessGame {
protected:
    /// Expects that an error with this text was logged, and accepts every such error.
    void TakeError(const std::string& fragment) {
        EXPECT_THAT(log.errors, Contains(HasSubstr(fragment)));
        std::erase_if(log.errors,
                      [&](const std::string& error) { return error.find(fragment) != error.npos; });
    }
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    static bool IsShown(const auto& widget) {
        if constexpr (requires { widget->activeInHierarchy(); }) {
            return widget->activeInHierarchy();
        } else {
            return widget->gameObject()->activeInHierarchy();
        }
    }
};

/// Won by one swipe to the right; up and down move its cube without winning.
inline const BoardArt kOneMoveBoard{{"#..A", "#a.A"}};

}  // namespace test
