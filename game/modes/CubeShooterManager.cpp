#include "game/modes/CubeShooterManager.h"

#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/modes/CubeShooterElement.h"
#include "game/modes/CubeShooterPatternHandler.h"
#include "game/modes/CubeShooterSave.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/R.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SceneNames.h"
#include "game/root/SoundManager.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

constexpr float kStoreyHeight = 5;
/// The camera stands this far above the storey being filled, and a unit less once a storey is done.
constexpr float kCameraRaise = 2;
constexpr float kCameraAbove = 1;
/// In the plain variant cubes drop from out of sight above the storey.
constexpr float kPlainLaunchRaise = 13;
constexpr float kPlainLaunchAbove = 11;
constexpr float kPlainCubeScale = 0.75f;
constexpr float kPlainPoolSpread = 2;
constexpr float kLeaveSeconds = 2;
constexpr float kFastRaiseSeconds = 0.5f;
constexpr float kFillingRaiseSeconds = 1.5f;
constexpr float kPlainRaiseSeconds = 1;
constexpr int kFillingStoreyStars = 10;
constexpr int kFewestPlainStoreyStars = 10;
constexpr int kMostPlainStoreyStars = 19;
constexpr int kFewestBlockStars = 1;
constexpr int kMostBlockStars = 3;
constexpr float kFlightSeconds = 0.4f;
constexpr float kFastFlightSeconds = 0.15f;
constexpr Vec2 kStarIconSize{100, 100};
constexpr float kStarCircle = 200;
constexpr char kLeaveInterstitial[] = "CubeShooterDone";
constexpr char kShootClip[] = "Shoot";

Vec3 InUnitSphere() {
    for (;;) {
        const Vec3 point(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1) return point;
    }
}

void RaiseBy(Transform* transform, Vec3 by) {
    if (transform) transform->SetLocalPosition(transform->localPosition() + by);
}

}  // namespace

CubeShooterManager* CubeShooterManager::Instance() {
    if (!_instance) _instance = FindObjectOfType<CubeShooterManager>();
    return _instance;
}

bool CubeShooterManager::IsUnlocked(int offset) {
    if (!R::get) return false;
    const int played = RemoteConfigLoader::LevelPack.IsEnabled
                           ? sdk::AnalyticsStorageHelper::Instance.GetGameCount()
                           : R::get->lastLevelFinished;
    return played >= SaturatingAdd(offset, R::get->settings->levelUnlockCubeShooter);
}

void CubeShooterManager::SaveLastLevelColors(const std::vector<MaterialPtr>& mats) {
    LastLevelColors.clear();
    for (const MaterialPtr& material : mats) {
        if (material) LastLevelColors.push_back(material->color());
    }
}

void CubeShooterManager::StarLanded() {
    if (CubeShooterManager* manager = Instance()) manager->AddStar();
}

void CubeShooterManager::Awake() {
    _instance = this;
}

void CubeShooterManager::Start() {
    Wake();
    const R& root = *R::get;
    TimeBetweenCube = ShotPace::For(root.cubesCollected()).timeBetweenCube;
    for (int i = 0; i < PooledCube && CubeElement; ++i) {
        GameObject* cube = Instantiate(CubeElement, StartPosition);
        if (!IsFillingVersion) cube->transform()->localScale = Vec3(kPlainCubeScale);
        auto* element = cube->GetComponent<CubeShooterElement>();
        element->SetSkin();
        PoolBack(element);
    }
    if (playable_) {
        const std::vector<CubeShooterPattern>& patterns = Data->Patterns;
        if (CubeShooterSave::PatternsCompleted() > 0) {
            _previousPattern = AddStorey("PrevPattern", -kStoreyHeight);
            _previousPattern->CreatePreviousPattern(patterns[CubeShooterSave::PreviousPatternID()],
                                                    CubeDestination);
        }
        _currentPattern = AddStorey("CurrentPattern", 0);
        _currentPattern->CreatePattern(patterns[CubeShooterSave::CurrentPatternID()], CubeDestination);
        _nextPattern = AddStorey("NextPattern", kStoreyHeight);
        _nextPattern->CreateNextPattern(patterns[CubeShooterSave::NextPatternID()], CubeDestination);
        // A store from before shots were stored whole may hold a full storey that was never completed:
        // no cube could go anywhere.
        if (_currentPattern->IsFull()) {
            int stars = 0;
            Prefs::Together([&] { stars = StoreStorey(); });
            OnPatternFilled();
            if (stars > 0) PayStorey(stars);
        }
    }
    _starsAtBeginning = ShownBank();
}

