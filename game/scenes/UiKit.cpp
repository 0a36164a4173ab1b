/*
 * Assembles the common widgets out of plain elements, sprites and texts. Both kinds of raised
 * button lay down their coloured face first and then share one helper for icon, caption and click,
 * so the content is drawn over the face. Sizes and offsets are worked out from the element's
 * sizeDelta, so an element needs its final size before it is passed in. Captions start blank and
 * get their words from a Translator that holds the key.
 */
#include "game/scenes/UiKit.h"

#include "engine/ui/CanvasGroup.h"
#include "game/root/Translator.h"

namespace game {
namespace {

constexpr float kButtonFontSize = 62;
/// The button picture has a lip along its bottom; its content sits this much above the middle.
constexpr float kLipOffset = 7;

GameObject* AddFace(RectTransform* button, std::string name, Color color) {
    return AddImage(AddLayer(button, std::move(name)), {"Sprites/button", 56}, color)->gameObject();
}

Button* AddContent(RectTransform* element, const std::string& icon, const std::string& captionKey,
                   Action onClick) {
    const Vec2 size = element->sizeDelta;
    // On a 640 by 160 button the icon is 89.6 wide and centred at (160 - 640) / 2 * 0.9 = -216, so
    // it covers -261 to -171, inside the left edge at -320.
    if (!icon.empty()) AddIcon(element, icon, {(size.y - size.x) / 2 * 0.9f, kLipOffset}, size.y * 0.56f);
    if (!captionKey.empty()) {
        RectTransform* area = icon.empty() ? AddElement(element, "Caption", {0, kLipOffset}, size - 50.0f)
                                           : AddCaptionArea(element);
        AddCaption(area, captionKey, kButtonFontSize);
    }
    return AddButton(element, nullptr, std::move(onClick));
}

}  // namespace

Image* AddIcon(Transform* parent, const std::string& sprite, Vec2 offset, float size, Color color) {
    return AddImage(AddElement(parent, sprite, offset, Vec2(size)), {"Sprites/" + sprite}, color);
}

Image* AddRounded(RectTransform* element, float radius, Color color) {
    return AddImage(element, {"Sprites/rounded", radius}, color);
}

Text* AddCaption(RectTransform* element, const std::string& key, float fontSize, Color color) {
    Text* text = AddText(element, "", fontSize, color);
    // On enabling too, or a screen's first frame would be drawn before its texts are filled in.
    element->gameObject()->AddComponent<Translator>(key)->_onEnable = true;
    return text;
}

Text* Outlined(Text* text) {
    text->outlineColor = theme::kInk;
    return text;
}

RectTransform* AddDimmedScreen(Transform* parent, std::string name) {
    RectTransform* screen = AddLayer(parent, std::move(name));
    AddBlocker(screen, theme::kBackdrop);
    // Starts hidden. A popup that has to be awake before it is first shown must have its object
    // activated by its builder, as AddCubeShooterSkinPopup does.
    screen->gameObject()->SetActive(false);
    return screen;
}

RectTransform* AddCardWithTitle(RectTransform* element, Color titleColor) {
    AddRounded(element, 70, kWhite);
    element->gameObject()->AddComponent<CanvasGroup>();
    const Vec2 size(element->sizeDelta.x - 90, 160);
    RectTransform* banner = AddElement(element, "Banner", {0, -10}, size, anchor::kTop);
    AddFace(banner, "bg", titleColor);
    return AddElement(banner, "Title", {0, kLipOffset}, size - Vec2(70, 40));
}

RectTransform* AddCaptionArea(RectTransform* button) {
    const Vec2 size = button->sizeDelta;
    // On a 640 by 160 button this is 416 by 120, centred at 67, so it runs from -141 to 275 and
    // clears the icon, which ends at -171. Change these factors together with the icon's.
    return AddElement(button, "Caption", {size.y * 0.42f, kLipOffset}, size - Vec2(size.y * 1.4f, 40));
}

Button* AddRaisedButton(RectTransform* element, Color color, const std::string& icon,
                        const std::string& captionKey, Action onClick) {
    AddFace(element, "bg", color);
    return AddContent(element, icon, captionKey, std::move(onClick));
}

VideoButton* AddVideoButton(RectTransform* element, Color color, const std::string& captionKey,
                            Action onClick) {
    auto* video = element->gameObject()->AddComponent<VideoButton>();
    video->backgroundUnlocked = AddFace(element, "Unlocked", color);
    video->backgroundLocked = AddFace(element, "Locked", theme::kLocked);
    // The two faces cover the same area, so just one may be active; the button starts with the
    // coloured one.
    video->backgroundLocked->SetActive(false);
    // With an empty key no caption is made, and the caller can put a text of its own in
    // AddCaptionArea, as AddCubeSkinCard does.
    video->button = AddContent(element, "video", captionKey, std::move(onClick));
    return video;
}

}  // namespace game
