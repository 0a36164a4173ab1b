#include "engine/ui/Canvas.h"
#include "game/root/SaveProblemNotice.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

/// Over every screen and popup, the services' privacy panel and ads among them: what it says concerns all
/// that the player does there.
constexpr int kAboveEveryPopup = 40000;

/// A card that says `title` and `body`, with an Ok button named `ok`; hidden until it is needed.
GameObject* AddNotice(Transform* canvas, const std::string& name, const std::string& title,
                      const std::string& body, const std::string& ok, Action onOk) {
    RectTransform* screen = AddDimmedScreen(canvas, name);
    RectTransform* card = AddElement(screen, "Card", {0, 60}, {860, 900});
    AddCaption(AddCardWithTitle(card, theme::kOrange), title, 64);
    AddCaption(AddElement(card, "Body", {0, 20}, {740, 420}), body, 48, theme::kInk)->wrap = true;
    AddRaisedButton(AddElement(card, ok, {0, -320}, {660, 170}), theme::kGreen, "", "Generic.Ok",
                    std::move(onOk));
    return screen->gameObject();
}

}  // namespace

void AddSaveProblemNotice() {
    if (FindObjectOfType<SaveProblemNotice>()) return;
    Canvas* canvas = Canvas::Create("SaveProblemCanvas", kAboveEveryPopup);
    canvas->gameObject()->DontDestroyOnLoad();
    auto* notice = canvas->gameObject()->AddComponent<SaveProblemNotice>();
    notice->screen = AddNotice(canvas->transform(), "SaveProblem", "SaveProblem.Title", "SaveProblem.Body",
                               "SaveProblemOk", Calls(notice, &SaveProblemNotice::Hide));
    notice->damagedScreen =
        AddNotice(canvas->transform(), "StoreDamaged", "StoreDamaged.Title", "StoreDamaged.Body",
                  "StoreDamagedOk", Calls(notice, &SaveProblemNotice::HideDamaged));
}

}  // namespace game
