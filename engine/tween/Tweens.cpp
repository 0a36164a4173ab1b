#include "engine/tween/Tweens.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// Callbacks add to this list while it is walked, so loops go by index and only Step removes entries.
// A tween handed to a sequence leaves a null behind.
std::vector<std::unique_ptr<Timeline>> timelines;

void ForEachActive(auto visit) {
    for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
        if (timelines[i] && timelines[i]->IsActive()) visit(*timelines[i]);
    }
}

}  // namespace

Tween Tweens::Progress(const Object* target, float duration, std::function<void(float)> apply) {
    Timeline& timeline = *timelines.emplace_back(std::make_unique<Timeline>());
    timeline.target = target;
    timeline.duration = std::max(duration, 0.0f);
    timeline.apply = std::move(apply);
    // A tween chained from another's completion inherits the time that one had left over.
    timeline.startTime = Time::time() - Timeline::overshoot;
    return Tween(&timeline);
}

Tween Tweens::DelayedCall(const Object* target, float seconds, Action callback) {
    return Progress(target, seconds, nullptr).OnComplete(std::move(callback));
}

bool Tweens::IsTweening(std::string_view id) {
    bool found = false;
    ForEachActive([&](const Timeline& timeline) { found = found || timeline.name == id; });
    return found;
}

void Tweens::Complete(std::string_view id) {
    ForEachActive([&](Timeline& timeline) {
        if (timeline.name == id) Tween(&timeline).Complete();
    });
}

void Tweens::Kill(std::string_view id, bool complete) {
    ForEachActive([&](Timeline& timeline) {
        if (timeline.name == id) Tween(&timeline).Kill(complete);
    });
}

void Tweens::KillOn(const Object* target, bool complete) {
    ForEachActive([&](Timeline& timeline) {
        if (target && timeline.target.get() == target) Tween(&timeline).Kill(complete);
    });
}

void Tweens::KillAll() {
    ForEachActive([](Timeline& timeline) { timeline.killed = true; });
}

void Tweens::SetCapacity(int tweens, int sequences) {
    timelines.reserve(tweens + sequences);
}

std::unique_ptr<Timeline> Tweens::Release(const Timeline* timeline) {
    const auto found = std::ranges::find(timelines, timeline, &std::unique_ptr<Timeline>::get);
    return found == timelines.end() ? nullptr : std::move(*found);
}

void Tweens::Step() {
    const std::size_t existing = timelines.size();
    for (std::size_t i = 0; i < timelines.size(); ++i) {
        Timeline* timeline = timelines[i].get();
        // A chain of tweens that take no time would otherwise never let this frame end.
        if (!timeline || (i >= existing && timeline->length() <= kTimeTolerance)) continue;
        timeline->Advance(Time::time() - timeline->startTime);
    }
    std::erase_if(timelines, [](const auto& timeline) { return !timeline || !timeline->IsActive(); });
}

void Tweens::Reset() {
    timelines.clear();
}

}  // namespace engine
