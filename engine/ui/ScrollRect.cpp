/*
 * Scrolls by moving the content's anchored position; the offset is read back from the two
 * rectangles rather than stored. A drag moves the content directly and measures a velocity in
 * content units per second. After it, LateUpdate either lets that velocity decay or closes in on a
 * glide target, which a page or the wheel sets as a normalized position. Starting a glide clears
 * the velocity, and starting a drag clears both.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kGlideRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 1;

/// The share of the way that something closing in at `rate` covers in this frame.
float Approach(float rate) {
    // Exponential, so that two half frames cover as much of the way as one whole frame.
    return 1 - std::exp(-rate * Time::deltaTime());
}

}  // namespace

float ScrollRect::hiddenLength() const {
    return content ? std::max(content->rect().size[axis()] - viewport()->rect().size[axis()], 0.0f) : 0;
}

float ScrollRect::offset() const {
    if (!content) return 0;
    // How far the viewport's low edge is past the content's: edges at -50 and -150 give 100.
    return viewport()->rect().min[axis()] - content->localPosition()[axis()] - content->rect().min[axis()];
}

void ScrollRect::SetOffset(float target) {
    const float hidden = hiddenLength();
    // A larger offset moves the content backwards, hence current minus target. Missing content has
    // no hidden length and stops here.
    if (hidden > 0) content->anchoredPosition[axis()] += offset() - std::clamp(target, 0.0f, hidden);
}

float ScrollRect::normalizedPosition() const {
    return hiddenLength() > 0 ? offset() / hiddenLength() : 0;
}

void ScrollRect::SetNormalizedPosition(float position) {
    velocity_ = 0;
    glideTarget_.reset();
    SetOffset(position * hiddenLength());
}

int ScrollRect::nearestPage() const {
    return pageCount > 1 ? static_cast<int>(std::lround(normalizedPosition() * (pageCount - 1))) : 0;
}

void ScrollRect::ScrollToPage(int page) {
    if (pageCount < 2) return;
    velocity_ = 0;
    // Pages are spread evenly from 0 to 1: of five pages, page 1 sits at 0.25.
    glideTarget_ = std::clamp(static_cast<float>(page) / (pageCount - 1), 0.0f, 1.0f);
}

bool ScrollRect::AcceptsDrag(Vec2 distance) const {
    return draggable && std::abs(distance[axis()]) >= std::abs(distance[1 - axis()]);
}

void ScrollRect::OnBeginDrag() {
    dragging_ = true;
    velocity_ = 0;
    glideTarget_.reset();
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(Vec2 delta) {
    const float scale = transform()->lossyScale()[axis()];
    if (scale == 0) return;
    // Screen pixels become content units. The sign flips because dragging content up or right
    // brings its lower or left part into view.
    const float moved = -delta[axis()] / scale;
    SetOffset(offset() + moved);
    if (Time::deltaTime() > 0)
        velocity_ = std::lerp(velocity_, moved / Time::deltaTime(), Approach(kVelocitySmoothing));
}

void ScrollRect::OnEndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
    ScrollToPage(nearestPage());
    onEndDrag.Invoke();
}

bool ScrollRect::OnScroll(Vec2 notches) {
    const float hidden = hiddenLength();
    // Declining leaves the wheel to the elements above, and keeps a zero length out of the
    // division below.
    if (wheelStep <= 0 || notches[axis()] == 0 || hidden <= 0 || dragging_) return false;
    // Turns in quick succession add up rather than each starting from wherever the glide has got to.
    const float from = glideTarget_ ? *glideTarget_ * hidden : offset();
    velocity_ = 0;
    glideTarget_ = std::clamp((from + notches[axis()] * wheelStep) / hidden, 0.0f, 1.0f);
    return true;
}

void ScrollRect::LateUpdate() {
    if (dragging_) return;
    if (glideTarget_) {
        const float target = *glideTarget_ * hiddenLength();
        SetOffset(std::lerp(offset(), target, Approach(kGlideRate)));
        // Snapping goes through the setter because that also clears the target, which ends the
        // glide.
        if (std::abs(offset() - target) < kRestDistance) SetNormalizedPosition(*glideTarget_);
    } else if (std::abs(velocity_) > kRestSpeed) {
        velocity_ *= std::pow(decelerationRate, Time::deltaTime());
        SetOffset(offset() + velocity_ * Time::deltaTime());
    }
}

void ScrollRect::OnCloned(const CloneMap& clones) {
    clones.Relink(content);
}

}  // namespace engine
