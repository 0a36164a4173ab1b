/*
 * Builds the chest room from two halves: a 3D hall far from the origin with its own camera, light
 * and motes, and a canvas over it with the title, best reward, star count, key row and buttons.
 * ChestRoomPanel is the way in: its prefab loads and checks the settings and models, then has
 * BuildRoom put the halves together. BuildRoom creates the adapter, the view and the areas, and
 * hands each the widgets it works with; what happens after that is up to those components. Chests,
 * reveals and keys are passed on as prefabs, which build an object each time they are called.
 */
#include "engine/assets/ModelAsset.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "game/meta/BestRewardArea.h"
#include "game/meta/Chest.h"
#include "game/meta/ChestAnimationTrigger.h"
#include "game/meta/ChestArea.h"
#include "game/meta/ChestHidder.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomSettings.h"
#include "game/meta/ChestRoomView.h"
#include "game/meta/ChestVisual.h"
#include "game/meta/KeyArea.h"
#include "game/meta/KeyVisual.h"
#include "game/meta/Shine.h"
#include "game/root/FeatureModels.h"
#include "game/root/Rotate.h"
#include "game/root/UIScaleWave.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

// The hall's light: warm, from above the camera's left shoulder, onto the chests' fronts.
const Vec3 kLightAngles(52, 18, 0);
constexpr Color kLightColor = Color::Rgb(0xFFE0B0);
constexpr float kLightIntensity = 0.55f;
constexpr Color kAmbient = Color::Rgb(0x9A86A8);
constexpr Color kDeepPurple = Color::Rgb(0x1E1236);
/// Far enough from the scenes' boards and menus, which lie about the origin, for the room's camera never
/// to see them.
constexpr float kHallDistance = 250;
// The far plane of the room's camera. At 60 against kHallDistance's 250, what lies about the
// origin is well beyond its reach; raise this or lower that and the gap closes.
constexpr float kCameraReach = 60;
// The three colours that AddGoldSparkles gives to its systems, so the motes and the opening bursts
// match.
constexpr Color kGoldSpark = Color::Rgb(0xFFD75E);
constexpr Color kWhiteSpark = Color::Rgb(0xFFF6D8);
constexpr Color kAmberSpark = Color::Rgb(0xFFB34D);

const Vec2 kChestButton(250, 250);
constexpr float kRevealRise = 80;

/// Up the path of the hall's own light from the origin: nothing of the scene under it then shades the
/// hall, and the shadows of both fit in one shadow map.
Vec3 HallPlace() {
    // The turned forward axis is the way the light shines, so its negative leads back towards the
    // light. With a pitch of 52 degrees, about 197 of the 250 units are height, as the sine of 52
    // degrees is 0.79.
    return -(Euler(kLightAngles) * Vec3(0, 0, 1)) * kHallDistance;
}

// The room's model frames its own view: position, rotation and field of view come from its root
// node models::kCamera, which has to be there, as it is read straight away. To reframe the room,
// change the model.
Camera* AddHallCamera(const Model& room, Transform* hall) {
    const ModelNode* node = room.FindRoot(models::kCamera);
    GameObject* object = GameObject::Create("ChestRoomCamera", hall);
    // The node's position is taken as local to the hall, under which the room is built too, so the
    // framing holds wherever the hall stands.
    object->transform()->SetLocalPosition(node->position);
    object->transform()->localRotation = node->rotation;
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = node->fieldOfView;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = kCameraReach;
    camera->backgroundColor = kDeepPurple;
    return camera;
}

// Uses the same angles as HallPlace, so a change to kLightAngles turns the light and moves the
// hall together.
void AddHallLight(Transform* hall) {
    GameObject* object = GameObject::Create("ChestRoomLight", hall);
    object->transform()->SetRotation(Euler(kLightAngles));
    auto* light = object->AddComponent<Light>();
    light->color = kLightColor;
    light->intensity = kLightIntensity;
    light->ambient = kAmbient;
}

