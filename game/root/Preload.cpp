/*
 * Starts the game in a fixed chain: Awake subscribes to the SDK, its callback initialises the
 * remote configuration, and that in turn leads to LoadScene.
 */
#include "game/root/Preload.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/root/PlayerTypeTracker.h"

namespace game {

void Preload::Awake() {
    constexpr int kBootFrameRate = 60;
    // Both components are looked up before subscribing, because the callback chain uses them.
    m_RemoteConfigLoader = gameObject()->GetComponent<RemoteConfigLoader>();
    m_LoadingScreenManager = gameObject()->GetComponent<LoadingScreenManager>();
    sdk::Brindlecore::SubscribeOnInitFinishedEvent(SubscribeBrindlecoreOnInitFinishedEvent());
    Time::targetFrameRate = kBootFrameRate;
    Platform::Current().keepScreenAwake = true;
    Platform::Current().multiTouchEnabled = false;
}

sdk::Brindlecore::InitHandler Preload::SubscribeBrindlecoreOnInitFinishedEvent() {
    // The handler may outlive this component, so it holds a Ref and does nothing once the object
    // is gone.
    return [self = Ref(this)](sdk::BrindlecoreInitCallbackResult results) {
        if (self) self->OnBrindlecoreInitialized(results);
    };
}

void Preload::OnBrindlecoreInitialized(sdk::BrindlecoreInitCallbackResult) {
    m_RemoteConfigLoader->Init([this] { LoadScene(); });
}

void Preload::LoadScene() {
    // Not before now: the balancer takes its numbers from the configuration as it wakes.
    PlayerTypeTracker::EnsureExists();
    m_LoadingScreenManager->LoadGame();
}

}  // namespace game
