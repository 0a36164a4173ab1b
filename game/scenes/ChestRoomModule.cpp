#include "engine/assets/ModelAsset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "game/meta/ChestRoomAdapter.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/KeyCanvas.h"
#include "game/meta/KeyCollectable.h"
#include "game/root/DontDestroyOnLoad.h"
#include "game/root/FeatureModels.h"
#include "game/scenes/MetaUi.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

/// Over the play scene's screens, under the chest room.
constexpr int kKeyOverlayOrder = ChestRoomAdapter::kSortOrder - 1000;
constexpr float kKeyScale = 1.3f;

/// Whether the key model serves; what keeps it from serving is logged.
bool KeyModelServes() {
    const auto model = Resources::Load<Model>(models::kKey);
    if (!model) return false;
    const std::string fault = models::FaultIn(models::kKey, *model);
    if (!fault.empty()) Log::Error(Resources::Locate(models::kKey, ".glb").string(), ": ", fault);
    return fault.empty();
}

GameObject* BuildKey(Transform* board) {
    GameObject* key = Instantiate(ModelPrefab(models::kKey), board);
    if (!key) return nullptr;
    // A little larger than authored, to be seen among the cubes from the board's steep camera.
    key->transform()->localScale = Vec3(kKeyScale);
    auto* collectable = key->AddComponent<KeyCollectable>();
    collectable->anim = key->GetComponent<Animator>();
    collectable->collectSound = AudioClip::Load("Audio/key_collect");

    // Specks of gold that rise round the key while it waits.
    ParticleSystem* glow = AddGoldSparkles(key->transform(), "Glow");
    glow->playOnEnable = true;
    glow->emissionRate = 9;
    glow->startExtents = {0.32f, 0.05f, 0.32f};
    glow->coneAngle = 10;
    glow->transform()->localRotation = Euler({-90, 0, 0});
    glow->speed = {0.25f, 0.6f};
    glow->lifetime = {0.7f, 1.3f};
    glow->startSize = {0.07f, 0.16f};
    glow->growSeconds = 0.2f;
    glow->gameObject()->SetActive(false);
    collectable->particleGlow = glow->gameObject();

    // A burst of them at the pickup.
    ParticleSystem* burst = AddGoldSparkles(key->transform(), "GetKey");
    burst->playOnEnable = true;
    burst->burstCount = 46;
    burst->speed = {1.5f, 4.5f};
    burst->gravity = {0, -4, 0};
    burst->lifetime = {0.5f, 1.1f};
    burst->startSize = {0.1f, 0.26f};
    burst->gameObject()->SetActive(false);
    collectable->particleGetKey = burst->gameObject();
    return key;
}

/// A pill under the moves counter with a slot per key, which the overlay shows for a moment.
GameObject* BuildKeyOverlay(Transform*, int slots) {
    Canvas* canvas = Canvas::Create("ChestKeysCanvas", kKeyOverlayOrder);
    canvas->gameObject()->AddComponent<DontDestroyOnLoad>();
    RectTransform* root = AddElement(canvas->transform(), "Keys", {0, -560}, {520, 250}, anchor::kTop);
    AddRounded(root, 60, theme::kBackdrop);
    Outlined(
        AddCaption(AddElement(root, "Caption", {0, 70}, {480, 80}), "ChestRoom.KeyFound", 52, theme::kGold));
    auto* row = AddElement(root, "Slots", {0, -35}, {480, 140})->gameObject()->AddComponent<GridLayout>();
    row->cellSize = Vec2(130);
    row->spacing = {20, 0};
    row->constraint = GridLayout::Constraint::FixedRowCount;
    row->childAlignment = anchor::kCenter;

    auto* overlay = canvas->gameObject()->AddComponent<KeyCanvas>();
    overlay->root = root->gameObject();
    for (int slot = 0; slot < slots; ++slot) {
        RectTransform* place = AddElement(row->transform(), Concat("Slot", slot), {0, 0}, Vec2(130));
        overlay->disabledKeys.emplace_back(
            AddImage(AddLayer(place, "Empty"), {models::kKeyOffPicture}, kWhite.WithAlpha(0.55f))
                ->gameObject());
        overlay->enableKeys.emplace_back(
            AddImage(AddLayer(place, "Key"), {models::kKeyOnPicture})->gameObject());
    }
    // Set up only now: the overlay subscribed when it woke, before its slots were there.
    overlay->root->SetActive(false);
    return canvas->gameObject();
}

}  // namespace

void AddChestRoomModule() {
    auto* keys = GameObject::Create("ChestRoomKeysManager")->AddComponent<ChestRoomKeysManager>();
    keys->_chestRoomPanel = ChestRoomPanel();
    // Asked of the model once, by the first board: every later board would say the same again.
    keys->_keyPrefab = [serves = std::make_shared<std::optional<bool>>()](Transform* board) -> GameObject* {
        if (!*serves) *serves = KeyModelServes();
        return **serves ? BuildKey(board) : nullptr;
    };
    keys->_chestRoomKeyCanvas = [slots = keys->keysNeededToOpen](Transform* parent) {
        return BuildKeyOverlay(parent, slots);
    };
}

}  // namespace game
