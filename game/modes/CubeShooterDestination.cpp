#include "game/modes/CubeShooterDestination.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/modes/CubeShooterManager.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/HapticManager.h"
#include "game/root/R.h"
#include "game/root/SoundManager.h"
#include "game/rules/ShooterPace.h"

namespace game {
namespace {

/// A hair smaller than the unit the rows stand apart, so that neighbours do not touch.
constexpr float kSkinScale = 0.95f;
constexpr float kFillSeconds = 0.25f;
constexpr Vec3 kPunch{0.2f};
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 10;
/// Skins whose face is on their top, turned to show it to the tower's camera; the first two also lose
/// their decorations, which would stand out sideways.
constexpr int kTurnedAndBare[] = {3, 8};
constexpr int kTurned[] = {5, 6, 13, 14};
const Vec3 kTurn(-90, 0, 0);

int Clamped(int index, std::size_t count) {
    return count == 0 ? 0 : std::clamp(index, 0, static_cast<int>(count) - 1);
}

CubeShooterManager& Manager() {
    return *CubeShooterManager::Instance();
}

}  // namespace

void CubeShooterDestination::SetCurrentSkin() {
    SetSkin(R::get->currentSkin);
}

void CubeShooterDestination::SetSkin(int ID) {
    const std::vector<CubeSkin>& skins = R::get->settings->skins;
    ID = Clamped(ID, skins.size());
    if (Skin) Destroy(Skin->gameObject());
    GameObject* skin = Instantiate(skins[ID].AsPrefab(), transform());
    skin->transform()->localScale = Vec3(kSkinScale);
    Skin = skin->GetComponent<MeshRenderer>();
    HandleSkinSpecificity(ID);
    surfaces_.Take(*Skin);
    ApplyLook();
}

void CubeShooterDestination::HandleSkinSpecificity(int skinID) {
    if (std::ranges::find(kTurnedAndBare, skinID) != std::end(kTurnedAndBare)) {
        transform()->localRotation = Euler(kTurn);
        for (Transform* child : Skin->transform()->children()) Destroy(child->gameObject());
    } else if (std::ranges::find(kTurned, skinID) != std::end(kTurned)) {
        transform()->localRotation = Euler(kTurn);
    }
}

void CubeShooterDestination::SetColor(int index) {
    look_ = Look::Solid;
    colorIndex_ = index;
    ApplyLook();
}

void CubeShooterDestination::SetDissolve(int index, float value) {
    look_ = Look::Dissolving;
    colorIndex_ = index;
    fraction_ = value;
    ApplyLook();
    if (!Manager().IsFillingVersion && value == 0) SetHidden(true);
}

void CubeShooterDestination::SetEmpty() {
    look_ = Look::Empty;
    colorIndex_ = Random::Index(Manager().DefaultColors.size());
    ApplyLook();
    if (!Manager().IsFillingVersion) SetHidden(true);
}

void CubeShooterDestination::ApplyLook() {
    const CubeShooterManager& manager = Manager();
    // A colour that the lists no longer hold is shown as the nearest one there is.
    if (look_ == Look::Solid) {
        if (!manager.DefaultColors.empty())
            surfaces_.Solid(manager.DefaultColors[Clamped(colorIndex_, manager.DefaultColors.size())]);
    } else if (!DissolveColors.empty()) {
        const float value = look_ == Look::Empty ? kEmptyDissolve : DissolveValue(fraction_);
        surfaces_.Dissolve(DissolveColors[Clamped(colorIndex_, DissolveColors.size())], value);
    }
}

void CubeShooterDestination::SetHidden(bool hidden) {
    gameObject()->SetActive(!hidden);
}

void CubeShooterDestination::SetSaveParameters(int i, int j, bool isCurrent) {
    _line = i;
    _block = j;
    _isCurrent = isCurrent;
}

int CubeShooterDestination::GetProgress() const {
    return CubeShooterSave::GetProgress(_isCurrent, _line, _block);
}

bool CubeShooterDestination::IsFree() const {
    const int needed = Manager().CubeNeededPerElement;
    return TargetedAmount < needed && GetProgress() < needed;
}

ShotLanding CubeShooterDestination::AddProgress(int colorID) {
    const int needed = Manager().CubeNeededPerElement;
    const int progress = GetProgress();
    ShotLanding landing{.color = CubeShooterSave::GetColorID(_isCurrent, _line, _block), .fraction = 1};
    if (progress >= needed) return landing;
    ++TargetedAmount;
    CubeShooterSave::SetProgress(_isCurrent, _line, _block, progress + 1);
    landing.first = progress == 0;
    if (landing.first) {
        CubeShooterSave::SetColorID(_isCurrent, _line, _block, colorID);
        landing.color = colorID;
    }
    landing.fraction = static_cast<float>(progress + 1) / static_cast<float>(needed);
    landing.full = progress + 1 >= needed;
    if (landing.full) CubeShooterSave::SetSkinID(_isCurrent, _line, _block, R::get->currentSkin);
    return landing;
}

void CubeShooterDestination::ShowLanding(const ShotLanding& landing) {
    if (landing.first) SetDissolve(landing.color, 0);
    if (!Manager().IsFillingVersion) SetHidden(false);
    if (landing.full) {
        TweenPunchScale(transform(), kPunch, kPunchSeconds, kPunchVibrato, 1);
        if (landing.blockStars > 0) {
            const Camera* camera = Camera::main();
            const std::optional<Vec2> from =
                camera ? std::optional(Vec2(camera->WorldToScreenPoint(transform()->position())))
                       : std::nullopt;
            CubeShooterManager::FlyStars(landing.blockStars, from);
        }
        if (SoundManager::get) SoundManager::get->PlayNewCubeSound();
        HapticManager::Play(HapticForce::Medium);
    } else {
        if (SoundManager::get) SoundManager::get->PlayPopSound();
        HapticManager::Play(HapticForce::Light);
    }
    Fill(landing.fraction, landing.color);
}

void CubeShooterDestination::Fill(float fraction, int color) {
    // Cubes may land out of the order they left in: the look never goes back.
    if (look_ == Look::Dissolving) fraction = std::max(fraction, fraction_);
    _filling.Kill();
    fraction_ = std::min(fraction, 1.0f);
    _filling = Tweens::To(
                   this, [this] { return surfaces_.value(); },
                   [this](float value) { surfaces_.SetValue(value); }, DissolveValue(fraction_), kFillSeconds)
                   .SetEase(Ease::OutQuad)
                   .OnComplete([this, color, full = fraction_ >= 1] {
                       if (full) SetColor(color);
                   });
}

}  // namespace game
