/*
 * Reads a skin field by field from a JSON node. Each key is spelled exactly like the member it
 * fills, so renaming a member does not rename it in the data, and a new field needs both a member
 * and a line here.
 */
#include "game/root/BoardSkinData.h"

namespace game {

void from_json(const JsonNode& node, BoardSkinData& skin) {
    node.Read("IsCornerLookAtCamera", skin.IsCornerLookAtCamera);
    node.Read("CornerOffset", skin.CornerOffset);
    node.Read("IsOffBoardLookAtCamera", skin.IsOffBoardLookAtCamera);
    node.Read("OffBoardOffsetLeft", skin.OffBoardOffsetLeft);
    node.Read("OffBoardOffsetRight", skin.OffBoardOffsetRight);
    node.Read("IsOnBoardLookAtCamera", skin.IsOnBoardLookAtCamera);
    node.Read("OnBoardOffset", skin.OnBoardOffset);
    node.Read("m_IconShopPreview", skin.m_IconShopPreview);
    node.Read("m_SquareIconPreview", skin.m_SquareIconPreview);
    node.Read("m_CornerElements", skin.m_CornerElements);
    node.Read("m_OffBoardElements", skin.m_OffBoardElements);
    node.Read("m_OnBoardElements", skin.m_OnBoardElements);
    node.Read("name", skin.name);
}

}  // namespace game
