#pragma once

#include <string>

#include "game/rules/BoosterRules.h"

namespace game {

/// What one booster slot holds.
struct Powerup {
    /// A colour change's colour while it has none yet.
    static constexpr char kUnsetColor[] = "000000";

    PowerupType type = PowerupType::Empty;
    /// The colour that a colour change paints, a `CubeType`; the moves of an extra-moves booster.
    int paramNumber = 0;
    /// A colour change's colour as six hexadecimal digits.
    std::string paramString;

    static Powerup Of(PowerupType type) {
        if (type == PowerupType::Color) return {type, 0, kUnsetColor};
        if (type == PowerupType::MovesUp) return {type, kMovesUpMoves, ""};
        return {type, 0, ""};
    }
};

}  // namespace game
