/*
 * Builds common UI pieces by creating elements or adding components to them. Pictures and text
 * start out letting the pointer through, so the helpers that need presses switch `raycastTarget`
 * on.
 */
#include "engine/ui/Widgets.h"

namespace engine {

RectTransform* AddElement(Transform* parent, std::string name, Vec2 offset, Vec2 size, Vec2 at) {
    return RectTransform::Create(std::move(name), parent)->Place(at, offset, size);
}

RectTransform* AddLayer(Transform* parent, std::string name) {
    return RectTransform::Create(std::move(name), parent)->Stretch();
}

Image* AddImage(RectTransform* element, Sprite sprite, Color color) {
    auto* image = element->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Image* AddBlocker(RectTransform* element, Color color) {
    Image* image = AddImage(element, {}, color);
    // Has to follow AddImage, which switches it off.
    image->raycastTarget = true;
    return image;
}

Text* AddText(RectTransform* element, std::string text, float fontSize, Color color) {
    auto* label = element->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->bold = true;
    label->bestFit = true;
    return label;
}

Button* AddButton(RectTransform* element, const Object* owner, Action onClick) {
    // A Graphic that is already there is reused; otherwise a clear image is added, so that the
    // pointer has something to hit.
    Graphic* face = element->gameObject()->GetComponent<Graphic>();
    (face ? face : AddImage(element, {}, kClear))->raycastTarget = true;
    auto* button = element->gameObject()->AddComponent<Button>();
    button->onClick.Add(owner, std::move(onClick));
    return button;
}

}  // namespace engine
