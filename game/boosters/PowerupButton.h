#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/boosters/Powerup.h"

namespace game {

/// One booster slot of the panel: locked with the level that opens it, empty, holding a booster (and in
/// the permanent mode its stock), or offering one for a video. It reacts on the press, so that a booster
/// can be dragged from it onto the board.
class PowerupButton : public PointerHandler {
public:
    static constexpr char kHandTweenId[] = "HandAnimPowerup";
    static constexpr char kAmountPunchTweenId[] = "PowerUpButtonAmountPunchScale";

    // Authored with the panel's template.
    /// Trades the booster for a new random one, for a video.
    Ref<GameObject> m_RvRandomizeBooster;
    Ref<RectTransform> rect;
    Ref<GameObject> locked, unlocked;
    Ref<Text> textLocked;
    Ref<GameObject> buttonVideo;
    /// The gift that opens at a roll, and its burst.
    Ref<RectTransform> bonusCube;
    Ref<GameObject> bonusCubeFX;
    Ref<Image> icon;
    Ref<Image> handImage;
    Ref<Text> amountText;
    Ref<Image> buttonVideoIcon;
    /// The badge of the stock.
    Ref<RectTransform> amountIcon;
    /// By icon key: "Bomb", "MovesUp", "ColorRainbow" and "Color" with each colour's digits.
    std::map<std::string, Sprite> dicoIcons;
    /// Where the hand points to as it shows how a booster is dragged onto the board.
    Vec2 handTarget{422, 769};

    Vec3 bonusBaseScale{1};
    bool hasVideo = false;
    bool isLocked = false;
    int ID = 0;
    /// A roll is running.
    bool onAnim = false;
    /// The stock shown.
    int currentamount = 0;

    void Init(int _ID, int amount);
    void SetLocked(int levelUnlock);
    void SetUnlocked();
    void SetOnVideo();
    void HideVideo();
    void ActivateRandomizer(bool _HasVideo, PowerupType _powerUpType);
    void OnClick();
    void Clear();
    /// Shows a new booster arriving with a roll of random icons, and then the booster itself.
    void Roll(bool showHand);
    void ShowHand();
    void HideHand();
    void Shake();
    /// Counts the shown stock to `amount`.
    void UpdateAmount(int amount);
    void ChangeDisplayedAmount(int amount);
    /// Grants a booster for a video of that placement, when one is ready.
    void ClickButtonVideo(const std::string& _FromRV);
    void OnClickRandomizePowerUp();

    /// The picture under an icon key, or none.
    const Sprite* IconOf(const std::string& key) const;
    /// The key of the icon of this slot's booster; empty for none.
    std::string SlotIconKey() const;

    void OnPointerDown() override;

private:
    const Powerup& slot() const;
    Sequence AnimRoll(bool showHand);
    /// With `trade`, the slot's booster is spent for the one that a video watched to the end gives.
    Sequence AnimVideo(std::string placement, bool trade);
    /// Classic slots have no stock to run out of.
    bool HasStock() const;
    void ShowIcon(const std::string& key);

    float rollTimer_ = 0;
};

}  // namespace game
