/*
 * Wakes a scene's root: finds the managers, loads the player's progress and, in the sort and swipe
 * modes, sets up the board, the camera and the screens. Awake runs in a fixed order, since the
 * board set-up and the music switch at its end use what was found and read before them.
 * ResetCamera places the camera from the live board's size and runs again whenever the screen is
 * resized. CheckIfBossID stands apart and answers from the level settings alone.
 */
#include "game/root/R.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/board/Controller.h"
#include "game/board/Level.h"
#include "game/board/LevelManager.h"
#include "game/board/LevelPacksManager.h"
#include "game/boosters/PowerupManager.h"
#include "game/root/GameBalancer.h"
#include "game/root/HapticManager.h"
#include "game/root/PlayerTypeTracker.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SoundManager.h"
#include "game/screens/MainMenu.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

constexpr int kTweenCapacity = 500;
constexpr int kTweenSequenceCapacity = 200;
constexpr int kDeviceFrameRate = 30;
constexpr int kEditorFrameRate = 60;
/// Boards more than this many times as tall as wide are fitted by their height too.
constexpr float kTallBoardRatio = 1.75f;

Camera* FindMainCamera() {
    const GameObject* named = GameObject::Find("Main Camera");
    return named ? named->GetComponent<Camera>() : Camera::main();
}

}  // namespace

void R::Awake() {
    if (mode != Mode::CUBESHOOTER) {
        Tweens::KillAll();
        Tweens::SetCapacity(kTweenCapacity, kTweenSequenceCapacity);
    }
    // A root that is already registered keeps its place; this one then wakes without becoming
    // `get`.
    if (!get) get = this;
    Time::targetFrameRate = Platform::Current().isEditor ? kEditorFrameRate : kDeviceFrameRate;

    gameBalancer = FindObjectOfType<GameBalancer>();
    playerType = FindObjectOfType<PlayerTypeTracker>();
    mainCamera = FindMainCamera();
    ui = FindObjectOfType<UIManager>();
    controls = FindObjectOfType<Controller>();
    if (auto* haptics = gameObject()->GetComponent<HapticManager>()) haptics->Init();
    // Must come before the end of Awake, where hasMusic decides whether the sound manager is
    // turned on or off.
    ReadProgress();

    if (mode != Mode::CUBESHOOTER && RemoteConfigLoader::LevelPack.IsEnabled) levelPacksManager->Init();
    if (mode == Mode::SORT || mode == Mode::SWIPE) {
        InitPlayScene();
    } else {
        if (mode == Mode::MAP) mainMenu->Init();
        // Outside the sort and swipe modes the count is saved at each change. Those two save it
        // only when a board is won or the level is lost.
        OnCubeCollectedChanged.Add([this] { SaveCubeCollectedPref(); });
    }

    soundManager = SoundManager::get;
    hasMusic ? soundManager->TurnOn() : soundManager->TurnOff();
}

void R::InitPlayScene() {
    levelManager = FindObjectOfType<LevelManager>();
    RemoteConfigLoader::LevelPack.IsEnabled ? levelManager->InitForPacks() : levelManager->Init();
    // Without a board the set-up stops here: the camera, the controls, the boosters and the
    // screens are left uninitialised, while Awake still goes on to the sound.
    if (!levelManager->level) {
        ui->gameObject()->SetActive(false);
        return Log::Error("This level has no board that can be played; check the level assets");
    }

    ResetCamera();
    // Added only once a level is known to exist, because ResetCamera reads the level's size
    // without a check.
    Screen::resized.Add(this, [this] { ResetCamera(); });
    controls->Init();
    powerupManager->Init();
    ui->Init(mode);
    // The flag is static and outlives a scene, so each board that is set up starts with it off.
    CanSelectSkinWithoutRV = false;
}

// Scales the authored position for a board 8 wide. A board 8 wide and 10 tall gives 8 * 0.125 = 1.
// One 8 wide and 16 tall passes the ratio test, as 16 / 1.75 is about 9.1, and gives 1 + 8 / 20 =
// 1.4.
void R::ResetCamera() {
    const auto width = static_cast<float>(levelManager->level->gridWidth);
    const auto height = static_cast<float>(levelManager->level->gridHeight);
    float factor = width * 0.125f;
    if (height / kTallBoardRatio > width) {
        Log::Info("Resize height camera");
        factor += (height - width) / 20;
    }
    // A screen with a smaller aspect than the phone's pushes the camera out in proportion: half
    // the aspect doubles the factor.
    if (Screen::aspect() < Screen::kPhoneAspect) factor *= Screen::kPhoneAspect / Screen::aspect();
    mainCamera->transform()->SetPosition(cameraPositionFor8 * factor);
}

bool R::CheckIfBossID(int ID) const {
    const auto& group = RemoteConfigLoader::DifficultySettingsConfig;
    const LevelsSettings* levels = group.IsEnabled ? settings->levelsSettings.Find(group.levels) : nullptr;
    // Used both when the remote record is off and when it names a set that the settings lack. The
    // settings must therefore hold at least one set.
    if (!levels) levels = &settings->levelsSettings.begin()->second;
    return IsBossLevel(levels->superLevelsData, ID, settings->bigLevelsEveryXLevels);
}

}  // namespace game
