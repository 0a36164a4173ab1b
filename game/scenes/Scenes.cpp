/*
 * Starts a run: clears the run state, loads the settings and registers a builder for each scene,
 * which the scene manager can call later. The builders hold shared pointers, so the settings live
 * as long as the registrations do.
 */
#include "game/scenes/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/SceneManager.h"
#include "game/modes/CubeShooterData.h"
#include "game/root/SceneNames.h"

namespace game {

std::shared_ptr<GameSettings> PrepareRun(const LaunchOptions& options) {
    // The reset comes first, so a failed load still leaves the old state cleared, but registers
    // nothing.
    RunState::ResetAll();
    const auto settings = Resources::Load<GameSettings>(GameSettings::kAssetPath);
    if (!settings) return nullptr;
    // In the order of their build indexes.
    SceneManager::Register(scenes::kBoot, [=] { BuildBootScene(settings, options); });
    SceneManager::Register(scenes::kMain, [=] { BuildMainScene(settings); });
    SceneManager::Register(scenes::kMapMenu, [=] { BuildMapScene(settings); });
    SceneManager::Register(scenes::kMainSwipe, [=] { BuildMainSwipeScene(settings); });
    // One object for the run, shared by each build of this scene.
    const auto patterns = std::make_shared<CubeShooterData>();
    SceneManager::Register(scenes::kCubeShooter, [=] { BuildCubeShooterScene(settings, patterns); });
    return settings;
}

bool Launch(const LaunchOptions& options) {
    if (!PrepareRun(options)) return false;
    SceneManager::LoadScene(scenes::kBoot);
    return true;
}

}  // namespace game