void CubeShooterManager::Wake() {
    const R& root = *R::get;
    FastVersion = root.cubesCollected() >= ShotPace::kFastVersionCubes;
    IsFillingVersion = RemoteConfigLoader::CubeShooterConfig.IsFilling;
    if (!IsFillingVersion) {
        CubeNeededPerElement = 1;
        // The plain variant shows its tower without the outlines.
        if (Camera) Camera->outlines = false;
    }
    CubeNeededPerElement = std::max(CubeNeededPerElement, 1);

    if (Data) Data->Init();
    playable_ = Data && Data->IsUsable();
    if (!Data) Log::Error("The cube shooter has no patterns to build with");
    SetupPossibleColors();
    _nextCubeTimer = ShotClock(TimeForFirstCube);

    if (playable_) {
        CubeShooterSave::FirstEntry();
        CubeShooterSave::ClampPatternIDs(std::ssize(Data->Patterns));
    }
    const float height = GetCurrentHeight();
    if (Camera) RaiseBy(Camera->transform(), {0, kCameraRaise + height, 0});
    RaiseBy(StartPosition, {0, height, 0});
    if (!IsFillingVersion && StartPosition) {
        const Vec3 launch = StartPosition->localPosition();
        StartPosition->SetLocalPosition({launch.x, launch.y + kPlainLaunchRaise, 0});
        // Cubes drop from out of sight there: nothing is thrown from the pad.
        if (Launcher) Launcher->gameObject()->SetActive(false);
    }
    RaiseBy(TargetPosition, {0, height, 0});
}

void CubeShooterManager::SetupPossibleColors() {
    std::vector<Color> defaults;
    for (const MaterialPtr& material : DefaultColors)
        defaults.push_back(material ? material->color() : kClear);
    PossibleColorIndexes =
        defaults.empty() ? std::vector<int>() : game::PossibleColorIndexes(LastLevelColors, defaults);
}

CubeShooterPatternHandler* CubeShooterManager::AddStorey(const char* name, float raise) {
    GameObject* storey = GameObject::Create(name);
    storey->transform()->SetPosition(TargetPosition->position() + Vec3(0, raise, 0));
    if (StoreyFrame) Instantiate(StoreyFrame, storey->transform());
    return storey->AddComponent<CubeShooterPatternHandler>();
}

void CubeShooterManager::Update() {
    R& root = *R::get;
    const bool ready = playable_ && !_cubes.empty() && root.cubesCollected() > 0 && Input::pointerIsDown() &&
                       _currentPattern;
    const ShotPace pace{FastVersion, TimeBetweenCube};
    if (_nextCubeTimer.Frame(Time::deltaTime(), ready, [&] { return pace.Gap(Random::value()); })) {
        Shoot();
    } else if (root.cubesCollected() <= 0 && _leaveTimer > 0) {
        _leaveTimer -= Time::deltaTime();
        if (_leaveTimer <= 0) OnSpendingDone.Invoke();
    } else if (ShowNewSkinPopup && (root.cubesCollected() <= 0 || !Input::pointerIsDown())) {
        ShowNewSkinPopup = false;
        TryToShowNewSkin();
    }
}

