/*
 * Builds the menu's paint mode: a 3D scene of elements to unlock and colour, and the 2D screen
 * that goes with it. `AddPaintMode` loads and checks the model, then creates the manager and gives
 * it a camera, a light and a function that builds the scene on demand. `AddPaintScreen` lays out
 * the unlock popup, the colour choice and the tutorial, hidden at first, and stores the screen in
 * the menu. If the model is missing or faulty, none of this is made. The paint button and the
 * backdrop are added by separate calls that do not look at the model.
 */
#include "game/scenes/PaintScene.h"

#include "engine/assets/ModelAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/CanvasGroup.h"
#include "game/modes/Calmora3DHandler.h"
#include "game/modes/CalmoraButton.h"
#include "game/modes/CalmoraCanvasHider.h"
#include "game/modes/CalmoraCurrencyCounter.h"
#include "game/modes/CalmoraElementButton.h"
#include "game/modes/CalmoraManager.h"
#include "game/modes/CalmoraPopupMenu.h"
#include "game/modes/CalmoraSceneSetup.h"
#include "game/modes/CalmoraScreen.h"
#include "game/modes/CalmoraSelectionMenu.h"
#include "game/modes/CalmoraTutorialPopup.h"
#include "game/modes/DisableImageInCalmora.h"
#include "game/root/FeatureModels.h"
#include "game/scenes/UiKit.h"
#include "game/screens/UiSparks.h"

