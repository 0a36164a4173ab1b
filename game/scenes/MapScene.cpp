#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/root/SceneNames.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"
#include "game/scenes/UiKit.h"
#include "game/screens/MainMenu.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

/// Stands in for the level map: where the player is, and a way to play on.
class HomePage : public MainMenu {
public:
    Ref<Text> levelText, bankText;

    void Init() override {
        levelText->text = UIManager::LevelTitle();
        bankText->text = std::to_string(R::get->m_Bank);
    }
};

}  // namespace

void BuildMapScene(const std::shared_ptr<GameSettings>& settings) {
    AddCameraAndLight();
    AddBackgroundPlane(MenuBackground());
    Canvas* canvas = Canvas::Create("Canvas");
    auto* page = canvas->gameObject()->AddComponent<HomePage>();

    RectTransform* bank = AddElement(canvas->transform(), "Bank", {0, -130}, {320, 110}, anchor::kTop);
    AddRounded(bank, 55, theme::kGlass);
    Image* bankIcon = AddIcon(bank, "star", {-105, 0}, 90);
    page->bankText = AddText(AddElement(bank, "Amount", {40, 0}, {180, 90}), "", 60);

    AddIcon(canvas->transform(), "logo", {0, 300}, 440);
    page->levelText =
        Outlined(AddText(AddElement(canvas->transform(), "Level", {0, -90}, {900, 180}), "", 120));
    AddRaisedButton(AddElement(canvas->transform(), "PlayButton", {0, -380}, {620, 190}), theme::kGreen,
                    "play", "Generic.Play", [] { SceneManager::LoadScene(scenes::kMain); });

    AddRewardAnimator(canvas->transform(), bankIcon->rectTransform());
    AddRoot(Mode::MAP, settings)->mainMenu = page;
}

}  // namespace game
