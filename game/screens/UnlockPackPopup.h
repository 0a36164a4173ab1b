#pragma once

#include "game/root/FullscreenPopup.h"
#include "game/rules/LevelLists.h"

namespace game {

/// Offers a level pack for coins. With enough coins the confirm button unlocks the pack and then takes its
/// price; with too few it shakes and says so for a while, and nothing is stored.
class UnlockPackPopup : public FullscreenPopup {
public:
    /// The pack on offer.
    LevelPackData data;
    /// What the pack's button does once its pack is unlocked.
    Action onUnlocked;
    Ref<Text> notEnoughCurrencyText;
    /// Shaken when the coins fall short.
    Ref<RectTransform> okButton;

    /// "Unlock", the pack's name and its price on three lines, from the translations as they stand, with
    /// no spacing of its own. On the map, the coin counter shows while the popup is open.
    void Show(const LevelPackData& pack, Action whenUnlocked);
    using FullscreenPopup::Show;
    void Hide(bool anim) override;
    void OnClickOk();
    void Unlock();

    /// The popup's question for `pack`.
    static std::string Question(const LevelPackData& pack);

private:
    void SayNotEnough();
};

}  // namespace game
