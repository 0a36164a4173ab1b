#pragma once

#include <random>

#include "sdk/AdPolicy.h"

namespace sdk {

/// Ads without a screen, for tests and headless runs.
class ScriptedAdPolicy : public AdPolicy {
public:
    enum class Outcome { Watch, Decline, NotReady, SeededRandom };

    Outcome outcome = Outcome::Watch;
    /// How long an ad lasts; at 0 it is over before the request returns.
    int delayFrames = 0;

    explicit ScriptedAdPolicy(unsigned seed = 0) : generator_(seed) {}

    bool IsReady(AdKind) const override { return outcome != Outcome::NotReady; }
    void Present(AdKind kind, const std::string& placement, std::function<void(bool)> onClosed) override;
    void Update() override;

private:
    void Close();

    std::mt19937 generator_;
    std::function<void(bool)> onClosed_;
    long closingFrame_ = 0;
};

}  // namespace sdk
