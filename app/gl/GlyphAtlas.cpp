/*
 * Packs glyph fields side by side in rows within a square pixel buffer, which `Upload` copies to
 * the texture. `Find`, `FindAll` and `Keep` all add glyphs through `Place`, which also widens
 * `newRows_`, the span of rows still to be uploaded. Entries sit in a map, so a pointer to one
 * holds until `Clear`.
 */
#include "app/gl/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

constexpr int kSide = 1536;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : texture_(CreateTexture(GL_R8, kSide, kSide, GL_RED, nullptr)), pixels_(std::size_t{kSide} * kSide) {
    Clear();
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, unsigned glyphIndex) {
    const std::pair key(&font, glyphIndex);
    if (const auto known = entries_.find(key); known != entries_.end()) return &known->second;
    return Place(key, RenderField(font.face(), glyphIndex));
}

void GlyphAtlas::FindAll(const std::vector<GlyphKey>& glyphs) {
    const std::vector<GlyphKey> unknown = Lacking(glyphs);
    const std::vector<GlyphField> fields = RenderFields(unknown);
    for (std::size_t at = 0; at < unknown.size(); ++at) {
        // A full atlas ends the loop but is not cleared, since entries handed out earlier may
        // still be in use.
        if (!Place(unknown[at], fields[at])) return;
    }
}

std::vector<GlyphKey> GlyphAtlas::Lacking(const std::vector<GlyphKey>& glyphs) const {
    std::vector<GlyphKey> unknown;
    for (const GlyphKey& key : glyphs) {
        if (!entries_.contains(key) && std::ranges::find(unknown, key) == unknown.end())
            unknown.push_back(key);
    }
    return unknown;
}

void GlyphAtlas::Keep(const std::vector<GlyphKey>& glyphs,
                      const std::vector<std::optional<GlyphField>>& fields) {
    for (std::size_t at = 0; at < glyphs.size(); ++at) {
        if (fields[at] && !entries_.contains(glyphs[at]) && !Place(glyphs[at], *fields[at])) return;
    }
}

const GlyphAtlas::Entry* GlyphAtlas::Place(GlyphKey key, const GlyphField& field) {
    const glm::ivec2 size = field.size;
    // An entry without size is kept for a glyph that is empty or larger than the atlas, so that it
    // is not rendered again.
    if (size.x == 0 || size.x > kSide || size.y > kSide) return &entries_[key];
    // Starts a new row below the tallest glyph of the last: after a row at 0 of height 40, the
    // next begins at 41. The spare pixel keeps linear filtering from picking up a neighbour.
    if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0) + 1};
    if (cursor_.y + size.y > kSide) return nullptr;
    for (int row = 0; row < size.y; ++row) {
        const auto from = field.pixels.begin() + std::ptrdiff_t{row} * size.x;
        std::copy(from, from + size.x, pixels_.begin() + (cursor_.y + row) * kSide + cursor_.x);
    }
    newRows_ = HasNew()
                   ? glm::ivec2(std::min(newRows_.x, cursor_.y), std::max(newRows_.y, cursor_.y + size.y))
                   : glm::ivec2(cursor_.y, cursor_.y + size.y);

    // The field's rows run downward, so its texture coordinates do too.
    const Vec2 bottomLeft(field.bearing.x, field.bearing.y - size.y);
    // A 32x48 field is 0.5x0.75 em. Its `uv` starts at the field's lower edge and has a negative
    // height, so the quad's bottom shows the last row.
    const Entry entry{
        {bottomLeft / float{kFieldPixelsPerEm}, Vec2(size) / float{kFieldPixelsPerEm}},
        {Vec2(cursor_.x, cursor_.y + size.y) / float{kSide}, Vec2(size.x, -size.y) / float{kSide}}};
    cursor_.x += size.x + 1;
    rowHeight_ = std::max(rowHeight_, size.y);
    return &(entries_[key] = entry);
}

void GlyphAtlas::Upload() {
    if (!HasNew()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Whole rows are sent, so the source needs no row length of its own.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, newRows_.x, kSide, newRows_.y - newRows_.x, GL_RED, GL_UNSIGNED_BYTE,
                    pixels_.data() + std::ptrdiff_t{newRows_.x} * kSide);
    newRows_ = glm::ivec2(0);
}

void GlyphAtlas::Clear() {
    entries_.clear();
    cursor_ = {0, 0};
    rowHeight_ = 0;
    std::ranges::fill(pixels_, 0);
    // Marks every row as new, so that the upload wipes the old glyphs, or the undefined contents
    // of a texture just made.
    newRows_ = {0, kSide};
    Upload();
}

}  // namespace app
