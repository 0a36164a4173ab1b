/*
 * Plays reward bursts with pooled icons and texts, and makes sure that their callbacks are paid.
 * `AnimateCurrency` takes items from the pools and gathers them in a shared flight, which `Launch`
 * turns into one timed sequence. A flight ends either when its sequence completes or when `Clear`
 * cuts it short. Membership of the list of playing flights tells the two apart, so the final
 * callback is not run by both. Items go back to the pools before that callback runs, which lets it
 * start another burst.
 */
#include "game/meta/OldGenericRewardAnimator.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Canvas.h"
#include "game/root/RemoteConfigLoader.h"

namespace game {
namespace {

constexpr float kScatterSeconds = 0.1f;
constexpr float kFirstGap = 0.08f;
constexpr float kGapShrink = 0.005f;
constexpr float kFirstFlight = 0.6f;
constexpr float kFlightShrink = 0.02f;
constexpr float kShortestFlight = 0.1f;
constexpr float kTextAfter = 0.5f;
constexpr Vec2 kTextStart{0, 100};
constexpr float kTextRise = 200;
constexpr float kTextRiseSeconds = 1;
constexpr float kTextFadeSeconds = 2;
/// How long a burst without icons lasts after what it shows.
constexpr float kWithoutIconsSeconds = 1;

Vec2 InUnitDisc() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the area: a quarter of the disc lies within
    // radius 0.5, and a random value of 0.25 gives exactly that radius. Without it the points
    // would crowd the centre.
    return std::sqrt(Random::value()) * Vec2(std::cos(angle), std::sin(angle));
}

/// On `origin`'s spot, then under `parent` without moving on screen.
void PlaceOn(RectTransform* item, RectTransform* origin, Transform* parent, Vec2 localPosition) {
    // Under the origin first, so that `localPosition` counts from there; the last step changes the
    // parent but keeps the place on screen.
    item->SetParent(origin);
    item->SetLocalPosition({localPosition, 0});
    item->localScale = Vec3(1);
    item->SetParent(parent, true);
}

/// A pooled item, or a new one made from the template when the pool is empty.
template <class Item>
Item TakeFrom(std::deque<Item>& ready, const Item& base, RectTransform* layer) {
    // A pooled reference may have lapsed with its scene; such entries are dropped until a live one
    // turns up.
    while (!ready.empty()) {
        Item item = ready.front();
        ready.pop_front();
        if (item.Tr) return item;
    }
    GameObject* made = Instantiate(*base.Tr->gameObject(), layer);
    made->transform()->localScale = Vec3(1);
    Item item;
    item.Tr = made->transform()->AsRect();
    // Only the icon item has an `Img` member, so the choice between picture and text is made at
    // compile time.
    if constexpr (requires { item.Img; }) {
        item.Img = made->GetComponent<Image>();
    } else {
        item.Text = made->GetComponent<engine::Text>();
    }
    return item;
}

/// Back in its pool, inactive; false for an item that a closing scene has taken with it.
template <class Item>
bool ReturnTo(std::deque<Item>& ready, const Item& item, RectTransform* layer) {
    if (!item.Tr) return false;
    // Tweens still running on the transform would go on moving the item in the pool or in its next
    // flight.
    Tweens::KillOn(item.Tr);
    item.Tr->localScale = Vec3(1);
    item.Tr->SetParent(layer);
    item.Tr->gameObject()->SetActive(false);
    ready.push_back(item);
    return true;
}

}  // namespace

OldGenericRewardAnimator* OldGenericRewardAnimator::Instance() {
    // Covers a call that comes before the animator has woken.
    if (!_instance) _instance = FindObjectOfType<OldGenericRewardAnimator>();
    return _instance;
}

void OldGenericRewardAnimator::Awake() {
    if (_instance && _instance.get() != this) return Destroy(gameObject());
    _instance = this;
}

void OldGenericRewardAnimator::OnDisable() {
    // The outstanding callbacks run inside this call, while the component is being disabled.
    Clear();
}

float OldGenericRewardAnimator::LeaveTime(int index, float delay) {
    // The first icon waits for the scatter to end. With no delay, icon 2 leaves at 0.1 + 0.08 +
    // 0.075 = 0.255 seconds. The gap reaches zero at the 17th step, and the clamp keeps later ones
    // from turning negative.
    float start = delay + kScatterSeconds;
    for (int k = 0; k < index; ++k) start += std::max(0.0f, kFirstGap - kGapShrink * k);
    return start;
}

