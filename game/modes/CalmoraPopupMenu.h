#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class Calmora3DElement;

/// The purchase popup of a locked element, beside its button: its picture, name and price. With too little
/// paint, a dock offers to play the next level instead.
class CalmoraPopupMenu : public Component {
public:
    Ref<Image> Img;
    Ref<Text> Title;
    Ref<Text> PriceText;
    /// The next level's number, on the dock.
    Ref<Text> Level;
    Ref<GameObject> LevelDock;

    void Show(Calmora3DElement* element);
    /// The element buttons come back.
    void Hide();
    /// The buy button.
    void OnButtonClicked();
    /// The play button of the dock.
    void OnPlayClicked();

    /// Where the popup may stand, around the middle of the screen, whatever element it is for.
    static constexpr float kMinX = -200, kMaxX = 250, kMinY = -500, kMaxY = 550;
    /// The card keeps this far from the screen's edges.
    static constexpr float kEdgeMargin = 30;

private:
    void PlaceBeside(Vec2 at);

    Ref<Calmora3DElement> _currentElement;
};

}  // namespace game
