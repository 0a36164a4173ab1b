#pragma once

#include <optional>

#include "sdk/Brindlecore.h"
#include "sdk/Overlay.h"

namespace sdk {

/// The player's privacy choice: asked on the first launch, remembered, and open to change.
class Consent {
public:
    /// Without `translate` there is no panel to ask with, and an unanswered question counts as agreed.
    explicit Consent(Translate translate) : translate_(std::move(translate)) {}

    /// Settles with the stored answer, or asks for one.
    void Begin();
    void Ask(engine::Action onClosed);
    void WhenSettled(Brindlecore::InitHandler handler);

    engine::Event<bool> answered;

private:
    void Settle(bool agreed);

    Translate translate_;
    std::optional<bool> agreed_;
    std::vector<Brindlecore::InitHandler> waiting_;
};

}  // namespace sdk
