#pragma once

#include <cstdint>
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

/// Empty for a glyph that draws nothing.
GlyphField RenderField(FT_Face face, unsigned glyphIndex);

/// The fields of many glyphs, in their order, rendered on threads of their own: each opens the faces it
/// needs for itself, as FreeType asks of threads. Exactly what `RenderField` makes of each.
std::vector<GlyphField> RenderFields(const std::vector<std::pair<const Font*, unsigned>>& glyphs);

}  // namespace app
