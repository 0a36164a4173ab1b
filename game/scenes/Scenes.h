#pragma once

#include "game/root/GameSettings.h"

namespace game {

struct LaunchOptions {
    /// Has a debug build, too, take its configuration from the services instead of the debug asset.
    bool forceRemoteConfig = false;
};

/// Begins a run: forgets what an earlier one left in memory, loads the settings asset and registers the
/// scenes, without loading one. Null, with the reason logged, when the settings are unusable.
std::shared_ptr<GameSettings> PrepareRun(const LaunchOptions& options = {});

/// `PrepareRun`, then the boot scene. It needs a runtime, a platform and a services session.
bool Launch(const LaunchOptions& options = {});

void BuildBootScene(const std::shared_ptr<GameSettings>& settings, const LaunchOptions& options);
/// Kept across scenes: tells the player when progress stops being saved.
void AddSaveProblemNotice();
void BuildMainScene(const std::shared_ptr<GameSettings>& settings);
void BuildMapScene(const std::shared_ptr<GameSettings>& settings);
void BuildMainSwipeScene(const std::shared_ptr<GameSettings>& settings);
struct CubeShooterData;
/// `patterns` is read the first time the scene is built, once for the run.
void BuildCubeShooterScene(const std::shared_ptr<GameSettings>& settings,
                           const std::shared_ptr<CubeShooterData>& patterns);

}  // namespace game
