#include "game/rules/PlayerName.h"

#include <algorithm>

#include "engine/core/Graphemes.h"
#include "engine/core/Strings.h"

namespace game {

std::string CleanPlayerName(std::string_view name) {
    std::u32string characters = engine::DecodeUtf8(name);
    std::erase_if(characters, engine::IsControlCharacter);
    return engine::EncodeUtf8(engine::FirstGraphemes(characters, kPlayerNameLimit));
}

}  // namespace game
