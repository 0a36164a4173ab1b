#pragma once

#include "engine/core/RunState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class SkinMenu;

/// One skin in a tab of the skin menu, in one of three looks: locked, with how far the bank has come;
/// earned, with the one button that puts it on; or chosen, with its mark.
class SkinItem : public Component {
public:
    /// Raised once a skin was chosen through a video in the mode that asks for one every time.
    static inline Event<> OnRVEverytimeTaken;
    static inline const RunState::Reset runScoped_ = RunState::Keep(OnRVEverytimeTaken);

    int ID = 0;
    Ref<RectTransform> rectTranform;
    Ref<Image> background;
    /// At most one of the three shows.
    Ref<GameObject> buttonSelect, buttonUnlock, buttonSelectWithRV;
    Ref<GameObject> iconSelected;
    Ref<GameObject> starBar;
    Ref<Image> starfill;
    Ref<Text> textStar;
    Ref<GameObject> lockedSkinsHolder;
    Color colorSelected, colorBase;
    /// The page that the item chooses skins on, and the text that names its skin.
    Ref<SkinMenu> menu;
    Ref<Text> textName;

    void Init(int _ID);
    void Lock();
    void SelectInstant();
    void DeselectInstant();
    void Deselect();
    virtual void OnClick() {}
    virtual void Select() {}
    virtual void HandleSelectButtonAppearance(bool enable);

    void OnUnlockClicked();
    void UnlockClickedDone(bool success);
    /// Chooses the skin whatever the video's outcome, and from then on every item offers a plain select.
    void OnRVEverytimeClicked();
    void RVEverytimeDone(bool success);
    void RVEverytimeTaken();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const CloneMap& clones) override;

    /// The chosen look without its animation; `Select` adds that.
    void ShowChosen();

private:
    SubscriptionId rvEverytimeSubscription_ = 0;
};

}  // namespace game
