#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/text/FontLibrary.h"

namespace app {

/// A glyph's signed distance field, rows downward, as the glyph atlas keeps it.
struct GlyphField {
    glm::ivec2 size{0};
    /// From the glyph's origin to the field's top left corner, in pixels, up and to the right.
    glm::ivec2 bearing{0};
    std::vector<std::uint8_t> pixels;
};

/// How many field pixels there are to the em.
inline constexpr int kFieldPixelsPerEm = 64;

/// A glyph of a face.
using GlyphKey = std::pair<const Font*, unsigned>;

/// Empty for a glyph that draws nothing.
GlyphField RenderField(FT_Face face, unsigned glyphIndex);

/// The fields of many glyphs, in their order, rendered on threads of their own: each opens the faces it
/// needs for itself, as FreeType asks of threads. Exactly what `RenderField` makes of each.
std::vector<GlyphField> RenderFields(const std::vector<GlyphKey>& glyphs);

/// As `RenderFields`, but touching none of the faces that texts are shaped with, so that it may run beside
/// the game: a glyph whose face could not be opened again is left without a field, as are those left when
/// `stop` turns true.
std::vector<std::optional<GlyphField>> RenderFieldsApart(const std::vector<GlyphKey>& glyphs,
                                                         const std::atomic<bool>& stop);

}  // namespace app
