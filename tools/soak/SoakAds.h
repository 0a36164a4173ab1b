#pragma once

#include <random>

#include "sdk/AdPolicy.h"

namespace tools {

/// Ads as a player meets them: sometimes none is ready, and one that shows is watched to the end or closed
/// early, after a while.
class SoakAds : public sdk::AdPolicy {
public:
    explicit SoakAds(unsigned seed) : random_(seed) {}

    bool IsReady(sdk::AdKind) const override { return ready_; }
    void Present(sdk::AdKind kind, const std::string& placement, std::function<void(bool)> onClosed) override;
    void Update() override;

private:
    std::mt19937 random_;
    bool ready_ = true;
    std::function<void(bool)> onClosed_;
    int framesLeft_ = 0;
    bool watched_ = false;
};

}  // namespace tools
