/*
 * Chooses between the play button and the video button by polling the life count from a sequence.
 * `Init` starts that sequence, or shows the play button for good when lives are switched off or
 * the scene has none. The loop acts on changes between two readings and ends once a life has come
 * back.
 */
#include "game/meta/LifeCountdownButton.h"

#include "game/board/Controller.h"
#include "game/meta/LivesManager.h"
#include "game/root/Localization.h"
#include "game/root/R.h"
#include "game/root/U.h"
#include "game/rules/LifeRefill.h"

namespace game {
namespace {

constexpr float kCheckSeconds = 1;
/// Anything but none: the first check must find the count changed.
constexpr int kNoCountYet = 5;

}  // namespace

void LifeCountdownButton::Init() {
    // A repeated call would otherwise leave two loops writing to the same buttons.
    check_.Stop();
    if (!RemoteConfigLoader::LivesSystemConfig.IsEnabled || !LivesManager::get) {
        SetActive(rwButton, false);
        SetActive(playButton, true);
        return;
    }
    check_ = StartSequence(AnimCheck());
}

Sequence LifeCountdownButton::AnimCheck() {
    for (int previous = kNoCountYet;;) {
        LivesManager& manager = *LivesManager::get;
        const int lives = manager.GetLives();
        bool returned = false;
        if (lives == 0) {
            if (previous != 0) {
                SetActive(playButton, false);
                SetActive(rwButton, true);
            }
            chronoText->text = Localization::GetTranslation("Generic.FreeIn") +
                               WaitText(static_cast<int>(manager.GetTimer().count()));
        } else if (previous == 0) {
            SetActive(playButton, true);
            SetActive(rwButton, false);
            returned = true;
        }
        // Only the step to or from zero swaps buttons: readings of 0, 0, 1 swap on the first and
        // third, while a first reading of 3 leaves them as they are.
        previous = lives;
        co_await Wait(kCheckSeconds);
        // Watching for the next drop to none is the next `Init`'s.
        if (returned || !LivesManager::get) co_return;
    }
}

void LifeCountdownButton::OnRWWatched() {
    Button* play = playButton->gameObject()->GetComponentInChildren<Button>();
    if (play) play->onClick.Invoke();
}

void LifeCountdownButton::ResumeGame() {
    LivesManager::SetLives(LivesManager::lives() + 1);
    if (R::get && R::get->controls) R::get->controls->StartGame();
}

}  // namespace game
