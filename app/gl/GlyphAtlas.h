#pragma once

#include "app/gl/GlObject.h"
#include "app/gl/GlyphFields.h"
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
    /// Null when the atlas is full: draw what was batched from it, `Clear` it and ask again. A glyph found
    /// for the first time is in the texture once `Upload` has run.
    const Entry* Find(const Font& font, unsigned glyphIndex);
    /// Finds all of these at once, rendering those it has not yet on several threads; as many as fit.
    void FindAll(const std::vector<GlyphKey>& glyphs);
    /// Of these, those it has not yet, each once.
    std::vector<GlyphKey> Lacking(const std::vector<GlyphKey>& glyphs) const;
    /// Takes in fields rendered elsewhere, as many as fit, passing over a glyph it has already or that has
    /// no field; they are in the texture once `Upload` has run.
    void Keep(const std::vector<GlyphKey>& glyphs, const std::vector<std::optional<GlyphField>>& fields);
    /// Whether glyphs were found since the last upload.
    bool HasNew() const { return newRows_.x < newRows_.y; }
    /// Puts the glyphs found since the last upload into the texture in one go. A software renderer makes a
    /// change to a texture wait for every draw that has read it, so a frame's glyphs are best found before
    /// the frame is drawn.
    void Upload();
    void Clear();

private:
    /// Null when it does not fit.
    const Entry* Place(GlyphKey key, const GlyphField& field);

    GlObject texture_;
    /// What the texture holds, once uploaded.
    std::vector<std::uint8_t> pixels_;
    /// The rows from and to which glyphs were found since the last upload.
    glm::ivec2 newRows_{0};
    std::map<GlyphKey, Entry> entries_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace app
