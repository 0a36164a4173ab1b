#pragma once

#include "game/meta/SkinItem.h"
#include "game/root/BoardSkinData.h"

namespace game {

/// Holds the picture of a board skin.
class UiPreviewBoardSkin : public Component {
public:
    Ref<Image> m_Image;

protected:
    void OnCloned(const CloneMap& clones) override;
};

/// A board skin, shown by its picture. Board skins are won in the chest room, so a locked one shows no
/// way to earn it here and an owned one needs no video.
class BoardSkinItem final : public SkinItem {
public:
    Ref<UiPreviewBoardSkin> m_PreviewBoardSkin;

    void OnClick() override;
    void Select() override;
    void HandleSelectButtonAppearance(bool enable) override;
    void Setup(const BoardSkinData& skin);

protected:
    void OnCloned(const CloneMap& clones) override;
};

}  // namespace game
