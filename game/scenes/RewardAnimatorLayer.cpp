/*
 * Builds the layer that reward animations play on and fills in the animator's references: hidden
 * icon and amount templates, a start point and an end point.
 */
#include "game/scenes/MetaUi.h"
#include "game/scenes/UiKit.h"

namespace game {

OldGenericRewardAnimator* AddRewardAnimator(Transform* canvas, RectTransform* destination) {
    RectTransform* layer = AddLayer(canvas, "RewardAnimator");
    auto* animator = layer->gameObject()->AddComponent<OldGenericRewardAnimator>();
    OldGenericRewardAnimator::EditorReferences& references = animator->references;

    references.DefaultLayer = AddLayer(layer, "Pool");
    Image* icon = AddIcon(references.DefaultLayer, "star", {0, 0}, 100);
    icon->gameObject()->name = "RewardIcon";
    // Both templates stay inactive, so neither shows on the canvas itself.
    icon->gameObject()->SetActive(false);
    references.BaseItem = {icon, icon->rectTransform()};

    Text* amount =
        Outlined(AddText(AddElement(references.DefaultLayer, "RewardAmount", {0, 0}, {500, 130}), "", 96));
    amount->gameObject()->SetActive(false);
    references.BaseText = {amount, amount->rectTransform()};

    references.DefaultOrigin = AddElement(layer, "DefaultOrigin", {0, 0}, {0, 0});
    // A null `destination` is allowed: rewards then head for a point made here, 120 below the top
    // of the layer.
    references.DefaultDestination =
        destination ? destination : AddElement(layer, "DefaultDestination", {0, -120}, {0, 0}, anchor::kTop);
    references.CrownSprite = {"Sprites/crown"};
    return animator;
}

}  // namespace game