namespace game {
namespace {

namespace models = game::models;

constexpr char kPaintSprite[] = "Sprites/paint";
const Vec2 kPinSize(170, 170);
/// The pin's tail is at the bottom of its picture: the pin stands this far above the element's foot.
constexpr float kPinRise = 74;
const Vec2 kPopupSize(620, 700);
const Vec2 kSlotSize(250, 250);
constexpr float kSlotSpacing = 300;
constexpr Color kSheet = Color::Rgb(0xFFFFFF, 0.96f);

/// The elements in unlock order, each with its colours, its locked look and what it costs: one more paint
/// for each element further along, so the island fills up over many levels.
void AddElements(const Model& model, GameObject& scene) {
    // `index` moves on only for nodes found in the built scene, so skipped nodes leave no gap. The
    // third element found gets `Index` 2 and `Cost` 3.
    auto* handler = scene.AddComponent<Calmora3DHandler>();
    int index = 0;
    for (const ModelNode* node : models::CalmoraElements(model)) {
        Transform* holder = scene.transform()->Find(node->name);
        if (!holder) continue;
        auto* element = holder->gameObject()->AddComponent<Calmora3DElement>();
        element->Title = node->name;
        element->Cost = index + 1;
        element->Index = index;
        // Colours are numbered from 0 without gaps: the search ends at the first missing one, so
        // with 0 and 2 present but not 1, only colour 0 is used.
        for (int color = 0;; ++color) {
            Transform* look = holder->Find(models::ColorNodeName(node->name, color));
            if (!look) break;
            look->gameObject()->AddComponent<Calmora3DSkin>()->Icon = {
                models::ColorIconPath(node->name, color)};
            element->Colors.push_back(look->gameObject()->GetComponent<Calmora3DSkin>());
        }
        if (Transform* locked = holder->Find(models::DefaultNodeName(node->name)))
            element->DefaultObject = locked->gameObject();
        handler->Elements.push_back(element);
        ++index;
    }
}

/// The reference camera and light stand where the scene's nodes put them.
Camera* AddReferenceCamera(const Model& model) {
    // The node is used without a null check, so the model must have passed the fault check in
    // `AddPaintMode` before this runs.
    const ModelNode* node = model.FindRoot(models::kCamera);
    GameObject* object = GameObject::Create("CalmoraCamera");
    object->transform()->SetPosition(node->position);
    object->transform()->SetRotation(node->rotation);
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = node->fieldOfView;
    return camera;
}

Light* AddReferenceLight(const Model& model) {
    // Needs the same checked model. Only the position and rotation are copied from the node;
    // nothing else about the light is set here.
    const ModelNode* node = model.FindRoot(models::kSun);
    GameObject* object = GameObject::Create("CalmoraLight");
    object->transform()->SetPosition(node->position);
    object->transform()->SetRotation(node->rotation);
    return object->AddComponent<Light>();
}

/// A round coloured disc with an icon, which the pin's tail points down from.
GameObject* AddPin(RectTransform* holder, std::string name, const char* marker, const char* icon,
                   Color iconColor, Action onClick) {
    // The pin is 170 tall and centred 74 above its holder, so the picture reaches 11 below the
    // holder's point.
    RectTransform* pin = AddElement(holder, std::move(name), {0, kPinRise}, kPinSize);
    AddImage(pin, {marker});
    AddIcon(pin, icon, {0, 8}, kPinSize.x * 0.52f, iconColor);
    AddButton(pin, nullptr, std::move(onClick));
    return pin->gameObject();
}

GameObject* BuildElementButton(Transform* group) {
    // The holder is little more than a point to place over an element. Both pins stand on the same
    // spot, so `CalmoraElementButton` has to show one at a time.
    RectTransform* holder = AddElement(group, "ElementButton", {0, 0}, Vec2(10));
    auto* button = holder->gameObject()->AddComponent<CalmoraElementButton>();
    button->UnlockButton = AddPin(holder, "Unlock", "Sprites/marker_ready", "paint", kWhite,
                                  Calls(button, &CalmoraElementButton::OnUnlock));
    button->SelectButton = AddPin(holder, "Select", "Sprites/marker_locked", "brush", theme::kPurple,
                                  Calls(button, &CalmoraElementButton::OnSelect));
    return holder->gameObject();
}

CalmoraPopupMenu* AddUnlockPopup(RectTransform* screen) {
    RectTransform* card = AddElement(screen, "UnlockPopup", {0, 0}, kPopupSize);
    auto* popup = card->gameObject()->AddComponent<CalmoraPopupMenu>();
    AddRounded(card, 70, kSheet);
    // Taps on the card stay on it rather than reaching the screen behind, which would close it.
    card->gameObject()->GetComponent<Image>()->raycastTarget = true;
    RectTransform* picture = AddElement(card, "Picture", {0, 150}, Vec2(300));
    AddImage(picture, {"Sprites/circle"}, theme::kPale);
    popup->Img = AddImage(AddLayer(picture, "Icon")->Stretch(Vec2(20)), {});
    popup->Title = AddText(AddElement(card, "Title", {0, -60}, {540, 100}), "", 64, theme::kInk);
    RectTransform* close = AddElement(card, "Close", {-60, -60}, Vec2(100), anchor::kTopRight);
    AddImage(close, {"Sprites/circle"}, theme::kSoftInk);
    AddIcon(close, "close", {0, 0}, 80);
    AddButton(close, popup, Calls(popup, &CalmoraPopupMenu::Hide));

    RectTransform* buy = AddElement(card, "BuyButton", {0, 100}, {440, 160}, anchor::kBottom);
    AddRaisedButton(buy, theme::kGreen, "", "", Calls(popup, &CalmoraPopupMenu::OnButtonClicked));
    AddIcon(buy, "paint", {-90, 8}, 120);
    popup->PriceText = Outlined(AddText(AddElement(buy, "Price", {60, 8}, {200, 110}), "", 84));

    // Over the buy button, once it has turned out that the paint is not enough.
    RectTransform* dock = AddElement(card, "LevelDock", {0, 30}, {kPopupSize.x - 40, 310}, anchor::kBottom);
    // With the pivot at the bottom, the y of 30 is the dock's lower edge, not its middle. The dock
    // takes taps itself, so they do not fall through to the buy button beneath.
    dock->pivot = anchor::kBottom;
    AddRounded(dock, 56, theme::kPale)->raycastTarget = true;
    Text* more = AddCaption(AddElement(dock, "NeedMore", {0, -60}, {540, 90}, anchor::kTop),
                            "Calmora.NeedMore", 44, theme::kInk);
    more->wrap = true;
    popup->Level =
        AddText(AddElement(dock, "Level", {-150, 70}, {230, 90}, anchor::kBottom), "", 52, theme::kInk);
    AddRaisedButton(AddElement(dock, "PlayButton", {100, 80}, {300, 130}, anchor::kBottom), theme::kGreen,
                    "play", "Generic.Play", Calls(popup, &CalmoraPopupMenu::OnPlayClicked));
    popup->LevelDock = dock->gameObject();
    // The dock is hidden on its own as well as with the card, so showing the card brings up the
    // buy button without the dock.
    dock->gameObject()->SetActive(false);
    card->gameObject()->SetActive(false);
    return popup;
}

CalmoraSelectionMenu* AddColorChoice(RectTransform* screen) {
    RectTransform* sheet = AddElement(screen, "ColorChoice", {0, 40}, {1000, 600}, anchor::kBottom);
    sheet->pivot = anchor::kBottom;
    auto* menu = sheet->gameObject()->AddComponent<CalmoraSelectionMenu>();
    menu->SlotSpacing = kSlotSpacing;
    AddRounded(sheet, 80, kSheet)->raycastTarget = true;
    AddCaption(AddElement(sheet, "Title", {0, -50}, {860, 90}, anchor::kTop), "Calmora.PickColor", 60,
               theme::kInk);
    RectTransform* row = AddElement(sheet, "Slots", {0, 20}, {1000, 10});
    // The slots stand at x -300, 0 and 300. Each pass adds one entry to `SelectionOutline`,
    // `Icons` and `Buttons`, so the slot number is the index into all three.
    for (int slot = 0; slot < 3; ++slot) {
        RectTransform* place =
            AddElement(row, Concat("Color", slot), {kSlotSpacing * (slot - 1.0f), 0}, kSlotSize);
        // The negative margin makes the outline reach 16 beyond the slot on each side, and being
        // added before the background it shows as a gold border.
        RectTransform* outline = AddLayer(place, "Outline")->Stretch(Vec2(-16));
        AddRounded(outline, 70, theme::kGold);
        menu->SelectionOutline.push_back(outline->gameObject());
        AddRounded(AddLayer(place, "bg"), 60, theme::kPale);
        menu->Icons.push_back(AddImage(AddLayer(place, "Icon")->Stretch(Vec2(20)), {}));
        // `slot` is copied into the lambda because the loop variable is gone when the tap comes,
        // and the `Ref` turns a tap after the menu is destroyed into nothing.
        menu->Buttons.push_back(AddButton(place, menu, [menu = Ref(menu), slot] {
            if (menu) menu->OnColorClicked(slot);
        }));
        // The rest of the loop body is for the video slot alone; anything that all slots need goes
        // above this line.
        if (slot != CalmoraSelectionMenu::kVideoColor) continue;
        RectTransform* badge = AddElement(place, "Video", {-20, -20}, Vec2(100), anchor::kTopRight);
        AddImage(badge, {"Sprites/circle"}, theme::kPurple);
        AddIcon(badge, "video", {0, 0}, 64);
        menu->RVIcon = badge->gameObject();
    }
    Button* confirm =
        AddRaisedButton(AddElement(sheet, "Confirm", {0, 90}, {340, 140}, anchor::kBottom), theme::kGreen,
                        "check", "Generic.Ok", Calls(menu, &CalmoraSelectionMenu::OnConfirmClicked));
    menu->ConfirmButton = confirm->gameObject();
    sheet->gameObject()->SetActive(false);
    return menu;
}

CalmoraTutorialPopup* AddTutorial(RectTransform* screen, RectTransform* counterIcon) {
    RectTransform* dim = AddLayer(screen, "PaintTutorial");
    // The blocker spans the screen, so nothing behind the tutorial can be tapped while it is up.
    AddBlocker(dim, theme::kGlass);
    auto* tutorial = dim->gameObject()->AddComponent<CalmoraTutorialPopup>();
    tutorial->PaintSprite = {kPaintSprite};
    // The destination is the paint icon in the top bar, so that bar has to be built before the
    // tutorial.
    tutorial->Destination = counterIcon;
    RectTransform* card = AddElement(dim, "Card", {0, 40}, {860, 900});
    AddCaption(AddCardWithTitle(card, kPaintPink), "Calmora.Title", 72);
    AddIcon(card, "paint", {0, 150}, 300);
    Text* body =
        AddCaption(AddElement(card, "Body", {0, -120}, {740, 220}), "Calmora.Welcome", 52, theme::kInk);
    body->wrap = true;
    RectTransform* claim = AddElement(card, "Claim", {0, -330}, {520, 170});
    AddRaisedButton(claim, theme::kGreen, "", "MapEvent.Claim",
                    Calls(tutorial, &CalmoraTutorialPopup::OnClicked));
    AddIcon(claim, "paint", {-200, 10}, 110);
    dim->gameObject()->SetActive(false);
    return tutorial;
}

/// The way back to the menu, and the paint owned.
RectTransform* AddPaintTopBar(CalmoraScreen& screen, RectTransform* layer) {
    AddRaisedButton(AddElement(layer, "Back", {110, -130}, {160, 150}, anchor::kTopLeft), theme::kBlue,
                    "home", "", Calls(&screen, &CalmoraScreen::Hide));
    RectTransform* pill = AddElement(layer, "Paint", {0, -130}, {360, 140}, anchor::kTop);
    AddRounded(pill, 70, theme::kInk.WithAlpha(0.85f));
    Image* icon = AddIcon(pill, "paint", {-130, 6}, 130);
    pill->gameObject()->AddComponent<CalmoraCurrencyCounter>()->Text =
        Outlined(AddText(AddElement(pill, "Amount", {50, 0}, {220, 110}), "", 88));
    return icon->rectTransform();
}

void AddPaintScreen(MainMenu& menu) {
    Canvas* canvas = Canvas::Create("PaintCanvas", 1);
    RectTransform* layer = AddLayer(canvas->transform(), "PaintScreen");
    auto* screen = layer->gameObject()->AddComponent<CalmoraScreen>();
    // A tap beside the popup puts it away.
    AddButton(AddLayer(layer, "Background"), screen, Calls(screen, &CalmoraScreen::OnBGClicked));
    // This layer comes before the top bar and the popups, so what it holds is drawn beneath them.
    // The `CanvasGroup` lets its contents be faded or closed to taps together.
    RectTransform* elements = AddLayer(layer, "Elements");
    screen->ElementsGroup = elements->gameObject()->AddComponent<CanvasGroup>();
    // A function takes the place of a prefab: each call makes a new button with its own two pins
    // under the group it is given.
    screen->ElementButtonPrefab = &BuildElementButton;

    RectTransform* counterIcon = AddPaintTopBar(*screen, layer);
    RectTransform* fx = AddElement(layer, "FX", {0, 0}, {0, 0});
    auto* sparks = fx->gameObject()->AddComponent<UiSparks>();
    sparks->colors = {theme::kGold, kPaintPink, kWhite, theme::kBlue};
    sparks->burstCount = 30;
    sparks->speed = {250, 650};
    sparks->size = {26, 56};
    fx->gameObject()->SetActive(false);
    screen->FX = fx->gameObject();

    // Drawing order follows creation: the unlock popup, the colour choice, then the tutorial,
    // whose dimming covers the rest, the top bar included.
    screen->PopupMenu = AddUnlockPopup(layer);
    screen->SelectionMenu = AddColorChoice(layer);
    screen->TutorialPopup = AddTutorial(layer, counterIcon);
    layer->gameObject()->SetActive(false);
    menu.calmoraScreen = screen;
}

}  // namespace

void AddPaintBackdrop(Transform* canvas) {
    Image* backdrop = AddImage(AddLayer(canvas, "PaintBackdrop"), {"Sprites/menu_backdrop"});
    backdrop->gameObject()->AddComponent<DisableImageInCalmora>();
}

// With no usable model the menu goes without the mode: `calmoraScreen` is not set here, so whoever
// reads it has to allow for that.
void AddPaintMode(MainMenu& menu, Canvas& menuCanvas) {
    const auto model = Resources::Load<Model>(models::kCalmoraScene);
    // The check runs only on a loaded model. A fault is logged and then treated like a missing
    // model; a model that did not load adds no message here.
    const std::string fault = model ? models::FaultIn(models::kCalmoraScene, *model) : "";
    if (model && !fault.empty()) Log::Error(models::kCalmoraScene, ": ", fault);
    if (!model || !fault.empty()) return;

    GameObject* object = GameObject::Create("CalmoraManager");
    object->transform()->SetPosition(Vec3(0));
    auto* manager = object->AddComponent<CalmoraManager>();
    manager->m_Calmora3DHandlerCamera = AddReferenceCamera(*model);
    manager->m_Calmora3DHandlerLight = AddReferenceLight(*model);
    // The model is captured by copy, as the local is gone when the manager calls this.
    // `AddElements` looks nodes up by name in the built scene, so it has to follow `Build`.
    manager->m_Calmora3DHandlerPrefab = [model](Transform* parent) {
        GameObject* scene = model->Build(parent);
        AddElements(*model, *scene);
        return scene;
    };
    // They wake after the manager, which builds the scene that the light takes its settings from.
    if (GameObject* camera = GameObject::Find("Main Camera")) camera->AddComponent<CalmoraCameraSetup>();
    // A scene without an object of this name just goes without the setup.
    if (GameObject* light = GameObject::Find("Light")) light->AddComponent<CalmoraLightSetup>();

    // The group is added first so that it is there when the hider wakes.
    menuCanvas.gameObject()->AddComponent<CanvasGroup>();
    menuCanvas.gameObject()->AddComponent<CalmoraCanvasHider>();
    AddPaintScreen(menu);
}

// Sizes are taken from the element's `sizeDelta`, so it needs its final size before this call: at
// 200 wide, the icon is 124 and the amount strip 180.
void AddPaintButton(RectTransform* element, bool useWithInfiniteRV) {
    auto* button = element->gameObject()->AddComponent<CalmoraButton>();
    button->UseWithInfiniteRV = useWithInfiniteRV;
    button->Icon = {kPaintSprite};
    AddImage(element, {"Sprites/node"}, kPaintPink);
    AddIcon(element, "paint", {0, 22}, element->sizeDelta.x * 0.62f);
    RectTransform* amount =
        AddElement(element, "Amount", {0, 30}, {element->sizeDelta.x * 0.9f, 80}, anchor::kBottom);
    AddRounded(amount, 40, theme::kInk);
    button->QtyText = Outlined(AddText(AddLayer(amount, "Text")->Stretch({12, 4}), "", 56));
    RectTransform* dot = AddElement(element, "Notif", {-18, -18}, Vec2(64), anchor::kTopRight);
    AddImage(dot, {"Sprites/circle"}, theme::kRed);
    AddIcon(dot, "plus", {0, 0}, 36);
    // The amount starts blank and the dot is not hidden here; `CalmoraButton` is given both so
    // that it can update them.
    button->Notif = dot->gameObject();
    AddButton(element, button, Calls(button, &CalmoraButton::OnClicked));
}

}  // namespace game
