#include "app/gl/GlyphFields.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/Shares.h"

namespace app {
namespace {

/// Renders every `stride`-th glyph from `first` on, with a library and faces of its own.
void RenderShare(const std::vector<GlyphKey>& glyphs, std::size_t first, std::size_t stride,
                 const std::atomic<bool>& stop, std::vector<std::optional<GlyphField>>& fields) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    std::map<const Font*, FT_Face> faces;
    for (std::size_t at = first; at < glyphs.size() && !stop; at += stride) {
        const auto [font, glyphIndex] = glyphs[at];
        auto [face, isNew] = faces.try_emplace(font, nullptr);
        if (isNew && FT_New_Face(library, font->file().c_str(), font->index(), &face->second) != 0)
            face->second = nullptr;
        if (face->second) fields[at] = RenderField(face->second, glyphIndex);
    }
    FT_Done_FreeType(library);
}

}  // namespace

GlyphField RenderField(FT_Face face, unsigned glyphIndex) {
    // Rasterising first and taking the field of that is quicker than taking it of the outline, and not
    // confused by contours that overlap.
    FT_Set_Pixel_Sizes(face, 0, kFieldPixelsPerEm);
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
        return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphField field{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}, {}};
    field.pixels.resize(std::size_t{bitmap.width} * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const std::uint8_t* from = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
        std::copy(from, from + bitmap.width, field.pixels.begin() + std::ptrdiff_t{row} * bitmap.width);
    }
    return field;
}

std::vector<std::optional<GlyphField>> RenderFieldsApart(const std::vector<GlyphKey>& glyphs,
                                                         const std::atomic<bool>& stop) {
    std::vector<std::optional<GlyphField>> rendered(glyphs.size());
    // Opening the faces on each thread costs about as much as a glyph or two.
    InShares(SharesFor(glyphs.size() / 2), [&](std::size_t first, std::size_t stride) {
        RenderShare(glyphs, first, stride, stop, rendered);
    });
    return rendered;
}

std::vector<GlyphField> RenderFields(const std::vector<GlyphKey>& glyphs) {
    // A few are rendered here at once, with the faces that shape the text.
    std::vector<std::optional<GlyphField>> rendered =
        SharesFor(glyphs.size() / 2) > 1 ? RenderFieldsApart(glyphs, std::atomic<bool>(false))
                                         : std::vector<std::optional<GlyphField>>();
    rendered.resize(glyphs.size());
    // Here too whatever a thread could not open a face for.
    std::vector<GlyphField> fields(glyphs.size());
    for (std::size_t at = 0; at < glyphs.size(); ++at)
        fields[at] = rendered[at] ? std::move(*rendered[at])
                                  : RenderField(glyphs[at].first->face(), glyphs[at].second);
    return fields;
}

}  // namespace app
