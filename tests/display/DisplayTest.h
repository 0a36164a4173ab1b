#pragma once

#include "app/Window.h"
#include "app/gl/Renderer.h"
#include "tests/support/GameTest.h"

namespace test {

/// The pictures are kept in the build folder, for a person to look at.
inline std::filesystem::path ScreenshotFile(const std::string& name) {
    std::filesystem::create_directories(SCREENSHOT_DIR);
    return std::filesystem::path(SCREENSHOT_DIR) / (name + ".png");
}

inline bool Resembles(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.12f;
}

/// The share of the area's pixels that have about this colour.
inline float Coverage(const Bitmap& picture, const Rect& area, Color color) {
    int matching = 0;
    for (int y = area.min.y; y < area.max().y; ++y) {
        for (int x = area.min.x; x < area.max().x; ++x) matching += Resembles(picture.GetPixel(x, y), color);
    }
    return matching / (area.size.x * area.size.y);
}

/// How many pixels the two pictures of one size do not share.
inline int PixelsApart(const Bitmap& a, const Bitmap& b) {
    int apart = 0;
    for (std::size_t at = 0; at < a.pixels.size(); at += 4)
        apart += !std::equal(a.pixels.begin() + at, a.pixels.begin() + at + 4, b.pixels.begin() + at);
    return apart;
}

inline Rect Around(Vec2 center, Vec2 size = Vec2(4)) {
    return {center - size / 2.0f, size};
}

/// Where an element is on the screen.
inline Rect ScreenRectOf(const Transform* element) {
    const auto corners = const_cast<Transform*>(element)->AsRect()->GetWorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2] - corners[0])};
}

/// The game in a phone-sized window, drawn by the real renderer.
class DisplayTest : public GameTest {
protected:
    void SetUp() override { OpenWindow({540, 960}); }
    /// The screen takes the window's size, as it does in the game.
    void OpenWindow(glm::ivec2 size) {
        renderer.reset();
        window.reset();
        auto opened = app::Window::Open(size, false);
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(*opened);
        renderer = std::move(*app::Renderer::Create());
    }
    /// Draws a frame into `picture` and keeps it under `name`.
    void Shoot(const std::string& name) {
        renderer->Draw();
        picture = renderer->Capture();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        EXPECT_TRUE(picture.WritePng(ScreenshotFile(name)));
    }
    /// The share of the element's pixels on screen that have about this colour, in the last frame shot.
    float CoverageOf(const Transform* element, Color color) const {
        Rect area = ScreenRectOf(element);
        const Vec2 low = glm::max(area.min, Vec2(0));
        const Vec2 high = glm::min(area.max(), Vec2(picture.width, picture.height));
        return high.x > low.x && high.y > low.y ? Coverage(picture, {low, high - low}, color) : 0;
    }

    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::Renderer> renderer;
    Bitmap picture;
};

}  // namespace test