float OldGenericRewardAnimator::FlightTime(int index) {
    // Icon 0 flies for 0.6 seconds and icon 10 for 0.4; from icon 25 on the floor of 0.1 holds.
    return std::max(kFirstFlight - kFlightShrink * index, kShortestFlight);
}

void OldGenericRewardAnimator::AnimateCurrency(int qty, int steps, RectTransform* origin,
                                               RectTransform* destination, Vec2 size, bool useText,
                                               bool useCurrency, Action tickCallback, Action finalCallback,
                                               float delay, Transform* parent, float circleSize, Sprite icon,
                                               bool useRandomRot) {
    // With nothing to show the end is still reported, at once and without ticks.
    if (steps <= 0 || qty == 0) {
        if (finalCallback) finalCallback();
        return;
    }
    if (!references.BaseItem.Img || !references.BaseText.Text || !references.DefaultLayer) {
        // Nothing can fly, but the reward is still the player's.
        Log::Error("\"", gameObject()->name, "\" lacks its icon, its text or its pool; paying at once");
        // As many ticks as the icons would have given, and none for a burst without currency.
        for (int i = 0; useCurrency && i < steps; ++i) {
            if (tickCallback) tickCallback();
        }
        if (finalCallback) finalCallback();
        return;
    }
    if (!origin) origin = references.DefaultOrigin;
    if (!destination) destination = references.DefaultDestination;
    if (!parent) parent = transform();
    // Shared by all bursts, but `Launch` reads it within this same call, so each burst scatters by
    // its own size.
    references.CircleSize = circleSize;
    if (icon.path.empty()) {
        icon = RemoteConfigLoader::CoinSystem.IsEnabled ? references.CrownSprite
                                                        : references.BaseItem.Img->sprite;
    }

    auto flight = std::make_shared<Flight>();
    flight->tick = std::move(tickCallback);
    flight->final = std::move(finalCallback);
    if (useCurrency) {
        for (int i = 0; i < steps; ++i) {
            ImageAnimationItem item = TakeItem();
            item.Tr->sizeDelta = size;
            PlaceOn(item.Tr, origin, parent, Vec2(0));
            item.Img->sprite = icon;
            item.Tr->localRotation = useRandomRot ? Euler({0, 0, Random::Range(0.0f, 360.0f)}) : kNoRotation;
            flight->icons.push_back(item);
            _movingItems.push_back(item);
        }
        // Set only along with the icons, so a burst that shows just text owes no ticks.
        flight->ticksLeft = steps;
    }
    if (useText) {
        TextAnimatedItem text = TakeText();
        PlaceOn(text.Tr, origin, parent, kTextStart);
        text.Text->text = Concat("+ ", qty);
        // Placed now but hidden until its moment in the sequence.
        text.Tr->gameObject()->SetActive(false);
        flight->text = text;
        _movingTexts.push_back(text);
    }
    Launch(flight, destination, delay);
}

void OldGenericRewardAnimator::Launch(const std::shared_ptr<Flight>& flight, RectTransform* destination,
                                      float delay) {
    TweenSequence sequence(this);
    flight->sequence = sequence;
    _playingSequences.push_back(flight);
    // A plain pointer, because a shared one held by the sequence's callbacks would form a cycle
    // with the flight that holds the sequence. The list of playing flights keeps the flight alive
    // meanwhile.
    Flight* const self = flight.get();

    if (flight->text) {
        // The text is captured by value and checked again, since its object may be gone by then.
        // The tweens started here are not part of the sequence and have to be ended on their own.
        sequence.Insert(delay + kTextAfter, Tweens::DelayedCall(nullptr, 0, [text = *flight->text] {
                            if (!text.Tr) return;
                            text.Text->color.a = 1;
                            text.Tr->gameObject()->SetActive(true);
                            TweenAnchoredPosition(text.Tr, text.Tr->anchoredPosition + Vec2(0, kTextRise),
                                                  kTextRiseSeconds);
                            TweenAlpha(text.Text.get(), 0, kTextFadeSeconds);
                        }));
    }
    if (flight->icons.empty()) sequence.AppendInterval(kWithoutIconsSeconds);

    // Read once at launch: icons do not follow a destination that moves afterwards.
    const Vec3 target = destination ? destination->position() : transform()->position();
    for (int i = 0; i < std::ssize(flight->icons); ++i) {
        RectTransform* icon = flight->icons[i].Tr;
        icon->gameObject()->SetActive(true);
        const Vec2 scattered = icon->anchoredPosition + InUnitDisc() * references.CircleSize;
        sequence.Insert(delay,
                        TweenAnchoredPosition(icon, scattered, kScatterSeconds).SetEase(Ease::OutQuad));
        const float leave = LeaveTime(i, delay), flightTime = FlightTime(i);
        sequence.Insert(leave,
                        TweenPosition(icon, target, flightTime).SetEase(Ease::OutQuad).OnComplete([icon] {
                            icon->gameObject()->SetActive(false);
                        }));
        // With no delay, icon 0 lands at 0.1 + 0.6 = 0.7 seconds and icon 1 at 0.18 + 0.58 = 0.76.
        sequence.Insert(leave + flightTime, Tweens::DelayedCall(nullptr, 0, [this, self] { Tick(*self); }));
    }
    sequence.OnComplete([this, weak = std::weak_ptr(flight)] {
        const std::shared_ptr<Flight> ended = weak.lock();
        // `Recycle` fails for a flight that `Clear` has already taken, which keeps the final
        // callback from running twice.
        if (ended && Recycle(ended) && ended->final) ended->final();
    });
}

