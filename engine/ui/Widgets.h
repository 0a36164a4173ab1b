#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// Short-hands for the code that authors screens.

/// Points of a parent's rectangle to pin an element to.
namespace anchor {
inline const Vec2 kCenter{0.5f, 0.5f};
inline const Vec2 kTop{0.5f, 1};
inline const Vec2 kBottom{0.5f, 0};
inline const Vec2 kLeft{0, 0.5f};
inline const Vec2 kRight{1, 0.5f};
inline const Vec2 kTopLeft{0, 1};
inline const Vec2 kTopRight{1, 1};
}  // namespace anchor

RectTransform* AddElement(Transform* parent, std::string name, Vec2 offset, Vec2 size,
                          Vec2 at = anchor::kCenter);
/// An element that covers its parent.
RectTransform* AddLayer(Transform* parent, std::string name);

/// A picture that lets the pointer through.
Image* AddImage(RectTransform* element, Sprite sprite, Color color = kWhite);
/// A plain colour that keeps the pointer from whatever is behind it.
Image* AddBlocker(RectTransform* element, Color color);
/// Bold, and shrunk when it would not fit its element.
Text* AddText(RectTransform* element, std::string text, float fontSize, Color color = kWhite);
/// Makes the whole element, with or without a picture of its own, a button. `onClick` may capture `owner`.
Button* AddButton(RectTransform* element, const Object* owner, Action onClick);

}  // namespace engine
