/*
 * Builds the menu scene of `Mode::MAP` and the layout helpers its pages share. The menu lives on
 * one canvas and the popups on a second one above it. Screens sized for the play scenes' canvas
 * are put on a kit layer: its scale converts the units, and its component keeps its size in step
 * with the page. The builders fill one `MainMenu` in turn, and later ones read widgets that
 * earlier ones stored there.
 */
#include "game/scenes/MapScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/LivesManager.h"
#include "game/rules/MenuRules.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/PaintScene.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

/// The width the menu is laid out for; a page takes the screen's own width.
constexpr float kMenuCanvasWidth = 1125;
constexpr float kKitCanvasHeight = 1920;
// Menu units per kit unit: multiply to go from kit to menu, divide to go back.
constexpr float kKitScale = kMenuCanvasHeight / kKitCanvasHeight;

/// Keeps its element, drawn at the kit's scale, over its parent but for a margin at the bottom, as the
/// parent's width follows the screen.
class KitLayer : public Component {
public:
    float bottomMargin = 0;

protected:
    void Awake() override { Fit(); }
    // Fits again each frame, since the parent's size can change after `Awake` and nothing here
    // reports it.
    void LateUpdate() override { Fit(); }

private:
    void Fit() const {
        RectTransform* element = transform()->AsRect();
        const RectTransform* parent = element->parent() ? element->parent()->AsRect() : nullptr;
        if (!parent) return;
        const Vec2 size = parent->rect().size;
        // The local scale multiplies this size again, so dividing by it makes the drawn size equal
        // the parent's, less the margin.
        element->sizeDelta = Vec2(size.x, size.y - bottomMargin) / kKitScale;
    }
};

}  // namespace

RectTransform* AtKitScale(RectTransform* element) {
    element->localScale = Vec3(kKitScale, kKitScale, 1);
    return element;
}

RectTransform* AddKitLayer(RectTransform* page, float bottomMargin) {
    RectTransform* layer = AtKitScale(RectTransform::Create("KitLayer", page));
    // With all anchors in one point, `sizeDelta` is the full size; hanging from the top edge
    // leaves the margin free at the bottom.
    layer->anchorMin = layer->anchorMax = layer->pivot = {0.5f, 1};
    layer->gameObject()->AddComponent<KitLayer>()->bottomMargin = bottomMargin;
    return layer;
}

RectTransform* AddPageRibbon(RectTransform* layer, float top) {
    RectTransform* ribbon = AddElement(layer, "Title", {0, -top}, {720, 150}, anchor::kTop);
    AddImage(ribbon, {"Sprites/button", 56}, theme::kPurple);
    return AddElement(ribbon, "Caption", {0, 7}, {640, 110});
}

GridLayout* AddScrollingGrid(RectTransform* layer, std::string name, Vec2 topAndBottom, float margin,
                             int columns, RectTransform*& content) {
    const auto [top, bottom] = std::pair(topAndBottom.x, topAndBottom.y);
    RectTransform* viewport = AddLayer(layer, std::move(name));
    // The viewport shrinks by both gaps and shifts by half their difference. With 420 above and 30
    // below it is 450 shorter and sits 195 lower, which leaves exactly those gaps.
    viewport->sizeDelta = {0, -(top + bottom)};
    viewport->anchoredPosition = {0, (bottom - top) / 2};
    // Catches drags that begin between the cells.
    AddImage(viewport, {}, kClear)->raycastTarget = true;
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    content = RectTransform::Create("Content", viewport);
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    // The content spans the width but starts with no height; the caller gets it through `content`
    // to size it for its cells.
    content->sizeDelta = {0, 0};
    scroll->content = content;
    RectTransform* cells = AddLayer(content, "Grid")->Stretch({0, margin});
    auto* grid = cells->gameObject()->AddComponent<GridLayout>();
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->childAlignment = {0.5f, 1};
    return grid;
}

void BuildMapScene(const std::shared_ptr<GameSettings>& settings) {
    AddCameraAndLight();
    AddBackgroundPlane(MenuBackground());
    GameObject::Create("LivesManager")->AddComponent<LivesManager>();

    Canvas* canvas = Canvas::Create("Canvas");
    canvas->referenceResolution = {kMenuCanvasWidth, kMenuCanvasHeight};
    // Fixes the canvas height, so its width varies with the shape of the screen.
    canvas->match = Canvas::Match::Height;
    auto* menu = canvas->gameObject()->AddComponent<MainMenu>();
    // From back to front.
    AddPaintBackdrop(canvas->transform());
    AddMenuPages(*menu, canvas->transform());
    AddTopBar(*menu, canvas->transform());
    AddTabBar(*menu, canvas->transform());
    // Needs the tabs that `AddTabBar` puts into the menu, so it cannot move above that call.
    AddPaintTimerTab(*menu->tabBar->listButtonTabs.front());
    AddPaintMode(*menu, *canvas);

    Canvas* over = Canvas::Create("PopupCanvas", 1);
    // Finds the star's target by name under the currency menu, so the child must keep the name
    // "AnchorTweenStar" and the top bar must be built first.
    AddRewardAnimator(over->transform(), menu->menuCurrency->transform()->Find("AnchorTweenStar")->AsRect());
    AddMenuPopups(*menu, over->transform());

    AddChestRoomModule();
    AddRoot(Mode::MAP, settings)->mainMenu = menu;
}

}  // namespace game
