#include "game/meta/NewLifeRWPopup.h"

#include "game/meta/LivesManager.h"
#include "game/root/Localization.h"
#include "game/rules/LifeRefill.h"

namespace game {
namespace {

constexpr float kCountdownSeconds = 1;

}  // namespace

void NewLifeRWPopup::Init() {
    FullscreenPopup::Init();
    lifeGainedPopup->Init();
}

void NewLifeRWPopup::Show(const std::string& message, bool isKey) {
    FullscreenPopup::Show(message, isKey);
    // Its own object's sequences end when it is hidden; while it shows, one countdown is enough.
    countdown_.Stop();
    countdown_ = StartSequence(AnimCountdown());
}

Sequence NewLifeRWPopup::AnimCountdown() {
    while (LivesManager::get) {
        const auto left = static_cast<int>(LivesManager::get->GetTimer().count());
        // In the same words and form as the play button's wait.
        countdownText->text = Localization::GetTranslation("Generic.FreeIn") + WaitText(left);
        // Once the count is full there is nothing to wait for, nor any life to offer.
        CheckIfLivesFull();
        co_await Wait(kCountdownSeconds);
    }
}

void NewLifeRWPopup::CheckIfLivesFull() {
    LivesManager::get->UpdateLivesAndTimer();
    if (LivesManager::lives() >= LivesManager::get->maxLives) ifAllLivesFullEvent.Invoke();
}

void NewLifeRWPopup::GainOneLife() {
    LivesManager::get->AddLife(1);
}

}  // namespace game
