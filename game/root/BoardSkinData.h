#pragma once

#include "engine/assets/JsonNode.h"
#include "game/Prelude.h"

namespace game {

/// How a board skin dresses the board. Offsets are Euler angles; sprites and decorations go by name.
struct BoardSkinData {
    bool IsCornerLookAtCamera = false;
    Vec3 CornerOffset{0};
    bool IsOffBoardLookAtCamera = false;
    Vec3 OffBoardOffsetLeft{0};
    Vec3 OffBoardOffsetRight{0};
    bool IsOnBoardLookAtCamera = false;
    Vec3 OnBoardOffset{0};
    std::string m_IconShopPreview;
    std::string m_SquareIconPreview;
    std::vector<std::string> m_CornerElements;
    std::vector<std::string> m_OffBoardElements;
    std::vector<std::string> m_OnBoardElements;
    /// Its name in the translation table follows "BoardSkin.".
    std::string name;
};

void from_json(const JsonNode& node, BoardSkinData& skin);

}  // namespace game
