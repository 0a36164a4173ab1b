#pragma once

#include <vector>

#include "engine/core/RunState.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Prelude.h"

namespace game {

class Calmora3DElement;
class CalmoraElementButton;
class CalmoraPopupMenu;
class CalmoraSelectionMenu;
class CalmoraTutorialPopup;

/// The paint screen of the main menu. Over the decoration scene, a button stands on each element on offer;
/// a locked one opens the purchase popup, an unlocked one the colour choice.
class CalmoraScreen : public Component {
public:
    /// An element was bought.
    static inline Event<> OnElementUnlock;
    static inline const RunState::Reset runScoped_ = RunState::Keep(OnElementUnlock);

    /// Makes a `CalmoraElementButton`.
    Prefab ElementButtonPrefab;
    Ref<CalmoraPopupMenu> PopupMenu;
    Ref<CalmoraSelectionMenu> SelectionMenu;
    /// Holds the element buttons; it covers the screen, as the scene's camera sees it.
    Ref<CanvasGroup> ElementsGroup;
    /// Played on an element when it takes a colour.
    Ref<GameObject> FX;
    Ref<CalmoraTutorialPopup> TutorialPopup;

    /// The main menu's, if the scene has one.
    static CalmoraScreen* OfTheMenu();

    /// Puts a button on every element and shows the elements as stored. The main menu calls it while the
    /// mode is on.
    virtual void Init();
    void Show();
    void Hide();
    void OpenUnlockScreen(Calmora3DElement* element);
    void OpenSelectScreen(Calmora3DElement* element, bool forceSelection);
    /// Shows the element bought (stored by the buyer with its paint), offers the elements that this brings
    /// on, and asks for its colour.
    void Unlock(Calmora3DElement* element);
    /// The element takes its stored colour, with a burst on its button.
    void OnSelection(Calmora3DElement* element);
    void SetGroupAlpha(bool enable);
    void OnBGClicked();
    void OnPlayClicked();

    const std::vector<Ref<CalmoraElementButton>>& buttons() const { return buttons_; }

private:
    /// Where each element stands on the screen, as the reference camera sees it.
    void PlaceButtons();

    std::vector<Ref<CalmoraElementButton>> buttons_;
};

}  // namespace game
