#include "app/gl/PictureOpacity.h"

#include <epoxy/gl.h>

#include <cstdint>

namespace app {
namespace {

constexpr std::uint8_t kOpaque = 255;

class Pixels {
public:
    Pixels(int across, int down) : width(across), height(down), rgba_(std::size_t{4} * across * down) {}
    std::uint8_t* data() { return rgba_.data(); }
    bool Opaque(int x, int y) const { return rgba_[(std::size_t{1} * y * width + x) * 4 + 3] == kOpaque; }

    const int width, height;

private:
    std::vector<std::uint8_t> rgba_;
};

/// Of a line `length` long whose pixels `opaque` tells, as a share of half of it: how far in from both ends
/// it turns opaque up to the middle, with a pixel more for the filtering unless it is opaque from end to end.
template <class Opaque>
float Inset(int length, Opaque opaque) {
    const int half = std::max(length / 2, 1);
    for (int in = 0; in < half; ++in) {
        bool rest = true;
        for (int at = in; at < length - in && rest; ++at) rest = opaque(at);
        if (rest) return in == 0 ? 0 : std::min(1.0f, static_cast<float>(in + 1) / static_cast<float>(half));
    }
    return 1;
}

}  // namespace

const PictureOpacity::Parts& PictureOpacity::Of(const std::string& path) {
    if (const auto known = known_.find(path); known != known_.end()) return known->second;
    glBindTexture(GL_TEXTURE_2D, textures_.Get(path));
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    Parts parts;
    if (width > 0 && height > 0) {
        // The smaller levels average this one's pixels: where all of these are opaque, so are theirs.
        Pixels pixels(width, height);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Filtering at the middle reads the two lines either side of it.
        const int row = std::max(height / 2 - 1, 0), column = std::max(width / 2 - 1, 0);
        parts.rowsInset = Inset(width, [&](int x) {
            return pixels.Opaque(x, row) && pixels.Opaque(x, std::min(row + 1, height - 1));
        });
        parts.columnsInset = Inset(height, [&](int y) {
            return pixels.Opaque(column, y) && pixels.Opaque(std::min(column + 1, width - 1), y);
        });
        parts.whole = parts.rowsInset < 1 && parts.columnsInset < 1;
        for (int y = 0; y < height && parts.whole; ++y) {
            for (int x = 0; x < width && parts.whole; ++x) parts.whole = pixels.Opaque(x, y);
        }
    }
    return known_.emplace(path, parts).first->second;
}

}  // namespace app