void CubeShooterManager::Shoot() {
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    const Vec2 touch = glm::clamp(Input::pointerPosition(), Vec2(0, height / 4), Vec2(width, height * 3 / 4));
    Vec3 thrownTo(0);
    CubeShooterDestination* block = nullptr;
    if (IsFillingVersion) {
        const Vec3 toward(touch.x / width, (touch.y - height / 4) / (height / 2), Random::value());
        thrownTo =
            MinTarget + toward * (MaxTarget - MinTarget) + TargetPosition->localPosition() + InUnitSphere();
        block = _currentPattern->FillCloser(thrownTo);
    } else {
        block = _currentPattern->FillLowerCloserToFinger(StartPosition ? StartPosition->position() : Vec3(0));
    }
    // A storey is completed with the shot that fills it, so this is only a storey with no block at all.
    if (!block) return;
    Ref<CubeShooterElement> taken;
    while (!taken && !_cubes.empty()) {
        taken = _cubes.front();
        _cubes.pop_front();
    }
    if (!taken) return;
    CubeShooterElement* cube = taken;
    cube->transform()->SetParent(nullptr, true);
    cube->SetColor();
    cube->Target = block;
    cube->Landing = StoreShot(*block, cube->ColorID);
    if (IsFillingVersion) {
        cube->Shoot(thrownTo);
        if (Launcher) Launcher->SetTrigger(kShootClip);
    } else {
        cube->FlyToTarget(FastVersion ? kFastFlightSeconds : kFlightSeconds);
    }
    if (cube->Landing.storeyDone) OnPatternFilled();
    if (R::get->cubesCollected() == 0) _leaveTimer = kLeaveSeconds;
}

ShotLanding CubeShooterManager::StoreShot(CubeShooterDestination& block, int colorID) {
    R& root = *R::get;
    ShotLanding landing;
    // One write: a kill while the cube flies must neither lose it nor what it fills and pays.
    Prefs::Together([&] {
        landing = block.AddProgress(colorID);
        if (landing.full && IsFillingVersion)
            landing.blockStars = Bank(Random::Range(kFewestBlockStars, kMostBlockStars + 1));
        root.SetCubesCollected(root.cubesCollected() - 1);
        if (_currentPattern->IsFull()) {
            landing.storeyDone = true;
            landing.storeyStars = StoreStorey();
        }
    });
    return landing;
}

int CubeShooterManager::StoreStorey() {
    CubeShooterSave::OnPatternFilled(Data->Patterns);
    CubeShooterSave::SetNextPatternID(Data->GetRandomAdaptedPatternID(CubeShooterSave::CurrentPatternID()));
    if (!StoreyPays(IsFillingVersion, CubeShooterSave::PatternsCompleted())) return 0;
    return Bank(IsFillingVersion ? kFillingStoreyStars
                                 : Random::Range(kFewestPlainStoreyStars, kMostPlainStoreyStars + 1));
}

int CubeShooterManager::Bank(int stars) {
    // Counted in the air first: the counter, which hears of the bank's change, holds them back until they
    // land.
    starsInTheAir_ = SaturatingAdd(starsInTheAir_, stars);
    R::get->AddStars(stars);
    return stars;
}

int CubeShooterManager::ShownBank() const {
    return R::get ? std::max(SaturatingAdd(R::get->m_Bank, -starsInTheAir_), 0) : 0;
}

void CubeShooterManager::PoolBack(CubeShooterElement* element) {
    if (!element) return;
    element->transform()->SetParent(StartPosition);
    const float spread = IsFillingVersion ? 0 : Random::Range(-kPlainPoolSpread, kPlainPoolSpread);
    element->transform()->SetLocalPosition({spread, 0, 0});
    element->transform()->localRotation = kNoRotation;
    _cubes.push_back(element);
}

void CubeShooterManager::CubeMovementDone(CubeShooterElement* element) {
    element->FlyToTarget(kFlightSeconds);
}

void CubeShooterManager::CubeLanded(CubeShooterElement* element) {
    if (CubeShooterDestination* block = element->Target) block->ShowLanding(element->Landing);
    if (element->Landing.storeyStars > 0) PayStorey(element->Landing.storeyStars);
    element->Target = nullptr;
    element->Landing = {};
    PoolBack(element);
}