void OldGenericRewardAnimator::Tick(Flight& flight) {
    if (flight.ticksLeft <= 0) return;
    // Counted before the call, so that a callback leading into `Clear` does not find this tick
    // still unpaid.
    --flight.ticksLeft;
    if (flight.tick) flight.tick();
}

bool OldGenericRewardAnimator::Recycle(const std::shared_ptr<Flight>& flight) {
    const auto playing = std::ranges::find(_playingSequences, flight);
    if (playing == _playingSequences.end()) return false;
    _playingSequences.erase(playing);
    for (ImageAnimationItem& item : flight->icons) {
        // Matched by transform, which identifies an item.
        std::erase_if(_movingItems, [&](const ImageAnimationItem& moving) { return moving.Tr == item.Tr; });
        ReturnItem(item);
    }
    if (flight->text) {
        std::erase_if(_movingTexts,
                      [&](const TextAnimatedItem& moving) { return moving.Tr == flight->text->Tr; });
        ReturnText(*flight->text);
    }
    return true;
}

void OldGenericRewardAnimator::Clear() {
    // The callbacks may start new flights, so the ended ones leave the lists before any of them runs.
    std::vector<std::shared_ptr<Flight>> ended = std::move(_playingSequences);
    _playingSequences.clear();
    // All sequences stop before any item returns to its pool, so none can move an item that a
    // callback reuses.
    for (const std::shared_ptr<Flight>& flight : ended) flight->sequence.Kill();
    for (ImageAnimationItem& item : std::exchange(_movingItems, {})) ReturnItem(item);
    for (TextAnimatedItem& text : std::exchange(_movingTexts, {})) ReturnText(text);
    // Missing ticks come before the end: a burst of 5 with 2 landed gets 3 more ticks, then its
    // final callback.
    for (const std::shared_ptr<Flight>& flight : ended) {
        while (flight->ticksLeft > 0) Tick(*flight);
        if (flight->final) flight->final();
    }
}

ImageAnimationItem OldGenericRewardAnimator::TakeItem() {
    return TakeFrom(_readyItems, references.BaseItem, references.DefaultLayer);
}

TextAnimatedItem OldGenericRewardAnimator::TakeText() {
    return TakeFrom(_readyTexts, references.BaseText, references.DefaultLayer);
}

void OldGenericRewardAnimator::ReturnItem(ImageAnimationItem item) {
    // The picture is let go while the icon waits; the next burst sets its own.
    if (ReturnTo(_readyItems, item, references.DefaultLayer)) item.Img->sprite = {};
}

void OldGenericRewardAnimator::ReturnText(TextAnimatedItem text) {
    // The fade runs on the text component, not on the transform whose tweens `ReturnTo` ends, so
    // it is stopped separately.
    if (ReturnTo(_readyTexts, text, references.DefaultLayer)) Tweens::KillOn(text.Text);
}

void OldGenericRewardAnimator::SetDefaultOriginPosition(Vec3 position) {
    if (references.DefaultOrigin) references.DefaultOrigin->SetPosition(position);
}

Transform* OldGenericRewardAnimator::FindRootCanvasTransform(Transform* t) {
    Transform* root = nullptr;
    for (Transform* at = t; at; at = at->parent()) {
        // The climb goes on past a match, so the outermost canvas wins over nested ones.
        if (at->gameObject()->GetComponent<Canvas>()) root = at;
    }
    return root ? root : t;
}

}  // namespace game
