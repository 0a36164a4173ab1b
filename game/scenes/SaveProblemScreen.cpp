#include "engine/ui/Canvas.h"
#include "game/root/SaveProblemNotice.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

/// Over every screen of the game, under the services' own.
constexpr int kAboveTheScreens = 20000;

}  // namespace

void AddSaveProblemNotice() {
    if (FindObjectOfType<SaveProblemNotice>()) return;
    Canvas* canvas = Canvas::Create("SaveProblemCanvas", kAboveTheScreens);
    canvas->gameObject()->DontDestroyOnLoad();
    auto* notice = canvas->gameObject()->AddComponent<SaveProblemNotice>();

    RectTransform* screen = AddDimmedScreen(canvas->transform(), "SaveProblem");
    notice->screen = screen->gameObject();
    RectTransform* card = AddElement(screen, "Card", {0, 60}, {860, 900});
    AddCaption(AddCardWithTitle(card, theme::kOrange), "SaveProblem.Title", 64);
    AddCaption(AddElement(card, "Body", {0, 20}, {740, 420}), "SaveProblem.Body", 48, theme::kInk)->wrap =
        true;
    AddRaisedButton(AddElement(card, "SaveProblemOk", {0, -320}, {660, 170}), theme::kGreen, "", "Generic.Ok",
                    Calls(notice, &SaveProblemNotice::Hide));
}

}  // namespace game