/// Gold motes that drift up in front of the steps.
void AddMotes(Transform* hall) {
    ParticleSystem* motes = AddGoldSparkles(hall, "Motes");
    motes->transform()->SetLocalPosition({0, 0.4f, -1.5f});
    motes->transform()->localRotation = Euler({-90, 0, 0});
    // The motes start along with the hall. The chests' burst doesn't set this and is handed to
    // ChestVisual instead.
    motes->playOnEnable = true;
    // The burst fills the air at once and the rate keeps it filled: 7 a second, each living 3.5
    // seconds on average, is about 25 alive at a time, close to the 26 of the start.
    motes->burstCount = 26;
    motes->emissionRate = 7;
    motes->startExtents = {3.4f, 0.1f, 2.4f};
    motes->coneAngle = 12;
    motes->speed = {0.15f, 0.5f};
    motes->spin = {-1, 1};
    motes->lifetime = {2.5f, 4.5f};
    motes->startSize = {0.05f, 0.14f};
    motes->growSeconds = 0.6f;
}

// One object holds the room, camera, light and motes, so the adapter needs a single pointer for
// the lot. It is created without a parent, apart from the canvas, and so doesn't belong to the
// canvas's tree.
GameObject* BuildHall(const Model& room) {
    GameObject* hall = GameObject::Create("ChestRoomHall");
    hall->transform()->SetPosition(HallPlace());
    // BuildRoom finds the chests' places by paths that begin with "Room/", so this name has to
    // stay in step with it.
    room.Build(hall->transform())->name = "Room";
    AddHallCamera(room, hall->transform());
    AddHallLight(hall->transform());
    AddMotes(hall->transform());
    return hall;
}

/// The 3D chest of a place of the hall, with the sparks its opening throws out.
Prefab ChestModel(float timeBetweenLoop) {
    // Captures by value, because the prefab is called after ChestModel has returned.
    return [=](Transform* place) -> GameObject* {
        GameObject* chest = Instantiate(ModelPrefab(models::kChestCommon), place);
        // Without a model there is nothing to hang the visual and the burst on, so the caller gets
        // null and has to allow for it.
        if (!chest) return nullptr;
        auto* visual = chest->AddComponent<ChestVisual>();
        visual->animator = chest->GetComponent<Animator>();
        visual->timeBetweenLoop = timeBetweenLoop;
        chest->AddComponent<ChestAnimationTrigger>();

        ParticleSystem* burst = AddGoldSparkles(chest->transform(), "OpenBurst");
        burst->transform()->SetLocalPosition({0, 0.55f, 0});
        burst->transform()->localRotation = Euler({-90, 0, 0});
        burst->burstCount = 70;
        burst->coneAngle = 38;
        burst->speed = {1.8f, 4.6f};
        // Pulls the sparks back down within their lives: one thrown straight up at the top speed
        // of 4.6 peaks after 0.92 seconds, about 2.1 units up, and the longest-lived last 1.4
        // seconds.
        burst->gravity = {0, -5, 0};
        burst->lifetime = {0.6f, 1.4f};
        burst->startSize = {0.06f, 0.2f};
        visual->openBurst = burst;
        return chest;
    };
}

