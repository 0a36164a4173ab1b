#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/meta/BalanceCounters.h"
#include "game/meta/LivesManager.h"
#include "game/root/ReloadSceneSettings.h"
#include "game/root/SceneNames.h"
#include "game/scenes/LivesWidgets.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Stage.h"
#include "game/scenes/UiKit.h"
#include "game/screens/MainMenu.h"
#include "game/screens/UIManager.h"

namespace game {
namespace {

/// Stands in for the level map: where the player is, the lives, a way to play on, and the skin page.
class HomePage : public MainMenu {
public:
    Ref<Text> levelText;
    Ref<GameObject> home, skinPage;

    void Init() override {
        levelText->text = UIManager::LevelTitle();
        skins->Init();
        moreLivesPopup->Init();
        RemoteConfigLoader::LivesSystemConfig.IsEnabled ? livesMenuUI->Init()
                                                        : livesMenuUI->gameObject()->SetActive(false);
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
    RectTransform* bank = AddElement(home, "Bank", {-190, -130}, {320, 110}, anchor::kTopRight);
    AddRounded(bank, 55, theme::kGlass);
    AddIcon(bank, "star", {-105, 0}, 90)->gameObject()->AddComponent<StarCrownReplacer>();
    bank->gameObject()->AddComponent<BankCounter>()->Text =
        AddText(AddElement(bank, "Amount", {40, 0}, {180, 90}), "", 60);

    AddIcon(home, "logo", {0, 300}, 440);
    page.levelText = Outlined(AddText(AddElement(home, "Level", {0, -90}, {900, 180}), "", 120));
    AddLifeCountdownButton(home, {0, -380}, {620, 190}, [] { SceneManager::LoadScene(scenes::kMain); });
    AddRaisedButton(AddElement(home, "SkinsButton", {0, -600}, {620, 170}), theme::kPurple, "cubes",
                    "Menu.Skins", Calls(&page, &HomePage::ShowSkins));
    page.livesMenuUI = AddLivesCounter(home, {190, -130}, anchor::kTopLeft, [menu = Ref(&page)] {
        if (menu) menu->moreLivesPopup->Show("", false);
    });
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
    GameObject::Create("LivesManager")->AddComponent<LivesManager>();
    Canvas* canvas = Canvas::Create("Canvas");
    auto* page = canvas->gameObject()->AddComponent<HomePage>();
    AddHome(*page, canvas->transform());
    // Awake when the menu is set up, so that the skins are shown as the menu leaves them.
    AddSkinPage(*page, canvas->transform());
    page->moreLivesPopup = AddMoreLivesPopup(canvas->transform());

    AddRewardAnimator(canvas->transform(), canvas->transform()->Find("Home/Bank")->AsRect());
    AddRoot(Mode::MAP, settings)->mainMenu = page;
}

}  // namespace game
