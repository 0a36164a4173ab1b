#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Asks the player to come back online. It shows when an interstitial could not be had, or when a check of
/// the network finds none; while hidden it checks 1 s after the scene starts and then every 5 s, and a
/// check that finds the network takes the popup away. "NeedNetworkCheck" carries the shown state over scene
/// loads and restarts until a check finds the network.
///
/// Keep its object active: `popup` is what shows and hides.
class AirplaneFightPopup : public Component {
public:
    Ref<RectTransform> popup;
    /// Busy while a check the player asked for runs; off whenever a check ends.
    Ref<Image> loadingVisual;
    /// The label of the popup's button, which makes way for `loadingVisual`; back on whenever a check ends.
    Ref<Text> buttonText;

    /// Also stops the checks, until the next scene or the popup's button.
    void ShowPopup();
    void HidePopup();
    /// Stops the checks and, when `_IsListening`, starts them again: 1 s from now, then every 5 s.
    void ListenToNetwork(bool _IsListening);
    /// The player asked for a check: 1 s from now, or when the one due already comes sooner. Taps that
    /// follow put it off no further.
    void CheckSoon();
    void CheckNetworkConnection();
    void EndCheck(bool value);

    bool IsShown() const;
    bool IsListening() const { return nextCheckAt_.has_value(); }

    static constexpr char kLoadingTweenId[] = "TweenLoadingFlightMode";
    static constexpr float kFirstCheckSeconds = 1;
    static constexpr float kCheckEverySeconds = 5;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::optional<double> nextCheckAt_;
};

}  // namespace game