/// What rises out of an opened chest: its picture over a turning burst of light, and with `withAmount`
/// the number of stars under it.
Prefab Reveal(bool withAmount) {
    return [=](Transform* chest) -> GameObject* {
        // The children go in from back to front: rays, picture, then the amount.
        RectTransform* reveal = AddElement(chest, "Reveal", {0, 70}, Vec2(260));
        auto* hidder = reveal->gameObject()->AddComponent<ChestHidder>();
        AddIcon(reveal, "rays", {0, 0}, 420, theme::kGold.WithAlpha(0.5f))
            ->gameObject()
            ->AddComponent<Rotate>()
            ->eulerAngles = {0, 0, -40};
        // The amount needs room, so the picture shrinks and moves up. It then spans -50 to 100,
        // and the number's box, 96 high about -80, spans -128 to -32, lapping just 18 over the
        // picture's foot.
        const float picture = withAmount ? 150 : 230;
        hidder->image = AddImage(AddElement(reveal, "Picture", {0, withAmount ? 25 : 0}, Vec2(picture)), {});
        // The reveal without an amount never sets hidder->text, so code that writes the number has
        // to tell the two kinds apart.
        if (withAmount)
            hidder->text = Outlined(AddText(AddElement(reveal, "Amount", {0, -80}, {260, 96}), "", 80));
        auto* animator = reveal->gameObject()->AddComponent<Animator>();
        // Works on the object it is given rather than on a captured pointer, so the trigger holds
        // no reference to the reveal it was made with.
        animator->AddTrigger(ChestHidder::kOpen, [](GameObject& object) -> Tween {
            auto* rect = object.transform()->AsRect();
            rect->localScale = Vec3(0);
            TweenSequence pop(&object);
            pop.Append(TweenScale(rect, 1, 0.45f).SetEase(Ease::OutBack));
            // Joined, so it runs beside the scaling, and the whole takes 0.6 seconds. The target
            // is counted from where the reveal stands when the trigger fires: from 70 it ends at
            // 150. To play it again from the same place, the position has to be put back first.
            pop.Join(TweenAnchoredPosition(rect, rect->anchoredPosition + Vec2(0, kRevealRise), 0.6f)
                         .SetEase(Ease::OutCubic));
            return pop;
        });
        hidder->animator = animator;
        return reveal->gameObject();
    };
}

/// Where a tap opens a chest; it follows its chest on screen.
Prefab ChestButton() {
    // Both kinds of reveal are prepared once and kept in the closure; each button is given the
    // pair, and the choice between them is left to Chest.
    return [big = Reveal(false), text = Reveal(true)](Transform* grid) -> GameObject* {
        RectTransform* element = AddElement(grid, "Chest", {0, 0}, kChestButton);
        auto* chest = element->gameObject()->AddComponent<Chest>();
        // Made with neither owner nor action. Chest holds the button, so what a tap does is
        // decided there.
        chest->_button = AddButton(element, nullptr, {});
        chest->chestHidderBig = big;
        chest->chestHidderText = text;
        return element->gameObject();
    };
}

// Has the form of a Prefab, so AddKeyRow passes the function itself. The size of 150 equals the
// cell size of that row's grid; change them together.
GameObject* BuildKeyOfTheRow(Transform* row) {
    RectTransform* key = AddElement(row, "Key", {0, 0}, Vec2(150));
    auto* visual = key->gameObject()->AddComponent<KeyVisual>();
    // First, so that it glows behind the key.
    visual->fadeLight = AddIcon(key, "glow", {0, 0}, 250, theme::kGold.WithAlpha(0.8f));
    visual->fadeLight->gameObject()->AddComponent<UIScaleWave>()->_amount = 0.08f;
    visual->image = AddImage(AddLayer(key, "Picture"), {});
    visual->keyEnable = {models::kKeyOnPicture};
    visual->keyDisable = {models::kKeyOffPicture};
    visual->disableColor = kWhite.WithAlpha(0.6f);
    return key->gameObject();
}

/// The best reward's picture in a gold frame that light sweeps across, over turning rays, with a ribbon
/// that says what it is. Low enough to leave the title room, high enough to leave the chests theirs.
BestRewardArea* AddBestReward(Transform* canvas) {
    RectTransform* area = AddElement(canvas, "BestReward", {0, -330}, Vec2(250), anchor::kTop);
    AddIcon(area, "rays", {0, 0}, 600, theme::kGold.WithAlpha(0.45f))
        ->gameObject()
        ->AddComponent<Rotate>()
        ->eulerAngles = {0, 0, -14};
    // The frame is made of squares laid over each other: the 224 of purple on the 250 of gold
    // leaves a rim of 13 on each side, and the 206 picture leaves 9 of purple inside that.
    AddRounded(AddElement(area, "Rim", {0, 0}, Vec2(250)), 46, theme::kGold);
    RectTransform* frame = AddElement(area, "Frame", {0, 0}, Vec2(224));
    AddRounded(frame, 36, theme::kPurple);
    // The streak of light is 360 long and tilted, so it reaches past the frame and has to be cut
    // at its edge. The rays and the ribbon hang from the area instead, so this doesn't cut them.
    frame->clipsChildren = true;
    auto* best = area->gameObject()->AddComponent<BestRewardArea>();
    RectTransform* picture = AddElement(frame, "Picture", {0, 0}, Vec2(206));
    best->image = AddImage(picture, {});

    RectTransform* streak = AddElement(frame, "Shine", {0, 0}, {80, 360});
    streak->localRotation = Euler({0, 0, -25});
    AddImage(streak, {"Sprites/shine"}, kWhite.WithAlpha(0.55f));
    auto* shine = streak->gameObject()->AddComponent<Shine>();
    shine->mainRectTransform = picture;

    // Centred at -128, just past the rim's lower edge at -125, so that it hangs about half over
    // the frame.
    RectTransform* ribbon = AddElement(area, "Ribbon", {0, -128}, {400, 76});
    AddRounded(ribbon, 38, theme::kRed);
    AddCaption(AddElement(ribbon, "Caption", {0, 2}, {370, 64}), "ChestRoom.BestReward", 46);
    return best;
}

