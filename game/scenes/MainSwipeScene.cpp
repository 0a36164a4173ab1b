/*
 * Assembles the scene of `Mode::SWIPE`. It reads the mission list first, because both the level
 * manager and, at the end, the root take values from it. A single zone made from one palette
 * supplies the cube materials, the colours of the in-game panel and the confetti. The canvas is
 * then filled from back to front, and the root receives the powerups, background and confetti made
 * earlier.
 */
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/modes/LevelManagerSwipe.h"
#include "game/scenes/BoosterProps.h"
#include "game/scenes/Hud.h"
#include "game/scenes/HudSwipe.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/PlayStage.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"

namespace game {
namespace {

/// The colours of the four sides, by `CubeType`.
constexpr Palette kSwipePalette = {0xFF5672, 0x3584FF, 0xFFCB2E, 0x2FD49A};
constexpr Color kBackgroundTop = Color::Rgb(0x3B2C85), kBackgroundBottom = Color::Rgb(0x3FB6C9);
/// For a boss level played as a mission.
constexpr Color kBossTop = Color::Rgb(0x241744), kBossBottom = Color::Rgb(0x9A2F66);

/// The missions in their order; those that do not load are left out, with the reason logged.
std::vector<SwipeTemplatePtr> LoadMissions(const SwipeMissionList& list) {
    // A mission that fails to load leaves no gap, so the ones after it move down: if the second of
    // three fails, the third gets index 1. An index here therefore need not match the one in
    // `list.levels`.
    std::vector<SwipeTemplatePtr> missions;
    for (const std::string& name : list.levels) {
        if (SwipeTemplatePtr mission = SwipeTemplate::Load(name)) missions.push_back(std::move(mission));
    }
    return missions;
}

LevelManagerSwipe* AddSwipeLevelManager(const ZoneColor& zone, const SwipeMissionList& list) {
    auto* manager = GameObject::Create("LevelManager")->AddComponent<LevelManagerSwipe>();
    manager->levels = LoadMissions(list);
    manager->levelMats = zone.listMats;
    // One zone and one background, unlike the sort scene, which fills both lists with several.
    manager->listZoneColors = {zone};
    manager->bossBackground = DriftingBackground(kBossTop, kBossBottom, "Sprites/sparkle");
    manager->backgrounds = {DriftingBackground(kBackgroundTop, kBackgroundBottom, "Sprites/chip")};
    return manager;
}

}  // namespace

void BuildMainSwipeScene(const std::shared_ptr<GameSettings>& settings) {
    const ZoneColor zone = MakeZone(kSwipePalette);
    const auto list = Resources::Load<SwipeMissionList>(SwipeTemplate::kListPath);
    // Without a list the scene is still built, with no missions and with the default shares of an
    // empty `SwipeMissionList`.
    const SwipeMissionList missions = list ? *list : SwipeMissionList{};
    AddCameraAndLight();
    const LevelManagerSwipe* levels = AddSwipeLevelManager(zone, missions);
    AddController();
    PowerupManager* powerups = AddPowerupManager();
    MeshRenderer* background = AddBackgroundPlane(Material::Gradient(kBackgroundTop, kBackgroundBottom));
    GameObject* confetti = AddConfetti(zone.listColors);

    // From back to front.
    auto& ui = *Canvas::Create("Canvas")->gameObject()->AddComponent<UIManagerSwipe>();
    AddSwipeStartPanel(ui);
    AddSwipeInGamePanel(ui, zone.listColors);
    AddCombo(ui);
    AddBoosterPanel(ui, *levels);
    AddSettingsDrawer(ui);
    AddSwipeWinScreen(ui);
    AddSwipeGameOverScreen(ui);
    AddCounters(ui);
    AddPopups(ui);
    AddSkinPopups(ui);
    ui.m_UnlockMissionPopUp = AddUnlockMissionPopup(ui.transform());
    // Dereferences `inGameToBank`, so it has to follow the panels that fill `ui`.
    AddRewardAnimator(ui.transform(), ui.inGameToBank->transform()->AsRect());

    R* root = AddRoot(Mode::SWIPE, settings);
    root->powerupManager = powerups;
    root->backgroundPlane = background;
    root->fxWin = confetti;
    // Both shares come from the mission list and not from `settings`.
    root->percentageOfGridToRespawn = missions.shares.percentageOfGridToRespawn;
    root->minPercentageOfGridFilled = missions.shares.minPercentageOfGridFilled;
}

}  // namespace game
