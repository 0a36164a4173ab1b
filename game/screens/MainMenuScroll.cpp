/*
 * Keeps the menu's pages in a row and moves between them by tab, by drag or at once. The current
 * page is an index into the panel list, turned into a scroll position from 0 to 1. One slide tween
 * at most is alive: every new slide, jump or drag kills the one before, so that two movers never
 * compete for the position.
 */
#include "game/screens/MainMenuScroll.h"

#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/root/AnalyticsHelper.h"
#include "game/root/R.h"
#include "game/rules/MenuRules.h"
#include "game/screens/MainMenu.h"
#include "game/screens/TabBar.h"
#include "sdk/Brindlecore.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr char kShopVideoPlacement[] = "RV_ShopCoins";

MainMenu* Menu() {
    return R::get ? R::get->mainMenu.get() : nullptr;
}

}  // namespace

void MainMenuScroll::Init() {
    const MainMenu* menu = Menu();
    // The width belongs to the main menu, so nothing can be laid out until the root holds one.
    if (!menu || !scrollableContent) return;
    const float width = menu->ratioWidth;
    scrollableContent->sizeDelta.x = width * static_cast<float>(listPanels.size());
    for (std::size_t i = 0; i < listPanels.size(); ++i) {
        RectTransform* page = listPanels[i];
        if (!page) continue;
        page->sizeDelta.x = width;
        page->anchoredPosition.x = width * static_cast<float>(i);
    }
}

// With five pages, page 2 lies at 2 / 4 = 0.5 and page 4 at 1. A single page gives 0 and avoids
// dividing by zero.
float MainMenuScroll::PositionOf(int id) const {
    const auto last = static_cast<float>(listPanels.size() - 1);
    return last > 0 ? static_cast<float>(id) / last : 0;
}

// Page 0 is the only one reported as showing a video button.
void MainMenuScroll::ReportPage(int id) const {
    if (id == 0) sdk::Brindlecore::OnRewardedVideoButtonShown(kShopVideoPlacement);
}

void MainMenuScroll::SlideTo(int id) {
    slide_.Kill();
    ScrollRect* view = scrollView;
    if (!view) return;
    slide_ =
        Tweens::To(
            view, [view] { return view->normalizedPosition(); },
            [view](float position) { view->SetNormalizedPosition(position); }, PositionOf(id), kSlideSeconds)
            .SetEase(Ease::OutCubic);
}

void MainMenuScroll::ScrollToScreen(int idDest) {
    if (!IsPage(idDest) || !scrollView) return;
    // Set before the tab bar is updated, so that the new page is already current by then.
    currentID = idDest;
    SlideTo(idDest);
    if (MainMenu* menu = Menu(); menu && menu->tabBar) menu->tabBar->UpdateStatus();
    ReportPage(idDest);
    AnalyticsHelper::ScrollMainMenu(idDest);
}

// Unlike the slide, this sends no analytics event.
void MainMenuScroll::ScrollToScreenInstant(int idDest) {
    if (!IsPage(idDest) || !scrollView) return;
    currentID = idDest;
    slide_.Kill();
    scrollView->SetNormalizedPosition(PositionOf(idDest));
    ReportPage(idDest);
    if (MainMenu* menu = Menu(); menu && menu->tabBar) menu->tabBar->UpdateStatusInstant();
}

// Equal distances count as sideways: (30, -30) is accepted, (20, 30) is not.
bool MainMenuScroll::AcceptsDrag(Vec2 distance) const {
    return std::abs(distance.x) >= std::abs(distance.y);
}

void MainMenuScroll::OnBeginDrag() {
    dragged_ = 0;
    slide_.Kill();
    if (scrollView) scrollView->OnBeginDrag();
}

void MainMenuScroll::OnDrag(Vec2 delta) {
    dragged_ += delta.x;
    if (scrollView) scrollView->OnDrag(delta);
}

void MainMenuScroll::OnEndDrag() {
    // The scroll view finishes its own drag before a slide takes over the position.
    if (scrollView) scrollView->OnEndDrag();
    // The drag is in screen pixels, and a page is as wide as the screen.
    const int page = PageAfterDrag(currentID, 0, dragged_, static_cast<float>(Screen::width()));
    // A drag beyond the first or the last page turns nothing; the pages only settle back.
    IsPage(page) ? ScrollToScreen(page) : SlideTo(currentID);
}

}  // namespace game
