#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/board/CubeSkin.h"
#include "game/meta/SkinItem.h"

namespace game {

/// A cube skin, shown earned as four cubes of it in four colours.
class CubeSkinItem final : public SkinItem {
public:
    /// Hidden; each fixes the parent, the place and the colour of one preview cube.
    Ref<MeshRenderer> skin1, skin2, skin3, skin4;
    /// The preview cubes of the last refresh.
    Ref<GameObject> newSkin1, newSkin2, newSkin3, newSkin4;

    void OnClick() override;
    void Select() override;
    /// Locked, or earned with its previews built afresh.
    void Setup(const CubeSkin& skin);

protected:
    void OnCloned(const CloneMap& clones) override;

private:
    std::array<Ref<MeshRenderer>*, 4> Placeholders() { return {&skin1, &skin2, &skin3, &skin4}; }
    std::array<Ref<GameObject>*, 4> Previews() { return {&newSkin1, &newSkin2, &newSkin3, &newSkin4}; }
};

}  // namespace game
