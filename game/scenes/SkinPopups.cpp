#include "engine/ui/Canvas.h"
#include "engine/ui/ModelView.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/InGameSkinUnlockPopup.h"
#include "game/meta/PopupNewBoard.h"
#include "game/modes/CubeShooterNewSkinPopup.h"
#include "game/root/Rotate.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

const Vec2 kCardSize(860, 1180);
const Vec2 kMainButton(640, 160);
const Vec2 kMainButtonPlace(0, -300);
const Vec2 kSecondButtonPlace(0, -470);
const Vec2 kPicturePlace(0, 175);
/// The skin turns slowly about its upright axis, leaning towards the eye.
const Vec3 kLean(-22, 0, 0);
constexpr float kTurnPerSecond = 40;
constexpr float kSkinSize = 250;

/// A dimmed screen with the popup's component and its card, whose title says what came.
template <class Popup>
std::pair<Popup*, RectTransform*> AddSkinPopup(Transform* canvas, std::string name, Color color,
                                               const std::string& titleKey) {
    RectTransform* screen = AddDimmedScreen(canvas, std::move(name));
    auto* popup = screen->gameObject()->AddComponent<Popup>();
    RectTransform* card = AddElement(screen, "Card", {0, 40}, kCardSize);
    AddCaption(AddCardWithTitle(card, color), titleKey, 72);
    auto* rays = AddIcon(card, "rays", kPicturePlace, 820, theme::kGold.WithAlpha(0.3f))
                     ->gameObject()
                     ->AddComponent<Rotate>();
    rays->eulerAngles = {0, 0, -12};
    return {popup, card};
}

Text* AddSkinName(RectTransform* card) {
    return AddText(AddElement(card, "SkinName", {0, -150}, {720, 100}), "", 70, theme::kInk);
}

/// A plain text that is a button, under the main one.
GameObject* AddTextButton(RectTransform* card, std::string name, const std::string& key, Action onClick) {
    RectTransform* element = AddElement(card, std::move(name), kSecondButtonPlace, {560, 120});
    AddCaption(element, key, 56, theme::kSoftInk);
    AddButton(element, nullptr, std::move(onClick));
    return element->gameObject();
}

/// The turning skin in the card; returns where the skin goes.
Transform* AddSkinView(RectTransform* card) {
    RectTransform* view = AddElement(card, "SkinView", kPicturePlace, {620, 520});
    view->gameObject()->AddComponent<ModelView>();
    Transform* lean = GameObject::Create("Lean", view)->transform();
    lean->localRotation = Euler(kLean);
    lean->localScale = Vec3(kSkinSize);
    Transform* group = GameObject::Create("SkinGrp", lean)->transform();
    group->gameObject()->AddComponent<Rotate>()->eulerAngles = {0, kTurnPerSecond, 0};
    return group;
}

/// A new cube skin's card: the skin turning, its name, and the buttons to put it on, at once or after a
/// video, or to leave it (`close`).
template <class Popup>
Popup* AddCubeSkinCard(Transform* canvas, std::string name, void (Popup::*close)()) {
    auto [popup, card] = AddSkinPopup<Popup>(canvas, std::move(name), theme::kPurple, "Skin.NewSkin");
    popup->Popup = card;
    popup->SkinGrp = AddSkinView(card);
    popup->SkinName = AddSkinName(card);

    popup->EquipButton = AddRaisedButton(AddElement(card, "EquipButton", kMainButtonPlace, kMainButton),
                                         theme::kGreen, "", "Equip", Calls(popup, &Popup::OnEquipClicked))
                             ->gameObject();
    RectTransform* video = AddElement(card, "RVEquipButton", kMainButtonPlace, kMainButton);
    AddVideoButton(video, theme::kGreen, "", Calls(popup, &Popup::OnRVEquipClicked));
    // Its caption changes with the shop's flags, so no translator keeps it.
    popup->EquipText = AddText(AddCaptionArea(video), "", 62);
    popup->RVEquipButton = video->gameObject();
    popup->OkButton = AddTextButton(card, "SkinOkButton", "Generic.Ok", Calls(popup, close));
    popup->NoThanksButton =
        AddTextButton(card, "SkinNoThanksButton", "Generic.NoThanks", Calls(popup, close));
    return popup;
}

void AddCubeSkinPopup(UIManager& ui) {
    auto* popup =
        AddCubeSkinCard(ui.transform(), "InGameSkinUnlockPopup", &InGameSkinUnlockPopup::OnOkClicked);
    popup->PopupParent = popup->transform();
    ui.InGameSkinUnlockPopup = popup;
}

void AddBoardSkinPopup(UIManager& ui) {
    // Its own canvas, over the chest room that it greets the board skins of.
    Canvas* canvas = Canvas::Create("PopupNewBoardCanvas", ChestRoomAdapter::kSortOrder + 1);
    auto [popup, card] =
        AddSkinPopup<PopupNewBoard>(canvas->transform(), "PopupNewBoard", theme::kBlue, "Skin.NewBoard");
    popup->Popup = card;
    popup->Image = AddImage(AddElement(card, "BoardPicture", kPicturePlace, Vec2(500)), {});
    popup->SkinName = AddSkinName(card);
    popup->EquipButton =
        AddRaisedButton(AddElement(card, "EquipBoardButton", kMainButtonPlace, kMainButton), theme::kGreen,
                        "", "Equip", Calls(popup, &PopupNewBoard::OnEquipClicked))
            ->gameObject();
    popup->RVEquipButton =
        AddVideoButton(AddElement(card, "RVEquipBoardButton", kMainButtonPlace, kMainButton), theme::kGreen,
                       "Equip", Calls(popup, &PopupNewBoard::OnRVEquipClicked))
            ->gameObject();
    AddTextButton(card, "BoardOkButton", "Generic.Ok", Calls(popup, &PopupNewBoard::Hide));
    ui.PopupNewBoard = popup;
}

}  // namespace

void AddSkinPopups(UIManager& ui) {
    AddCubeSkinPopup(ui);
    AddBoardSkinPopup(ui);
}

CubeShooterNewSkinPopup* AddCubeShooterSkinPopup(Transform* canvas) {
    auto* popup = AddCubeSkinCard(canvas, "CubeShooterNewSkinPopup", &CubeShooterNewSkinPopup::Hide);
    // Awake, it listens for the skins the visit earns, then hides itself.
    popup->gameObject()->SetActive(true);
    return popup;
}

}  // namespace game