bool CubeShooterManager::IsCurrentPattern(const CubeShooterPatternHandler* handler) const {
    return handler && handler == _currentPattern.get();
}

float CubeShooterManager::GetCurrentHeight() const {
    return kStoreyHeight * static_cast<float>(CubeShooterSave::PatternsCompleted());
}

void CubeShooterManager::OnPatternFilled() {
    RaiseTower(CubeShooterSave::PatternsCompleted());
    if (_toDeletePattern) Destroy(_toDeletePattern->gameObject());
    _toDeletePattern = _bottomPattern;
    _bottomPattern = _previousPattern;
    _previousPattern = _currentPattern;
    // Its cubes still in the air show the fill they were shot with; what is stored of it now is its look.
    _previousPattern->KeepAsBelow();
    _currentPattern = _nextPattern;
    _nextPattern = AddStorey("NextPattern", kStoreyHeight);
    const int next = ClampPatternID(CubeShooterSave::NextPatternID(), std::ssize(Data->Patterns));
    _nextPattern->CreateNextPattern(Data->Patterns[next], CubeDestination);
    OnPatternChanged.Invoke();
}

void CubeShooterManager::PayStorey(int stars) {
    if (PatternDoneFX) PatternDoneFX->Play();
    if (SoundManager::get) SoundManager::get->PlayCompletedPatternSound();
    FlyStars(stars, std::nullopt);
}

void CubeShooterManager::FlyStars(int stars, std::optional<Vec2> from) {
    OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance();
    if (!animator) {
        for (int i = 0; i < stars; ++i) StarLanded();
        return;
    }
    if (from) animator->SetDefaultOriginPosition({*from, 0});
    animator->AnimateCurrency(stars, stars, from ? nullptr : animator->transform()->AsRect(), nullptr,
                              kStarIconSize, false, true, StarLanded, nullptr, 0, nullptr, kStarCircle);
}

void CubeShooterManager::RaiseTower(int completed) {
    const float seconds = FastVersion        ? kFastRaiseSeconds
                          : IsFillingVersion ? kFillingRaiseSeconds
                                             : kPlainRaiseSeconds;
    const float height = kStoreyHeight * static_cast<float>(completed);
    if (Camera) TweenLocalY(Camera->transform(), height + kCameraAbove, seconds);
    if (StartPosition)
        TweenLocalY(StartPosition, IsFillingVersion ? height : height + kPlainLaunchAbove, seconds);
    RaiseBy(TargetPosition, {0, kStoreyHeight, 0});
}

void CubeShooterManager::AddStar() {
    starsInTheAir_ = std::max(starsInTheAir_ - 1, 0);
    if (R::get) R::get->OnMoneyChanged.Invoke();
    if (R::get && SoundManager::get) SoundManager::get->PlayUnlockedStarSound();
    ShowNewSkinPopup = true;
}

void CubeShooterManager::TryToShowNewSkin() {
    const R& root = *R::get;
    const std::optional<int> skin =
        ShooterSkinOffer(_starsAtBeginning, ShownBank(), root.settings->unlockSkinEveryXStars,
                         std::ssize(root.settings->skins));
    if (!skin) return;
    _starsAtBeginning = ShownBank();
    OnNewSkinUnlocked.Invoke(*skin);
}

void CubeShooterManager::OnSkinChanged() {
    if (_currentPattern) _currentPattern->OnSkinChanged(true);
    if (_nextPattern) _nextPattern->OnSkinChanged(false);
    OnSkinChangedEvent.Invoke();
}

void CubeShooterManager::LeaveScene() {
    const R& root = *R::get;
    if (IsUnlocked(1) && root.playerType)
        root.playerType->ShowInterstitial(nullptr, false, kLeaveInterstitial);
    SceneManager::LoadScene(scenes::kMapMenu);
}

}  // namespace game
