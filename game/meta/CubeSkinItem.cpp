/*
 * Fills one entry of the skin menu with a cube skin, either locked or as four painted preview
 * cubes. Setup rebuilds the entry from the star bank, Select makes its cubes bounce one after
 * another, and a click only passes the ID to the menu. The hidden placeholders stay as the source
 * of each cube's parent and material, so Setup can run again at any time.
 */
#include "game/meta/CubeSkinItem.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ModelView.h"
#include "game/board/SkinColor.h"
#include "game/meta/SkinMenu.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/rules/SkinUnlocks.h"

namespace game {
namespace {

constexpr float kPunch = 0.225f;
constexpr float kPunchSeconds = 0.5f;
constexpr float kBetweenPunches = 0.1f;

}  // namespace

void CubeSkinItem::OnCloned(const CloneMap& clones) {
    SkinItem::OnCloned(clones);
    // Without relinking, a copied item would still point at the original's objects, and its Setup
    // would hide and destroy those.
    for (Ref<MeshRenderer>* placeholder : Placeholders()) clones.Relink(*placeholder);
    for (Ref<GameObject>* preview : Previews()) clones.Relink(*preview);
}

void CubeSkinItem::OnClick() {
    if (menu) menu->SelectSkin(ID);
}

void CubeSkinItem::Select() {
    ShowChosen();
    float delay = 0;
    for (Ref<GameObject>* preview : Previews()) {
        // A locked item has no cubes. The delay grows for an empty slot too, so the four slots
        // start at 0, 0.1, 0.2 and 0.3 seconds.
        if (GameObject* cube = *preview) {
            TweenPunchScale(cube->transform(), Vec3(kPunch), kPunchSeconds, 1, 1).SetDelay(delay);
        }
        delay += kBetweenPunches;
    }
}

void CubeSkinItem::Setup(const CubeSkin& skin) {
    const R& root = *R::get;
    if (textName) textName->text = Localization::GetTranslation("Skin." + skin.name);
    // Old cubes go before the lock is tested, so neither outcome leaves any behind.
    for (Ref<GameObject>* preview : Previews()) {
        if (GameObject* old = *preview) Destroy(old);
        *preview = nullptr;
    }
    if (!IsSkinEarned(ID, root.m_Bank, root.settings->unlockSkinEveryXStars,
                      std::ssize(root.settings->skins))) {
        Lock();
    } else {
        DeselectInstant();
        SetActive(lockedSkinsHolder, false);
        for (int i = 0; i < 4; ++i) {
            const MeshRenderer* placeholder = *Placeholders()[i];
            if (!placeholder) continue;
            // The cube becomes the placeholder's sibling and sits at their parent's origin, so it
            // is the parent that places it.
            GameObject* cube = Instantiate(skin.AsPrefab(), placeholder->transform()->parent());
            cube->transform()->SetLocalPosition(Vec3(0));
            cube->transform()->localRotation = kNoRotation;
            cube->transform()->localScale = Vec3(1);
            PaintSkin(*cube->GetComponent<MeshRenderer>(), placeholder->material());
            ModelView::SetLayer(*cube);
            *Previews()[i] = cube;
        }
    }
    for (Ref<MeshRenderer>* placeholder : Placeholders()) SetActive(placeholder->get(), false);
}

}  // namespace game
