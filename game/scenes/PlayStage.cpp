/*
 * Makes the pieces both play scenes need: the colours and materials of a zone, the controller
 * object with its tilt settings, and the win confetti. The three functions share no state, so a
 * scene may call them in any order.
 */
#include "game/scenes/PlayStage.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/Controller.h"

namespace game {

// The four lists run in parallel: index i in each comes from palette entry i, so they must grow
// together. The secondary colour keeps 65% of each channel, for example 0.8 becomes 0.52.
ZoneColor MakeZone(const Palette& palette) {
    ZoneColor zone;
    for (const std::uint32_t rgb : palette) {
        const Color color = Color::Rgb(rgb);
        zone.listColors.push_back(color);
        zone.listSecondaryColors.push_back(Lerp(color, kBlack, 0.35f));
        zone.listMats.push_back(Material::Lit(color, kCubeSmoothness));
        zone.listMatsFX.push_back(Material::Unlit(color));
    }
    return zone;
}

void AddController() {
    auto* controls = GameObject::Create("Controller")->AddComponent<Controller>();
    controls->tiltAngle = 2.5f;
    controls->tiltSpeed = 0.18f;
    controls->tiltSpeedBack = 0.35f;
}

GameObject* AddConfetti(std::vector<Color> colors) {
    GameObject* object = GameObject::Create("FxWin");
    // Switched off before the particle system is added, so `playOnEnable` has nothing to start
    // until the object is activated, with every field set by then.
    object->SetActive(false);
    object->transform()->SetLocalPosition({0, 1, -1});
    object->transform()->localRotation = Euler({-55, 0, 0});
    auto* confetti = object->AddComponent<ParticleSystem>();
    confetti->playOnEnable = true;
    confetti->burstCount = 170;
    confetti->coneAngle = 42;
    confetti->speed = {3, 10};
    confetti->gravity = {0, -3, -6};
    confetti->lifetime = {1.2f, 2.1f};
    confetti->startSize = {0.12f, 0.28f};
    confetti->startColors = std::move(colors);
    return object;
}

}  // namespace game
