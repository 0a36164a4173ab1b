#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"
#include "game/boosters/Powerup.h"

namespace game {

class Cube;
class PowerupPanel;

/// The booster slots of a level and their stock: how boosters are earned, kept, aimed and used. In the
/// classic mode each slot holds one booster of any kind and keeps it from level to level; in the permanent
/// mode the slots are the bomb, the colour change and the extra moves, each with a stock.
class PowerupManager : public Component {
public:
    static constexpr char kReticleTweenId[] = "TweenLoopReticle";
    static constexpr char kBombHandShowedKey[] = "BombHandShowed";
    /// Of a classic slot's kind: "Powerup" and the slot.
    static std::string SlotKey(int slot) { return "Powerup" + std::to_string(slot); }
    /// Of a permanent slot's stock; null for a slot that has none.
    static const char* StockKey(int slot);
    /// Adds to the stored stock of a permanent slot, never below none, for a scene without the slots;
    /// returns the new stock.
    static int StoreStock(int slot, int value);

    /// A bomb or a colour change is being aimed.
    bool onTargeting = false;
    /// The slot of the booster being used.
    int currentPowerupID = 0;
    std::vector<Powerup> listPowerups;
    /// The permanent mode's stock by slot; empty in the classic mode.
    std::vector<int> listPowerupsAmount;
    int maxPowerupCount = 0;

    // Authored with the scene.
    Ref<SpriteRenderer> reticle;
    /// Inside the reticle.
    Ref<SpriteRenderer> reticleCenter;
    Prefab bombPrefab;
    /// Its first child is the paint, which takes the colour.
    Prefab colorPrefab;
    /// Where the bomb is thrown from, and the height that the paint falls from.
    Ref<Transform> throwHolder, dropHolder;
    Prefab bombFX;
    /// Its children 0, 2 and 3 take the colour, and child 1 the board's material of it.
    Prefab colorFX;
    AudioClipPtr throwSound, blastSound, dropSound, splashSound;
    int radiusBomb = 3;
    /// How long the bomb flies, as a factor of its speed.
    float bombSpeed = 25;
    int radiusColor = 3;
    /// The end of each kind's description key, after "Powerup.".
    std::map<PowerupType, std::string> dicoPowerupDescs;

    /// A release may fire the booster being aimed.
    bool okButtonUp = false;
    /// The pointer is over the board.
    bool targetOk = false;
    Vec3 hitPosition{0};

    /// Builds the slots from what is stored, for the level being played.
    virtual void Init();
    /// Permanent mode: adds `value` to the stock of slot `ID`, negative to spend, never below none; the panel
    /// shows it after `delay` seconds.
    void AddPowerup(int ID, int value, float delay);
    void UseCurrentPowerup();

    /// Returns the slot that got the booster.
    virtual int AddNewPower(float delay);
    void AnimNewPower(int i);
    /// Gives every classic colour change a colour that the live board has.
    virtual void CheckPowerupCompatibility();

    void ClickOnPower(int powerID);
    void ClickBomb(int powerID);
    void ClickColor(int powerID);
    void ClickMovesUp(int powerID);
    /// From the colour chooser: the colour of the booster being used, which is then aimed.
    void ChooseColor(const std::string& color, int cubeType);
    /// Leaves aiming and keeps the booster.
    void CancelCurrentPowerup();
    /// The ends of the flights: every cube nearer to `at` than the radius is blown away, or repainted.
    void BombExplosion(Vec3 at);
    /// `used` is the booster as it was when dropped: its slot may hold another by now.
    void ColorExplosion(const Powerup& used, Vec3 at);

    bool IsPermanent() const;
    /// The panel of the HUD when its buttons have been made, else null.
    PowerupPanel* BuiltPanel() const;
    /// The six hexadecimal digits of a board colour, as the live board shows it.
    std::string ColorHex(int cubeType) const;

protected:
    void Update() override;

private:
    /// Whether slot `slot` holds a booster of that kind; the slot is the current one from then on.
    bool TakeSlot(int slot, PowerupType type);
    void StartAiming(int radius, Color color);
    void HideReticle();
    void AimAtPointer();
    void Fire();
    Sequence ArmRelease();
    /// Spends the booster as it leaves the finger; returns where it lands, at the cubes' height.
    Vec3 LetGo(const AudioClipPtr& sound);
    Sequence BombThrow();
    Sequence ColorDrop(Powerup used);

    /// From the first level with boosters on, until it has been given, a classic grant is the first bomb.
    bool IsFirstBombDue() const;
    /// A colour of a cube still on the board, or none.
    std::optional<int> DrawBoardColor() const;
    /// How far the aim's ray reaches from the camera.
    float AimReach() const;

    SequenceHandle timerButtonUpCO;
};

}  // namespace game
