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

/// The game in a phone-sized window, drawn by the real renderer.
class DisplayTest : public GameTest {
protected:
    void SetUp() override {
        auto opened = app::Window::Open({540, 960}, false);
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

    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::Renderer> renderer;
    Bitmap picture;
};

}  // namespace test