/// The room's count of stars, where their icons land.
Text* AddBank(Transform* canvas, Ref<RectTransform>& icon) {
    // Hands back two things for two owners: the number is returned for the view, and the star's
    // rectangle goes out through `icon` for the adapter.
    RectTransform* bank = AddElement(canvas, "Bank", {-180, -230}, {300, 104}, anchor::kTopRight);
    AddRounded(bank, 52, kWhite);
    icon = AddIcon(bank, "star", {-105, 0}, 100)->rectTransform();
    return AddText(AddElement(bank, "Amount", {38, 0}, {170, 90}), "0", 58, theme::kInk);
}

KeyArea* AddKeyRow(Transform* canvas) {
    Outlined(AddCaption(AddElement(canvas, "Hint", {0, 480}, {900, 80}, anchor::kBottom),
                        "ChestRoom.OpenAChest", 52));
    RectTransform* row = AddElement(canvas, "KeyRow", {0, 345}, {900, 170}, anchor::kBottom);
    auto* layout = row->gameObject()->AddComponent<GridLayout>();
    layout->cellSize = Vec2(150);
    // In one row, n keys take 150n + 36(n - 1): five come to 894 of the row's 900, while six would
    // need 1080.
    layout->spacing = {36, 0};
    layout->constraint = GridLayout::Constraint::FixedRowCount;
    layout->childAlignment = anchor::kCenter;
    auto* keys = row->gameObject()->AddComponent<KeyArea>();
    keys->keyPrefab = BuildKeyOfTheRow;
    return keys;
}

// The adapter has to exist already, as both actions are bound to it. It is also given the two
// buttons' objects, as rvButton and noThanksButton.
void AddButtons(ChestRoomAdapter& room, Transform* canvas) {
    RectTransform* video = AddElement(canvas, "MoreKeysButton", {0, 175}, {640, 160}, anchor::kBottom);
    AddVideoButton(video, theme::kGreen, "ChestRoom.MoreKeys", Calls(&room, &ChestRoomAdapter::OnRVClicked));
    video->gameObject()->AddComponent<UIScaleWave>()->_amount = 0.03f;
    room.rvButton = video->gameObject();

    RectTransform* decline = AddElement(canvas, "ChestRoomNoThanks", {0, 50}, {560, 100}, anchor::kBottom);
    Outlined(AddCaption(decline, "Generic.NoThanks", 52, kWhite.WithAlpha(0.85f)));
    AddButton(decline, &room, Calls(&room, &ChestRoomAdapter::OnNoThanksClicked));
    room.noThanksButton = decline->gameObject();
}

