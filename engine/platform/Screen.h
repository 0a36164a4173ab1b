#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// The drawing surface, in pixels. Screen points count from its bottom left.
class Screen {
public:
    /// Width over height of the widest shape that still counts as a phone: 9:16.
    static constexpr float kPhoneAspect = 0.5625f;

    static int width() { return width_; }
    static int height() { return height_; }
    static Vec2 size() { return {width_, height_}; }
    static float aspect() { return static_cast<float>(width_) / height_; }
    static bool IsTablet() { return aspect() > kPhoneAspect; }

    static void SetSize(int width, int height) {
        if (width < 1 || height < 1 || (width == width_ && height == height_)) return;
        width_ = width;
        height_ = height;
        resized.Invoke();
    }

    static inline Event<> resized;

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace engine
