/*
 * Puts six coloured sprites and one with a missing file on a fresh canvas and draws a single
 * frame. Since nothing is drawn beforehand, that frame must already show the right colours, with
 * plain white for the picture that has no file.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tests/display/DisplayTest.h"

namespace test {
namespace {

class NewPictures : public DisplayTest {};

// A frame's new pictures are read together, on several threads, before the frame is drawn.
TEST_F(NewPictures, AreAllReadForTheirFirstFrameAndOneThatCannotBeIsWhite) {
    Transform* canvas = Canvas::Create("Canvas")->transform();
    const std::pair<const char*, std::uint32_t> colours[] = {{"FF5672", 0xFF5672}, {"3584FF", 0x3584FF},
                                                             {"2FD49A", 0x2FD49A}, {"8655F0", 0x8655F0},
                                                             {"FF8A2B", 0xFF8A2B}, {"35D3E8", 0x35D3E8}};
    std::vector<std::pair<Image*, Color>> drops;
    for (int index = 0; index < std::ssize(colours); ++index) {
        // Three to a row: x is -150, 0 or 150, and y is 0, then 150. The missing picture sits
        // below them at -200, so no areas overlap.
        const Vec2 at(150.0f * (index % 3 - 1), 150.0f * (index / 3));
        const std::string name = Concat("booster_color_", colours[index].first);
        drops.emplace_back(AddImage(AddElement(canvas, name, at, {120, 120}), {"Sprites/" + name}),
                           Color::Rgb(colours[index].second));
    }
    Image* missing =
        AddImage(AddElement(canvas, "Missing", {0, -200}, {120, 120}), {"Sprites/no_such_picture"});
    Shoot("new-pictures");
    // The error naming the file is expected, and is taken after the draw that tries to read it.
    TakeError("no_such_picture");
    for (const auto& [drop, colour] : drops)
        EXPECT_GT(CoverageOf(drop->transform(), colour), 0.2f) << drop->gameObject()->name;
    EXPECT_GT(CoverageOf(missing->transform(), kWhite), 0.95f);
}

}  // namespace
}  // namespace test