// The order of building matters. The hall comes first, because the chest area needs its camera and
// places, and the adapter comes before the view, the bank and the buttons, which are tied to it.
GameObject* BuildRoom(const ChestRoomSettings& settings, const Model& room) {
    GameObject* hall = BuildHall(room);
    // BuildHall returns just the hall, so its camera is looked up here. A second camera under the
    // hall would make the result depend on the order of the children.
    Camera* camera = hall->GetComponentInChildren<Camera>();

    Canvas* canvas = Canvas::Create("ChestRoom", ChestRoomAdapter::kSortOrder);
    Transform* top = canvas->transform();
    auto* adapter = canvas->gameObject()->AddComponent<ChestRoomAdapter>();
    adapter->canvasGroup = canvas->gameObject()->AddComponent<CanvasGroup>();
    adapter->hall = hall;
    adapter->defaultRewards = settings.defaultRewards;
    adapter->defaultBestReward = settings.defaultBestReward;
    adapter->bigGemSound = AudioClip::Load("Audio/big_gem");

    // From back to front. The hall shows through where nothing is drawn; the layer keeps the pointer off
    // the scene under the room.
    AddBlocker(AddLayer(top, "Backstop"), kClear);
    auto* view = AddLayer(top, "View")->gameObject()->AddComponent<ChestRoomView>();
    view->room = adapter;
    view->keysMax = settings.keysMax;
    view->chestsMax = settings.chestsMax;
    view->chestOpenSound = AudioClip::Load("Audio/chest_open");
    adapter->chestRoomView = view;

    RectTransform* grid = AddLayer(view->transform(), "Chests");
    auto* chests = grid->gameObject()->AddComponent<ChestArea>();
    // A chest has two halves, a tap area on this grid and a model in the hall. The area gets a
    // prefab for each, and the hall's camera to relate one to the other.
    chests->chest = ChestButton();
    chests->chestModel = ChestModel(settings.timeBetweenLoop);
    chests->chestGrid = grid;
    chests->roomCamera = camera;
    // Filled in ascending order, so a place's index in the list is the number in its node's name.
    for (int place = 0; place < models::kChestSpots; ++place)
        chests->places.emplace_back(hall->transform()->Find(Concat("Room/", models::kChestSpot, place)));
    view->chestArea = chests;

    Outlined(AddCaption(AddElement(top, "Title", {0, -105}, {640, 110}, anchor::kTop), "ChestRoom.Title", 84,
                        theme::kGold));
    view->bestRewardArea = AddBestReward(top);
    view->coins = AddBank(top, adapter->bankIcon);
    view->keyArea = AddKeyRow(top);
    AddButtons(*adapter, top);
    // Added last, so that rewards on their way are drawn over the rest, the bank included.
    adapter->rewardLayer = AddLayer(top, "RewardsInFlight");
    return canvas->gameObject();
}

}  // namespace

// Sets just the look, that is material and colours. Amount, speed, lifetime and direction are the
// caller's to set, as AddMotes and ChestModel do.
ParticleSystem* AddGoldSparkles(Transform* parent, std::string name) {
    auto* sparkles = GameObject::Create(std::move(name), parent)->AddComponent<ParticleSystem>();
    sparkles->material = Material::Unlit(kWhite, "Sprites/sparkle");
    sparkles->startColors = {kGoldSpark, kWhiteSpark, kAmberSpark};
    return sparkles;
}

// Nothing is loaded until the prefab is called. Settings that don't load, a missing model or a
// faulty one give null, and each is found before the first object is created, so a failure leaves
// no half-built room behind. The parent is ignored, as the hall and the canvas are created without
// one.
Prefab ChestRoomPanel() {
    return [](Transform*) -> GameObject* {
        const auto settings = ChestRoomSettings::Load(models::kChestSpots);
        if (!settings) return nullptr;
        const auto room = Resources::Load<Model>(models::kChestRoom);
        // ChestModel instantiates the chest later by its path. Loading it here as well means that
        // a bad chest file stops the room from opening, rather than showing up as empty places.
        const auto chest = Resources::Load<Model>(models::kChestCommon);
        if (!room || !chest) return nullptr;
        for (const auto& [path, model] :
             {std::pair(models::kChestRoom, room), std::pair(models::kChestCommon, chest)}) {
            // An empty string means that no fault was found. The first fault is logged with the
            // file it is in and ends the check.
            if (const std::string fault = models::FaultIn(path, *model); !fault.empty()) {
                Log::Error(Resources::Locate(path, ".glb").string(), ": ", fault);
                return nullptr;
            }
        }
        return BuildRoom(*settings, *room);
    };
}

}  // namespace game
