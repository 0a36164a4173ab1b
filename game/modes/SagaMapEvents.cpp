#include "engine/core/SceneManager.h"
#include "game/meta/ChestRoomKeysManager.h"
#include "game/meta/CurrencyMenuUI.h"
#include "game/meta/OldGenericRewardAnimator.h"
#include "game/modes/SagaMapEvent.h"
#include "game/modes/SwipeMissionStart.h"
#include "game/modes/UIManagerSwipe.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/SceneNames.h"
#include "game/screens/MainMenu.h"
#include "game/screens/UnlockMissionPopup.h"

// What each event of the map does, and what its button says.

namespace game {
namespace {

constexpr Vec2 kStarIconSize{100, 100};
constexpr float kStarScatter = 200;

std::string Translated(const char* key) {
    return Localization::GetTranslation(key);
}

/// Once the swipe scene is up, announces the mission there.
void AnnounceMissionOnArrival() {
    auto subscription = std::make_shared<SubscriptionId>();
    *subscription = SceneManager::sceneLoaded.Add([subscription](const Scene& scene) {
        SceneManager::sceneLoaded.Remove(*subscription);
        if (scene.name != scenes::kMainSwipe) return;
        const auto* hud = FindObjectOfType<UIManagerSwipe>();
        UnlockMissionPopup* popup = hud ? hud->m_UnlockMissionPopUp.get() : nullptr;
        if (!popup) return Log::Warning("The swipe scene has no popup to announce the mission with");
        popup->gameObject()->SetActive(true);
        popup->ForceShow("", true);
    });
}

}  // namespace

void SMEvent_Mission::PerformEventAction() {
    // A free use stores its key only after this, so the first mission is still unannounced here.
    if (!HasTypeBeenUsedOnce()) AnnounceMissionOnArrival();
    EnterSwipeSceneAsync();
}

std::string SMEvent_Mission::MainTitle() const {
    return Translated("Generic.Play");
}

std::string SMEvent_Mission::SecondaryTitle() const {
    return Translated("MapEvent.Mission");
}

void SMEvent_Harder::PerformEventAction() {
    IsHarderLevelActive = true;
    if (R::get && R::get->mainMenu) R::get->mainMenu->StartSort();
}

std::string SMEvent_Harder::MainTitle() const {
    return Translated("Generic.Play");
}

std::string SMEvent_Harder::SecondaryTitle() const {
    return Translated("MapEvent.HardMode");
}

void SMEvent_Stars::PerformEventAction() {
    const auto pay = [](int stars) {
        if (R::get) R::get->AddStars(stars);
    };
    OldGenericRewardAnimator* animator = OldGenericRewardAnimator::Instance();
    const MainMenu* menu = R::get ? R::get->mainMenu.get() : nullptr;
    if (!animator || !menu || !menu->menuCurrency) return pay(amountOfStars);
    // Each landing pays a star, and the end what is beyond the icons. A scene left in mid-flight still pays
    // both: the animator lands what is in the air as it closes.
    const int icons = StarIconsFor(amountOfStars);
    animator->AnimateCurrency(
        icons, icons, nullptr, menu->menuCurrency->transform()->AsRect(), kStarIconSize, false, true,
        [pay] { pay(1); },
        [pay, rest = StarsPaidAfterFlight(amountOfStars)] {
            if (rest > 0) pay(rest);
        },
        0, nullptr, kStarScatter, {}, false);
}

std::string SMEvent_Stars::MainTitle() const {
    return Translated("MapEvent.Claim");
}

std::string SMEvent_Stars::SecondaryTitle() const {
    return std::to_string(amountOfStars) + Translated("MapEvent.Stars");
}

void SMEvent_Key::PerformEventAction() {
    ChestRoomKeysManager* keys = ChestRoomKeysManager::Instance();
    if (!keys) return Log::Warning("There is no chest room to take the map's key");
    keys->ComputeKeyCollected();
    keys->TryOpenChestRoom({});
}

std::string SMEvent_Key::MainTitle() const {
    return Translated("MapEvent.Collect");
}

std::string SMEvent_Key::SecondaryTitle() const {
    return Translated("MapEvent.ChestKey");
}

std::string SMEvent_RandomGift::MainTitle() const {
    return Translated("MapEvent.Claim");
}

std::string SMEvent_RandomGift::SecondaryTitle() const {
    return Translated("MapEvent.MysteryGift");
}

}  // namespace game
