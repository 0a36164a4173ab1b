#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"
#include "game/Prelude.h"

namespace game {

/// The main menu's pages side by side. A drag follows the finger and, on release, turns at most one page.
class MainMenuScroll : public DragHandler {
public:
    Ref<RectTransform> scrollableContent;
    /// Moves the pages; this pager takes the drags in its place.
    Ref<ScrollRect> scrollView;
    /// The pages in order.
    std::vector<Ref<RectTransform>> listPanels;
    int currentID = 0;

    /// Sizes the pages to the main menu's page width.
    void Init();
    /// Slides to a page, as a tab does. A page out of range is ignored.
    void ScrollToScreen(int idDest);
    void ScrollToScreenInstant(int idDest);

    bool AcceptsDrag(Vec2 distance) const override;
    void OnBeginDrag() override;
    void OnDrag(Vec2 delta) override;
    void OnEndDrag() override;

private:
    bool IsPage(int id) const { return id >= 0 && id < std::ssize(listPanels); }
    float PositionOf(int id) const;
    void SlideTo(int id);
    void ReportPage(int id) const;

    /// How far the pointer has moved since the drag began, in screen pixels.
    float dragged_ = 0;
    Tween slide_;
};

}  // namespace game
