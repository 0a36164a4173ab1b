#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/meta/BalanceCounters.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/SceneNames.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"
#include "game/scenes/UiKit.h"
#include "game/screens/MainMenu.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

/// Stands in for the level map: where the player is, a way to play on, and the skin page.
class HomePage : public MainMenu {
public:
    Ref<Text> levelText;
    Ref<GameObject> home, skinPage;

    void Init() override {
        levelText->text = UIManager::LevelTitle();
        skins->Init();
        // Equipping a skin on the win screen, or a board in the chest room, leads here.
        const bool boards = std::exchange(ReloadSceneSettings::showBoardMenuFromStart, false);
        if (std::exchange(ReloadSceneSettings::showSkinMenuFromStart, false) || boards) {
            ShowSkins();
            if (boards) skins->OnGroundTabSelected();
        } else {
            HideSkins();
        }
    }
    void ShowSkins() {
        home->SetActive(false);
        skinPage->SetActive(true);
        skins->OnCubeTabSelected();
    }
    void HideSkins() {
        skinPage->SetActive(false);
        home->SetActive(true);
    }
};

void AddHome(HomePage& page, Transform* canvas) {
    RectTransform* home = AddLayer(canvas, "Home");
    page.home = home->gameObject();
    RectTransform* bank = AddElement(home, "Bank", {0, -130}, {320, 110}, anchor::kTop);
    AddRounded(bank, 55, theme::kGlass);
    AddIcon(bank, "star", {-105, 0}, 90)->gameObject()->AddComponent<StarCrownReplacer>();
    bank->gameObject()->AddComponent<BankCounter>()->Text =
        AddText(AddElement(bank, "Amount", {40, 0}, {180, 90}), "", 60);

    AddIcon(home, "logo", {0, 300}, 440);
    page.levelText = Outlined(AddText(AddElement(home, "Level", {0, -90}, {900, 180}), "", 120));
    AddRaisedButton(AddElement(home, "PlayButton", {0, -380}, {620, 190}), theme::kGreen, "play",
                    "Generic.Play", [] { SceneManager::LoadScene(scenes::kMain); });
    AddRaisedButton(AddElement(home, "SkinsButton", {0, -600}, {620, 170}), theme::kPurple, "cubes",
                    "Menu.Skins", Calls(&page, &HomePage::ShowSkins));
}

void AddSkinPage(HomePage& page, Transform* canvas) {
    RectTransform* skins = AddLayer(canvas, "SkinPage");
    page.skinPage = skins->gameObject();
    page.skins = AddSkinMenu(skins);
    AddRaisedButton(AddElement(skins, "SkinsBack", {100, -90}, {130, 124}, anchor::kTopLeft), theme::kBlue,
                    "home", "", Calls(&page, &HomePage::HideSkins));
}

}  // namespace

void BuildMapScene(const std::shared_ptr<GameSettings>& settings) {
    AddCameraAndLight();
    AddBackgroundPlane(MenuBackground());
    Canvas* canvas = Canvas::Create("Canvas");
    auto* page = canvas->gameObject()->AddComponent<HomePage>();
    AddHome(*page, canvas->transform());
    // Awake when the menu is set up, so that the skins are shown as the menu leaves them.
    AddSkinPage(*page, canvas->transform());

    AddRewardAnimator(canvas->transform(), canvas->transform()->Find("Home/Bank")->AsRect());
    AddRoot(Mode::MAP, settings)->mainMenu = page;
}

}  // namespace game
