#pragma once

#include "sdk/AdPolicy.h"
#include "sdk/Overlay.h"

namespace sdk {

/// The desktop's ads: a full screen with a title, a countdown and a close button, as a player sees an ad;
/// the placement is logged. Closing before the countdown ends counts as not watched.
class SimulatedAdScreen : public AdPolicy {
public:
    static constexpr float kVideoSeconds = 5;
    static constexpr float kInterstitialSeconds = 3;

    explicit SimulatedAdScreen(Translate translate) : translate_(std::move(translate)) {}

    bool IsReady(AdKind) const override { return true; }
    void Present(AdKind kind, const std::string& placement, std::function<void(bool)> onClosed) override;
    void Update() override;

private:
    void Close();
    float secondsLeft() const;

    Translate translate_;
    std::function<void(bool)> onClosed_;
    engine::Ref<engine::GameObject> screen_;
    engine::Ref<engine::Image> ring_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::RectTransform> continueButton_;
    double startTime_ = 0;
    float duration_ = 0;
};

}  // namespace sdk
