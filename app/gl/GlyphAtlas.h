#pragma once

#include "app/gl/GlObject.h"
#include "app/text/FontLibrary.h"

namespace app {

/// Glyphs as signed distance fields in one texture, so that a glyph is rasterised once and stays crisp at
/// every size, and an outline is only another threshold.
class GlyphAtlas {
public:
    /// The field's value on a glyph's edge, and as far outside it as an outline reaches.
    static constexpr float kGlyphEdge = 0.5f;
    static constexpr float kOutlineEdge = 0.2f;

    struct Entry {
        /// In ems from the glyph's origin; without size for a glyph that draws nothing.
        Rect area;
        Rect uv;
    };

    GlyphAtlas();

    GLuint texture() const { return texture_; }
    /// Null when the atlas is full: draw what was batched from it, `Clear` it and ask again.
    const Entry* Find(const Font& font, unsigned glyphIndex);
    void Clear();

private:
    GlObject texture_;
    std::map<std::pair<const Font*, unsigned>, Entry> entries_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace app
