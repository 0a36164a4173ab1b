#include <array>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "game/scenes/UiKit.h"
#include "tests/display/DisplayTest.h"
#include "tests/support/TempDir.h"

namespace test {
namespace {

/// What frames leave time for: shaders, then the pictures and the commonest glyphs, made meanwhile on
/// threads of their own.
class ReadiedBetweenFrames : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Resources::SetRoot(temp.path() / "assets");
    }
    void TearDown() override {
        Resources::SetRoot({});
        DisplayTest::TearDown();
    }

    /// As the game does between its frames, until nothing is left to ready.
    void ReadyAll() {
        for (int call = 0; call < 100'000 && renderer->PrepareNext(); ++call)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// A picture of one colour among the game's.
    void WritePicture(const std::string& name, std::array<std::uint8_t, 4> colour) const {
        const std::filesystem::path file = temp.path() / "assets/Sprites/Ahead" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::vector<std::uint8_t> pixels;
        for (int pixel = 0; pixel < 4; ++pixel) pixels.insert(pixels.end(), colour.begin(), colour.end());
        ASSERT_TRUE((Bitmap{2, 2, pixels}.WritePng(file)));
    }

    TempDir temp;
};

TEST_F(ReadiedBetweenFrames, PicturesAreReadAheadAndOneThatCannotBeIsWhiteAndToldOfOnce) {
    WritePicture("red", {255, 0, 0, 255});
    temp.Write("assets/Sprites/Ahead/broken.png", "not a picture");

    Shoot("readied-before");
    ReadyAll();
    TakeError("broken.png");
    // Gone now, so only what was read ahead can show it.
    std::filesystem::remove(temp.path() / "assets/Sprites/Ahead/red.png");

    Transform* canvas = Canvas::Create("Canvas")->transform();
    Image* shown = AddImage(AddElement(canvas, "Red", {-100, 0}, {120, 120}), {"Sprites/Ahead/red"});
    Image* broken = AddImage(AddElement(canvas, "Broken", {100, 0}, {120, 120}), {"Sprites/Ahead/broken"});
    Shoot("readied-pictures");
    EXPECT_GT(CoverageOf(shown->transform(), Color::Rgb(0xFF0000)), 0.95f);
    EXPECT_GT(CoverageOf(broken->transform(), kWhite), 0.95f);
}

TEST_F(ReadiedBetweenFrames, PicturesStillBeingReadAheadShowAsThemselvesInAFrameThatWantsThem) {
    WritePicture("red", {255, 0, 0, 255});
    WritePicture("blue", {0, 0, 255, 255});
    temp.Write("assets/Sprites/Ahead/broken.png", "not a picture");
    Shoot("readied-before");
    renderer->PrepareNext();

    Transform* canvas = Canvas::Create("Canvas")->transform();
    const std::pair<const char*, Color> pictures[] = {
        {"red", Color::Rgb(0xFF0000)}, {"blue", Color::Rgb(0x0000FF)}, {"broken", kWhite}};
    std::vector<std::pair<Image*, Color>> shown;
    for (int index = 0; index < std::ssize(pictures); ++index) {
        const auto [name, colour] = pictures[index];
        const Vec2 at(150.0f * (index - 1), 0);
        shown.emplace_back(
            AddImage(AddElement(canvas, name, at, {120, 120}), {Concat("Sprites/Ahead/", name)}), colour);
    }
    Shoot("readied-while-reading");
    ReadyAll();
    TakeError("broken.png");
    for (const auto& [image, colour] : shown)
        EXPECT_GT(CoverageOf(image->transform(), colour), 0.95f) << image->gameObject()->name;
}

TEST_F(ReadiedBetweenFrames, GlyphsRenderedAheadDrawAsThoseRenderedForTheFrame) {
    Shoot("readied-before");
    ReadyAll();
    Transform* canvas = Canvas::Create("Canvas")->transform();
    game::Outlined(AddText(AddElement(canvas, "Plain", {0, 100}, {500, 120}), "Hue Slide 0123456789", 60));
    AddText(AddElement(canvas, "Bold", {0, -100}, {500, 120}), "{Level: 42%}", 60)->bold = true;
    Shoot("readied-glyphs");
    const Bitmap ahead = picture;

    renderer = std::move(*app::Renderer::Create());
    Shoot("readied-glyphs-for-the-frame");
    // Kept elsewhere in the atlas, a glyph's edge may be filtered a little differently; a glyph missing or
    // wrong differs in thousands of channels, by up to all of one.
    int differing = 0, most = 0;
    for (std::size_t at = 0; at < picture.pixels.size(); ++at) {
        const int difference = std::abs(ahead.pixels[at] - picture.pixels[at]);
        differing += difference > 0;
        most = std::max(most, difference);
    }
    EXPECT_LE(differing, 200);
    EXPECT_LE(most, 32);
}

}  // namespace
}  // namespace test
