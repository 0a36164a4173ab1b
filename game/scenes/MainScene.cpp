/*
 * Assembles the scene of `Mode::SORT` in code. The level manager with its materials and
 * backgrounds comes first, then the canvas with its panels, and last the root, which is handed the
 * objects made before it. The order of calls matters, because later builders read what earlier
 * ones produced, and because panels added later are drawn over earlier ones.
 */
#include "engine/ui/Canvas.h"
#include "game/board/LevelManager.h"
#include "game/meta/LivesManager.h"
#include "game/scenes/BoardPalettes.h"
#include "game/scenes/BoosterProps.h"
#include "game/scenes/Hud.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/PlayStage.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"

namespace game {
namespace {

// Top and bottom colour of each zone's backdrop; the position here becomes the index in
// `backgrounds`.
constexpr std::pair<std::uint32_t, std::uint32_t> kZoneBackgrounds[] = {
    {0x6F7BF7, 0x8FD8F5}, {0x1FA7B8, 0xA5EBC8}, {0xEE6F92, 0xFFD0A1},
    {0x7B5CE0, 0xF0B3E8}, {0x3577D6, 0xB7E4FF},
};
constexpr Color kBossTop = Color::Rgb(0x241744), kBossBottom = Color::Rgb(0x9A2F66);
constexpr Color kStarTop = Color::Rgb(0xF5853B), kStarBottom = Color::Rgb(0xFFDF8A);

LevelManager* AddLevelManager(const GameSettings& settings) {
    auto* manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    // The settings must hold a group under `kControlGroup`, as the result of `Find` is
    // dereferenced at once.
    manager->superLevelsData = settings.levelsSettings.Find(GameSettings::kControlGroup)->superLevelsData;
    for (const Palette& palette : kZonePalettes) manager->listZoneColors.push_back(MakeZone(palette));
    // The boss palette gives materials only; the colours of its zone are dropped.
    manager->listBossMats = MakeZone(kBossPalette).listMats;

    manager->bossBackgroundMat = Material::Gradient(kBossTop, kBossBottom);
    manager->starBackgroundMat = Material::Gradient(kStarTop, kStarBottom);
    manager->bossBackground = DriftingBackground(kBossTop, kBossBottom, "Sprites/sparkle");
    manager->starBackground = DriftingBackground(kStarTop, kStarBottom, "Sprites/sparkle");
    for (const auto& [top, bottom] : kZoneBackgrounds) {
        manager->backgrounds.push_back(
            DriftingBackground(Color::Rgb(top), Color::Rgb(bottom), "Sprites/chip"));
    }
    return manager;
}

}  // namespace

void BuildMainScene(const std::shared_ptr<GameSettings>& settings) {
    AddCameraAndLight();
    const LevelManager* levels = AddLevelManager(*settings);
    AddController();
    PowerupManager* powerups = AddPowerupManager();
    // `front()` needs at least one entry in `zoningMats`.
    MeshRenderer* background = AddBackgroundPlane(settings->zoningMats.front());
    GameObject* confetti = AddConfetti(MakeZone(kZonePalettes[0]).listColors);

    // From back to front.
    UIManager& ui = *Canvas::Create("Canvas")->gameObject()->AddComponent<UIManager>();
    AddStartPanel(ui);
    AddInGamePanel(ui);
    AddCombo(ui);
    AddBoosterPanel(ui, *levels);
    AddSettingsDrawer(ui);
    AddWinScreen(ui);
    AddGameOverScreen(ui);
    AddCounters(ui);
    AddLives(ui);
    AddOlderMapMenu(ui);
    AddPopups(ui);
    AddSkinPopups(ui);
    // `inGameToBank` is dereferenced here, so the panels have to be in place before this call.
    AddRewardAnimator(ui.transform(), ui.inGameToBank->transform()->AsRect());
    GameObject::Create("LivesManager")->AddComponent<LivesManager>();
    AddChestRoomModule();

    // Comes last, so that the objects set on the root below exist already.
    R* root = AddRoot(Mode::SORT, settings);
    root->powerupManager = powerups;
    root->backgroundPlane = background;
    root->fxWin = confetti;
}

}  // namespace game
