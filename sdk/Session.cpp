/*
 * Brings up the services of one launch and updates the ads each frame. The constructor publishes
 * the session through `current` and the destructor clears it, while the driver object stays for
 * the next session and skips the ads when there is none.
 */
#include "sdk/Session.h"

#include <cassert>

#include "engine/core/Saturating.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "sdk/Debugger.h"

namespace sdk {
namespace {

using namespace engine;

Session* current = nullptr;

class FrameDriver : public Component {
protected:
    void Update() override {
        if (current) current->ads.Update();
        if (Platform::Current().isDebugBuild && Input::GetKeyDown(Debugger::kToggleKey))
            Debugger::SetPanelVisible(!Debugger::IsPanelVisible());
    }
};

Ref<FrameDriver> driver;

}  // namespace

Session::Session(const SessionConfig& config, AdPolicy& adPolicy)
    : ads(adPolicy),
      analytics(config.analyticsFile),
      consent(config.translate),
      remoteItems(config.remoteItemsFile) {
    current = this;
    Prefs::SetInt(kSessionCountKey, SaturatingAdd(Prefs::GetInt(kSessionCountKey), 1));
    // One driver serves successive sessions; a second would update the ads twice a frame.
    if (!driver) {
        driver = GameObject::Create("Brindlecore")->AddComponent<FrameDriver>();
        driver->gameObject()->DontDestroyOnLoad();
    }
    // Must be added before Begin, which can settle at once with a stored answer that analytics
    // would otherwise miss.
    consent.answered.Add([this](bool agreed) { analytics.allowed = agreed; });
    consent.Begin();
}

Session::~Session() {
    current = nullptr;
}

bool Session::IsRunning() {
    return current != nullptr;
}

Session& Session::Current() {
    assert(current && "the front end or the test starts a Session before the game runs");
    return *current;
}

}  // namespace sdk
