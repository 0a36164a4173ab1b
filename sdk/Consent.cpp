/*
 * Finds out whether the player agrees, remembers the answer and tells those who wait for it. Begin
 * and Ask both end in Settle, which keeps the answer in memory, raises `answered` and then runs
 * the handlers that WhenSettled queued; a handler that comes later runs at once. Only an answer
 * given on the panel is written to Prefs.
 */
#include "sdk/Consent.h"

#include "engine/core/World.h"
#include "engine/store/Prefs.h"

namespace sdk {
namespace {

using namespace engine;

constexpr char kConsentKey[] = "ZORVEX_PRIVACY_CONSENT";

void ShowPanel(const Translate& translate, std::function<void(bool)> onAnswer) {
    constexpr Color kInk = Color::Rgb(0x2D2F58);
    RectTransform* root = CreateOverlay("PrivacyPanel", Color::Rgb(0x15172B, 0.75f));
    RectTransform* panel = AddElement(root, "Panel", {0, 0}, {900, 1000});
    AddImage(panel, {"Sprites/rounded", 60});
    AddText(AddElement(panel, "Title", {0, 380}, {780, 120}), translate("Sdk.PrivacyTitle"), 76, kInk);
    Text* body =
        AddText(AddElement(panel, "Body", {0, 110}, {760, 380}), translate("Sdk.PrivacyBody"), 46, kInk);
    body->bold = false;
    body->wrap = true;

    const auto answer = [=](bool agreed) {
        return [=] {
            Destroy(root->gameObject());
            onAnswer(agreed);
        };
    };
    AddOverlayButton(AddElement(panel, "Accept", {0, -200}, {620, 140}), translate("Sdk.Accept"),
                     Color::Rgb(0x3CCB7F), answer(true));
    AddOverlayButton(AddElement(panel, "Decline", {0, -365}, {620, 120}), translate("Sdk.Decline"),
                     Color::Rgb(0x9A9EC4), answer(false));
}

}  // namespace

void Consent::Begin() {
    // With no `translate_` and no stored answer the default 1 settles as agreed, but nothing is
    // stored, so a later launch that has a panel still asks. A stored 0 declines either way.
    if (Prefs::HasKey(kConsentKey) || !translate_) return Settle(Prefs::GetInt(kConsentKey, 1) == 1);
    Ask(nullptr);
}

void Consent::Ask(Action onClosed) {
    if (!onClosed) onClosed = [] {};
    if (!translate_) return onClosed();
    ShowPanel(translate_, [this, onClosed](bool agreed) {
        Prefs::SetInt(kConsentKey, agreed);
        Settle(agreed);
        onClosed();
    });
}

void Consent::WhenSettled(Brindlecore::InitHandler handler) {
    if (!handler) return;
    if (agreed_) return handler({*agreed_, *agreed_});
    waiting_.push_back(std::move(handler));
}

void Consent::Settle(bool agreed) {
    agreed_ = agreed;
    answered.Invoke(agreed);
    // The list is emptied before the handlers run, so an answer changed later through Ask does not
    // call them again.
    for (const auto& handler : std::exchange(waiting_, {})) handler({agreed, agreed});
}

}  // namespace sdk
