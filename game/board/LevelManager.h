#pragma once

#include "game/board/Level.h"
#include "game/rules/MoveBudget.h"
#include "game/rules/SuperLevel.h"

namespace game {

/// The looks of one colour zone, each list by `CubeType`.
struct ZoneColor {
    std::vector<Color> listColors;
    std::vector<Color> listSecondaryColors;
    std::vector<MaterialPtr> listMats;
    std::vector<MaterialPtr> listMatsFX;
};

/// Assembles the super level being played, brings in its boards one after another and keeps its move count.
class LevelManager : public Component, public MoveBudget {
public:
    // Authored with the scene.
    std::vector<ZoneColor> listZoneColors;
    int levelsPerZone = 5;
    /// The settings refresh the entries, but the length of this list is how many levels are designed.
    std::vector<SuperLevelData> superLevelsData;
    /// In the authoring tool only.
    bool usingDebugLevels = false;
    std::vector<SuperLevelData> superLevelsDataDebug;
    /// Shared with `ReloadSceneSettings`, which uses the pools up over the run.
    std::shared_ptr<std::vector<LevelsPoolString>> levelsPoolString =
        std::make_shared<std::vector<LevelsPoolString>>();
    LevelsPoolString bigLevelsPoolString;
    std::vector<MaterialPtr> listBossMats;
    MaterialPtr bossBackgroundMat, starBackgroundMat;
    std::vector<Prefab> backgrounds;
    Prefab bossBackground, starBackground;

    /// The live board; unset after `Init` only when no board at all could be loaded.
    Ref<Level> level;
    SuperLevel currentSuperLevel;
    /// How many levels were finished when this one began.
    int currentSuperLevelID = 0;
    /// Which board of the super level is live.
    int currentLevelID = 0;
    std::string currentPackID;
    int currentZoneID = 0;
    /// A board was placed under the manager by hand, and is all there is to play.
    bool fakeLastLevel = false;
    /// Over all boards of the super level.
    int moveCount = 0;
    float totalCombo = 0;
    float totalComboMax = 0;
    /// The colour of the cube collected last.
    int lastComboID = 0;
    /// The bank when the level began.
    int scoreAtLevelBeginning = 0;

    virtual void Init();
    virtual void InitForPacks();

    int MovesLeft() const { return std::max(nbMaxMoves - moveCount, 0); }
    bool IsLastLevel() const {
        return fakeLastLevel || std::ssize(currentSuperLevel.listLevels) == currentLevelID + 1;
    }
    void SetNextLevel() { StartSequence(AnimNextLevel()); }
    bool CheckIfBossID(int ID) const;

    Color GetZoneColor(int colorID) const { return listZoneColors[currentZoneID].listColors[colorID]; }
    Color GetZoneSecondaryColor(int colorID) const {
        return listZoneColors[currentZoneID].listSecondaryColors[colorID];
    }
    MaterialPtr GetZoneFxMaterial(int matID) const { return listZoneColors[currentZoneID].listMatsFX[matID]; }

    // The HUD runs these as a level starts. True when the booster offer was opened.
    bool CheckForPackPurchasePopup();
    void CheckForIceTuto();
    void CheckForCountdownTuto();
    void CheckForBoosterTuto();

private:
    void RefreshLists();
    SuperLevel ChooseSuperLevel();
    SuperLevel DrawSuperLevel();
    bool CreateFirstBoard();
    void ApplyColorsAndMusic();
    const std::vector<MaterialPtr>& BoardMaterials() const;
    void StartFirstBoard();
    int ThreeStarMoves() const;
    MoveBudget SagaBudget() const;
    Sequence AnimNextLevel();
    bool IsTutoDue(const char* nameMarker, const std::string& firstBoard) const;
    bool IsMetInPack(const std::string& firstBoard) const;
};

}  // namespace game
