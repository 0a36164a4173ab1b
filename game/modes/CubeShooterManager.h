#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/modes/CubeShooterData.h"
#include "game/modes/CubeShooterDestination.h"
#include "game/rules/ShooterPace.h"

namespace game {

class CubeShooterElement;
class CubeShooterPatternHandler;

/// The cube shooter's scene: while a finger is down the cubes collected on the boards leave one by one
/// and fly into the blocks of the storey being filled; each full storey raises the tower by 5 units, and
/// storeys pay stars. Two variants, chosen by the remote configuration: one cube fills a block, or
/// `CubeNeededPerElement` do, thrown first and then flying to the nearest block that needs them.
class CubeShooterManager : public Component {
public:
    /// The cube count that fills the map button's gauge.
    static constexpr int CubeForEnding = 300;
    /// The colours of the cubes of the last level built in this run.
    static inline std::vector<Color> LastLevelColors;
    static inline const RunState::Reset runScoped_ = RunState::Keep(LastLevelColors);

    /// The scene's manager: the one found last, else the first among the loaded objects.
    static CubeShooterManager* Instance();
    /// Whether enough games have been played (`offset` more than the unlock level): games counted by the
    /// services in pack mode, levels finished otherwise.
    static bool IsUnlocked(int offset);
    static void SaveLastLevelColors(const std::vector<MaterialPtr>& mats);
    /// One star of a storey's or a block's pay has landed in the bank's counter; it was banked with its
    /// shot.
    static void StarLanded();
    /// Banked stars fly to the bank's counter from the reward animator's own place, or from the screen
    /// point `from`; the counter shows each as it lands.
    static void FlyStars(int stars, std::optional<Vec2> from);

    /// After each completed storey, once the next pattern is built.
    Event<> OnPatternChanged;
    /// 2 s after the last cube left.
    Event<> OnSpendingDone;
    /// With a cube skin's index, when the bank has passed its threshold during the visit.
    Event<int> OnNewSkinUnlocked;
    /// After the player put on a skin from the shooter's popup.
    Event<> OnSkinChangedEvent;

    // Authored with the scene.
    std::shared_ptr<CubeShooterData> Data;
    /// The shot cube; it has a `CubeShooterElement`.
    Prefab CubeElement;
    /// One block; it has a `CubeShooterDestination`.
    Prefab CubeDestination;
    /// The frame that stands round each storey.
    Prefab StoreyFrame;
    /// The launch point, which holds the idle cubes.
    Ref<Transform> StartPosition;
    /// Where the storey being filled stands; it rises 5 units per storey.
    Ref<Transform> TargetPosition;
    Ref<engine::Camera> Camera;
    /// The launch pad, pumped at each shot.
    Ref<Animator> Launcher;
    int PooledCube = 25;
    /// The longest gap between two shots, set from the cubes brought.
    float TimeBetweenCube = 0.2f;
    float TimeForFirstCube = 2;
    /// Corners of the box the filling variant throws cubes into, about `TargetPosition`.
    Vec3 MinTarget{0};
    Vec3 MaxTarget{0};
    int CubeNeededPerElement = 20;
    Ref<ParticleSystem> PatternDoneFX;
    /// The solid look of each colour.
    std::vector<MaterialPtr> DefaultColors;

    bool IsFillingVersion = false;
    /// A star has landed since the last skin check.
    bool ShowNewSkinPopup = false;
    std::vector<int> PossibleColorIndexes;
    /// 500 cubes or more: quicker shots and flights.
    bool FastVersion = false;

    /// Shows the storey that a shot completed as done: the tower rises and the storey above becomes the
    /// one being filled. Its completion was stored with the shot.
    void OnPatternFilled();
    /// A star icon landed.
    void AddStar();
    bool IsCurrentPattern(const CubeShooterPatternHandler* handler) const;
    void TryToShowNewSkin();
    /// The player put on another skin: the blocks to come and the shot cubes take it.
    void OnSkinChanged();
    void LeaveScene();
    void PoolBack(CubeShooterElement* element);
    /// A thrown cube goes on to its block.
    void CubeMovementDone(CubeShooterElement* element);
    /// A shot cube reached its block: the block shows what the shot stored.
    void CubeLanded(CubeShooterElement* element);
    /// The bank as its counter shows it: without the stars that are banked but still in the air.
    int ShownBank() const;
    /// 5 units per completed storey.
    float GetCurrentHeight() const;
    /// Shot cubes waiting on the launcher.
    std::size_t IdleCubes() const { return _cubes.size(); }
    CubeShooterPatternHandler* currentPattern() const { return _currentPattern; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Wake();
    void SetupPossibleColors();
    void Shoot();
    /// Stores all that one shot into `block` changes, as one: the cube spent, the block's fill, the stars
    /// of a block it fills and the storey it completes.
    ShotLanding StoreShot(CubeShooterDestination& block, int colorID);
    /// Stores the full current storey as completed and the pattern above the next one; returns the stars it
    /// paid.
    int StoreStorey();
    /// Banks stars that are shown when they land.
    int Bank(int stars);
    CubeShooterPatternHandler* AddStorey(const char* name, float raise);
    void PayStorey(int stars);
    void RaiseTower(int completed);

    ShotClock _nextCubeTimer;
    float _leaveTimer = 0;
    std::deque<Ref<CubeShooterElement>> _cubes;
    Ref<CubeShooterPatternHandler> _currentPattern, _previousPattern, _nextPattern, _bottomPattern,
        _toDeletePattern;
    int _starsAtBeginning = 0;
    /// Banked, and not yet landed in the counter.
    int starsInTheAir_ = 0;
    /// Without two patterns there is no tower to build.
    bool playable_ = false;

    /// A `Ref`, which lapses with its scene.
    static inline Ref<CubeShooterManager> _instance;
};

}  // namespace game
