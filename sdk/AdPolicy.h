#pragma once

#include <functional>
#include <string>

namespace sdk {

enum class AdKind { RewardedVideo, Interstitial };

/// Decides whether there are ads and how each one ends.
class AdPolicy {
public:
    virtual ~AdPolicy() = default;

    virtual bool IsReady(AdKind kind) const = 0;
    /// Shows an ad and, when it is over, tells `onClosed` whether it was watched to the end.
    virtual void Present(AdKind kind, const std::string& placement, std::function<void(bool)> onClosed) = 0;
    /// Once a frame.
    virtual void Update() {}
};

}  // namespace sdk
