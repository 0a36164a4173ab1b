/*
 * Sets up the first scene: a logo, title and spinner to look at, and one object that carries the
 * start-up work. The remote configuration, the loading screen and the preload are components of
 * that object, and the launch options and settings reach them through their fields.
 */
#include "engine/assets/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "game/root/Preload.h"
#include "game/root/Rotate.h"
#include "game/root/SceneNames.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"
#include "game/scenes/UiKit.h"
#ifdef HUESLIDE_CHEATS
#include "game/scenes/cheats/CheatPanel.h"
#endif

namespace game {

void BuildBootScene(const std::shared_ptr<GameSettings>& settings, const LaunchOptions& options) {
    AddCameraAndLight();
    AddBackgroundPlane(MenuBackground());
    Transform* canvas = Canvas::Create("Canvas")->transform();
    AddIcon(canvas, "logo", {0, 260}, 440);
    Outlined(AddText(AddElement(canvas, "Title", {0, -90}, {900, 220}), "Hue Slide", 160));
    // Below the privacy panel, which the first launch opens over the middle of the screen.
    AddIcon(canvas, "spinner", {0, -720}, 110)->gameObject()->AddComponent<Rotate>()->eulerAngles = {0, 0,
                                                                                                     -360};

    GameObject* startUp = GameObject::Create("Preload");
    // Added ahead of the loading screen and the preload on the same object.
    auto* config = startUp->AddComponent<RemoteConfigLoader>();
    config->m_ForceRemoteConfigInEditor = options.forceRemoteConfig;
    // Debug configuration is loaded only in a debug build or the editor; elsewhere the field keeps
    // its default.
    if (Platform::Current().isDebugBuild || Platform::Current().isEditor) {
        config->m_DebugConfigData = Resources::Load<DebugRemoteConfigData>("DebugRemoteConfig");
    }
    auto* loading = startUp->AddComponent<LoadingScreenManager>();
    // The loader gets its two destinations as scene indices, from the constants shared in
    // `scenes`.
    loading->mainSceneIndex = scenes::kMainIndex;
    loading->mapSceneIndex = scenes::kMapMenuIndex;
    loading->waitTime = 0.4f;
    loading->settings = settings;
    startUp->AddComponent<Preload>();
    AddSaveProblemNotice();
#ifdef HUESLIDE_CHEATS
    // Guarded by the same macro as the include above, so both must be switched together.
    AddCheatPanel();
#endif
}

}  // namespace game
