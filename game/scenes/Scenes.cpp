#include "game/scenes/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/modes/SagaMapEvent.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/RemoteConfigLoader.h"
#include "game/root/SceneNames.h"

namespace game {
namespace {

void ResetRunState() {
    R::restartLevel = R::CanSelectSkinWithoutRV = false;
    R::restartLevelSL = {};
    R::restartLevelSwipe = 0;
    ReloadSceneSettings::Reset();
    RemoteConfigLoader::Use({});
    Localization::Dispose();
    SagaMapEvent::HasEventBeenUsedOnce = false;
    SagaMapEventManager::CurrentSagaMapEvent.reset();
}

}  // namespace

std::shared_ptr<GameSettings> PrepareRun(const LaunchOptions& options) {
    ResetRunState();
    const auto settings = Resources::Load<GameSettings>(GameSettings::kAssetPath);
    if (!settings) return nullptr;
    // In the order of their build indexes.
    SceneManager::Register(scenes::kBoot, [=] { BuildBootScene(settings, options); });
    SceneManager::Register(scenes::kMain, [=] { BuildMainScene(settings); });
    SceneManager::Register(scenes::kMapMenu, [=] { BuildMapScene(settings); });
    return settings;
}

bool Launch(const LaunchOptions& options) {
    if (!PrepareRun(options)) return false;
    SceneManager::LoadScene(scenes::kBoot);
    return true;
}

}  // namespace game
