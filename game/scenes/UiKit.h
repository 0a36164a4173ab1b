#pragma once

#include "engine/ui/Widgets.h"
#include "game/root/VideoButton.h"
#include "game/scenes/Theme.h"

namespace game {

// The pieces that every screen is made of, in the game's style.

/// A click handler that calls an operation of `owner`.
template <class Owner>
Action Calls(Owner* owner, void (Owner::*operation)()) {
    return [target = Ref(owner), operation] {
        if (target) (target.get()->*operation)();
    };
}

/// A square picture from "Sprites/".
Image* AddIcon(Transform* parent, const std::string& sprite, Vec2 offset, float size, Color color = kWhite);
/// Fills the element with a rectangle with rounded corners.
Image* AddRounded(RectTransform* element, float radius, Color color);
/// A text that follows the language.
Text* AddCaption(RectTransform* element, const std::string& key, float fontSize, Color color = kWhite);
/// Sets a text off from the board or a backdrop.
Text* Outlined(Text* text);

/// A screen-filling layer that dims the game and keeps the pointer off it.
RectTransform* AddDimmedScreen(Transform* parent, std::string name);
/// A white card with a coloured title across its top, and a canvas group. Returns the title's element.
RectTransform* AddCardWithTitle(RectTransform* element, Color titleColor);

/// A raised button with an icon, a caption or both; its coloured face is the child "bg".
Button* AddRaisedButton(RectTransform* element, Color color, const std::string& icon,
                        const std::string& captionKey, Action onClick);
/// The same with the video icon, and a grey face for when there is no video.
VideoButton* AddVideoButton(RectTransform* element, Color color, const std::string& captionKey,
                            Action onClick);
/// The place for the caption of a raised button that has an icon.
RectTransform* AddCaptionArea(RectTransform* button);

}  // namespace game
