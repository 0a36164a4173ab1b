#include "tools/soak/SoakAds.h"

#include <utility>

namespace tools {
namespace {

/// How often the availability of ads may change, and for how long an ad may play, in frames.
constexpr int kAvailabilityChangeOneIn = 300;
constexpr int kLongestAdFrames = 150;

}  // namespace

void SoakAds::Present(sdk::AdKind, const std::string&, std::function<void(bool)> onClosed) {
    onClosed_ = std::move(onClosed);
    framesLeft_ = std::uniform_int_distribution(0, kLongestAdFrames)(random_);
    watched_ = std::bernoulli_distribution(0.7)(random_);
}

void SoakAds::Update() {
    if (std::uniform_int_distribution(1, kAvailabilityChangeOneIn)(random_) == 1)
        ready_ = std::bernoulli_distribution(0.8)(random_);
    if (onClosed_ && framesLeft_-- <= 0) std::exchange(onClosed_, nullptr)(watched_);
}

}  // namespace tools
