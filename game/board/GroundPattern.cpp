#include "game/board/GroundPattern.h"

#include <map>

#include "engine/assets/Bitmap.h"

namespace game {
namespace {

constexpr int kPixelsPerCell = 32;
/// How wide the groove between two cells is on each, and how much darker.
constexpr float kGrooveWidth = 2.5f;
constexpr float kGrooveShade = 0.87f;

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

std::uint32_t Packed(const CellPaint& cell) {
    return Byte(cell.color.r) << 16 | Byte(cell.color.g) << 8 | Byte(cell.color.b) | cell.grooved << 24;
}

/// How far into its cell a pixel is, from the nearest edge.
float Inset(int pixel) {
    const float within = static_cast<float>(pixel % kPixelsPerCell) + 0.5f;
    return std::min(within, kPixelsPerCell - within);
}

std::shared_ptr<const Bitmap> Draw(const CellPaints& cells) {
    auto bitmap = std::make_shared<Bitmap>();
    const int columns = static_cast<int>(cells.size()), rows = static_cast<int>(cells.front().size());
    bitmap->width = columns * kPixelsPerCell;
    bitmap->height = rows * kPixelsPerCell;
    bitmap->pixels.reserve(static_cast<std::size_t>(bitmap->width) * bitmap->height * 4);
    for (int row = 0; row < bitmap->height; ++row) {
        // The top row of pixels is the far edge of the rectangle.
        const int y = rows - 1 - row / kPixelsPerCell;
        for (int column = 0; column < bitmap->width; ++column) {
            const CellPaint& cell = cells[column / kPixelsPerCell][y];
            const float edge = std::min(Inset(row), Inset(column));
            const float groove = std::clamp(edge - kGrooveWidth + 1, 0.0f, 1.0f);
            const float shade = cell.grooved ? glm::mix(kGrooveShade, 1.0f, groove) : 1;
            for (const float channel :
                 {cell.color.r * shade, cell.color.g * shade, cell.color.b * shade, 1.0f})
                bitmap->pixels.push_back(Byte(channel));
        }
    }
    return bitmap;
}

}  // namespace

MaterialPtr CellPattern(const Material& look, const CellPaints& cells) {
    // Boards repeat their rectangles, and a picture is uploaded once for all that share it.
    static std::map<std::vector<std::uint32_t>, std::weak_ptr<const Bitmap>> drawn;
    std::vector<std::uint32_t> key = {static_cast<std::uint32_t>(cells.size())};
    for (const auto& column : cells) {
        for (const CellPaint& cell : column) key.push_back(Packed(cell));
    }
    std::shared_ptr<const Bitmap> picture = drawn[key].lock();
    if (!picture) {
        std::erase_if(drawn, [](const auto& entry) { return entry.second.expired(); });
        drawn[key] = picture = Draw(cells);
    }

    MaterialPtr pattern = look.Copy();
    pattern->SetColor("_Color", kWhite);
    pattern->picture = std::move(picture);
    pattern->translucent = false;
    return pattern;
}

}  // namespace game
