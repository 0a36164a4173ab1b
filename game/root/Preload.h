#pragma once

#include "game/root/LoadingScreenManager.h"
#include "game/root/RemoteConfigLoader.h"
#include "sdk/Brindlecore.h"

namespace game {

/// Start-up: waits for the services, has the configuration loaded and then the first scene.
class Preload : public Component {
public:
    sdk::Brindlecore::InitHandler SubscribeBrindlecoreOnInitFinishedEvent();
    void OnBrindlecoreInitialized(sdk::BrindlecoreInitCallbackResult results);
    void LoadScene();

protected:
    void Awake() override;

private:
    Ref<RemoteConfigLoader> m_RemoteConfigLoader;
    Ref<LoadingScreenManager> m_LoadingScreenManager;
};

}  // namespace game
