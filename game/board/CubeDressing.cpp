/*
 * Gives a cube the look that its state asks for. `SetSkin` has to come first, since the star, ice
 * and countdown are set up on the renderer and text it finds. `InitBonusCube` belongs before
 * `InitIce` and `InitCountdown`, which read the flags it clears.
 */
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Cube.h"
#include "game/board/LevelManager.h"
#include "game/modes/LevelSwipe.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/U.h"

namespace game {

// The former skin is only hidden. `index` must lie within the settings' list, and the skin needs a
// "CD" child with a text.
void Cube::SetSkin(int index) {
    SetActive(meshRenderer, false);
    const GameObject* skin = Instantiate(R::get->settings->skins[index].AsPrefab(), cubeBaseTransform);
    meshRenderer = skin->GetComponent<MeshRenderer>();
    countdownVisual = skin->transform()->Find("CD")->gameObject()->GetComponent<TextMesh>();
}

void Cube::SetStar() {
    hasStar = true;
    const Transform* star = meshRenderer->transform()->Find("Star");
    SetActive(star, true);
    if (!RemoteConfigLoader::CoinSystem.IsEnabled) return;
    // Only the star's own picture is switched off, because the coin is its child and would vanish
    // with the object.
    star->gameObject()->GetComponent<SpriteRenderer>()->SetEnabled(false);
    SetActive(star->Find("Coin"), true);
}

void Cube::InitBonusCube() {
    SetActive(bonusCube, isBonus);
    if (!isBonus) return;
    isIce = hasStar = isCountdown = false;
    SetActive(meshRenderer, false);
    // On later boards the cube is still to drop in, and sparkles when it has landed.
    if (R::get->levelManager->currentLevelID == 0) bonusCube->Play();
}

void Cube::InitIce() {
    SetActive(ice, isIce);
    meshRenderer->transform()->localScale = Vec3(isIce ? scaleIce : 1);
}

void Cube::InitCountdown() {
    SetActive(countdownVisual, isCountdown);
    countdownVisual->text = std::to_string(countdown);
}

void Cube::OnPlaced() {
    if (auto* swipeBoard = dynamic_cast<LevelSwipe*>(level.get())) {
        // `Controller` holds back swipes until this count is down to zero.
        --swipeBoard->notSetYetCubes;
    } else if (isBonus) {
        bonusCube->Play();
    }
    PlaySpawnSound();
}

// Undoes `Pop`, then draws anew whether the cube has a star, whatever it had before.
void Cube::ReInit() {
    dead = false;
    hasStar = false;
    gameObject()->SetActive(true);
    SetActive(fx, false);
    SetActive(meshRenderer->transform()->Find("Star"), false);
    if (Random::value() < R::get->settings->chanceForCubeToHaveStarSwipe) SetStar();
    SetActive(meshRenderer, true);
    transform()->localScale = Vec3(1);
}

}  // namespace game
