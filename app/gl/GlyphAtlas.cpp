#include "app/gl/GlyphAtlas.h"

#include <vector>

namespace app {
namespace {

constexpr int kSide = 1536;
constexpr int kPixelsPerEm = 64;

/// Rasterising first and taking the field of that is quicker than taking it of the outline, and not
/// confused by contours that overlap.
const FT_Bitmap* RenderField(FT_Face face, unsigned glyphIndex) {
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->bitmap.rows == 0)
        return nullptr;
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0 ? &face->glyph->bitmap : nullptr;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(CreateTexture(GL_R8, kSide, kSide, GL_RED, nullptr)) {
    Clear();
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, unsigned glyphIndex) {
    const std::pair key(&font, glyphIndex);
    if (const auto known = entries_.find(key); known != entries_.end()) return &known->second;
    const FT_Bitmap* field = RenderField(font.face(), glyphIndex);
    if (!field || field->width > kSide || field->rows > kSide) return &entries_[key];

    const glm::ivec2 size(field->width, field->rows);
    if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0) + 1};
    if (cursor_.y + size.y > kSide) return nullptr;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, field->pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    field->buffer);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

    // The field's rows run downward, so its texture coordinates do too.
    const Vec2 bottomLeft(font.face()->glyph->bitmap_left, font.face()->glyph->bitmap_top - size.y);
    const Entry entry{
        {bottomLeft / float{kPixelsPerEm}, Vec2(size) / float{kPixelsPerEm}},
        {Vec2(cursor_.x, cursor_.y + size.y) / float{kSide}, Vec2(size.x, -size.y) / float{kSide}}};
    cursor_.x += size.x + 1;
    rowHeight_ = std::max(rowHeight_, size.y);
    return &(entries_[key] = entry);
}

void GlyphAtlas::Clear() {
    entries_.clear();
    cursor_ = {0, 0};
    rowHeight_ = 0;
    glBindTexture(GL_TEXTURE_2D, texture_);
    const std::vector<std::uint8_t> blank(kSide * kSide);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RED, GL_UNSIGNED_BYTE, blank.data());
}

}  // namespace app
