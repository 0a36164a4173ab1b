/*
 * Turns texts into glyph quads in the sprite batch. `Prepare` lays out a frame's texts and lists
 * their glyphs, `ReadyGlyphs` brings those into the atlas together, and `Paint` then finds the
 * layout remembered by `Fit` and the glyphs at hand; a glyph still lacking is fetched while
 * painting. `Warm` and `WarmNext` fill the same atlas ahead of time from a task on the side.
 */
#include "app/gl/TextPainter.h"

#include "app/Shares.h"

namespace app {
namespace {

/// Counters make new texts all the time; past this many, the remembered layouts are dropped.
constexpr std::size_t kMaxLayouts = 1000;
constexpr float kShrinkStep = 0.92f;
// Checked after a layout is made, so the last one tried is at 0.92 to the 11th power, about
// 0.3996.
constexpr float kSmallestWrappedScale = 0.4f;
// Of the font size, from the baseline.
constexpr float kSelectionBottom = -0.3f;
constexpr float kSelectionHeight = 1.25f;
// With its height, the line spans -0.16 to -0.09 of the font size.
constexpr float kUnderlineBottom = -0.16f;
constexpr float kUnderlineHeight = 0.07f;

}  // namespace

void TextPainter::SetLanguage(const std::string& languageCode) {
    if (fonts_.SetLanguage(languageCode)) layouts_.clear();
}

const TextPainter::Fitted& TextPainter::Fit(const Text& text, Vec2 room) {
    // Cleared before the lookup, so the reference returned holds until a later call clears the
    // map; insertions leave it valid.
    if (layouts_.size() > kMaxLayouts) layouts_.clear();
    // Whatever changes the layout or its scale must be in the key. Vertical alignment is left out
    // because `Paint` applies it afterwards.
    const std::string key =
        Concat(text.fontSize, ' ', room.x, ' ', room.y, ' ', text.bold, text.richText, text.isRightToLeft,
               text.wrap, text.bestFit, static_cast<int>(text.alignment), text.text);
    const auto [entry, isNew] = layouts_.try_emplace(key);
    Fitted& fitted = entry->second;
    if (!isNew) return fitted;

    const std::vector<TextSpan> spans = text.Spans();
    // Smaller wrapped text takes fewer lines, so it is laid out afresh at every step.
    for (;; fitted.scale *= kShrinkStep) {
        // In the layout's own units: a room 200 wide at scale 0.5 wraps at 400.
        const float wrapWidth = text.wrap ? room.x / fitted.scale : 0;
        fitted.layout = LayOutText(
            spans, {text.fontSize, text.bold, text.isRightToLeft, text.alignment, wrapWidth}, fonts_);
        const bool tooTall = fitted.layout.size.y * fitted.scale > room.y;
        if (!text.wrap || !text.bestFit || !tooTall || fitted.scale < kSmallestWrappedScale) break;
    }
    // An unwrapped layout of 200 by 30 in a room of 100 by 20 has shares 0.5 and 0.67, so it is
    // scaled by 0.5. The scale starts at 1 and is never raised; the minimum size of 1 avoids
    // dividing by zero.
    const Vec2 share = room / glm::max(fitted.layout.size, Vec2(1));
    if (text.bestFit) fitted.scale = std::min({fitted.scale, share.x, share.y});
    return fitted;
}

// What is added later covers what came before: underlay, selection, outlines, letters, underline,
// caret.
void TextPainter::Paint(const Text& text, const Rect& rect, const Mat4& matrix, float alpha) {
    if (text.text.empty() && text.caret < 0) return;
    const auto& [layout, scale] = Fit(text, rect.size);
    // An empty text with a caret still takes the height of one line.
    const Vec2 spare = rect.size - Vec2(layout.size.x, std::max(layout.size.y, text.fontSize)) * scale;
    // Alignment values 0, 1 and 2 shift by none, half and all of the spare room: 0, 20 or 40 of
    // 40.
    const Vec2 topLeft(rect.min.x + spare.x * static_cast<int>(text.alignment) / 2,
                       rect.max().y - spare.y * static_cast<int>(text.verticalAlignment) / 2);
    const Mat4 placed = matrix * ComposeMatrix({topLeft, 0}, kNoRotation, Vec3(scale));
    if (text.underlayColor.a > 0) {
        const Color underlay = text.underlayColor;
        const Mat4 under = glm::translate(placed, Vec3(text.underlayOffset * text.fontSize, 0));
        batch_.SetPaint({atlas_.texture(), GlyphAtlas::kOutlineEdge});
        for (const PlacedGlyph& glyph : layout.glyphs)
            PaintGlyph(glyph, under, underlay.WithAlpha(underlay.a * text.color.a * alpha));
    }
    PaintMark(layout, text.selection, placed, kSelectionBottom * text.fontSize,
              kSelectionHeight * text.fontSize, text.selectionColor.WithAlpha(text.selectionColor.a * alpha));
    PaintLayout(layout, placed, text.color, text.outlineColor, alpha);
    PaintMark(layout, text.underline, placed, kUnderlineBottom * text.fontSize,
              kUnderlineHeight * text.fontSize, text.color.WithAlpha(text.color.a * alpha));
    if (text.caret < 0) return;

    // Where the layout has no such caret position, the bar goes 0.8 of the font size below the
    // top.
    const Vec2 at = layout.CaretAt(text.caret).value_or(Vec2(0, -0.8f * text.fontSize));
    for (PlacedGlyph bar : LayOutText({{"|"}}, {text.fontSize}, fonts_).glyphs) {
        bar.position = at - Vec2(bar.advance / 2, 0);
        PaintGlyph(bar, placed, text.color.WithAlpha(text.color.a * alpha));
    }
}

Text TextPainter::AsLabel(const TextMesh& text) {
    Text label;
    label.text = text.text;
    label.bold = true;
    label.color = text.color;
    label.outlineColor = text.outlineColor;
    return label;
}

// The rectangle's size must match the one given to `Paint`, or the layout is made again; its
// position does not matter.
void TextPainter::Prepare(const Text& text, const Rect& rect) {
    if (text.text.empty()) return;
    for (const PlacedGlyph& glyph : Fit(text, rect.size).layout.glyphs)
        wanted_.emplace_back(glyph.font, glyph.index);
}

void TextPainter::Prepare(const TextMesh& text) {
    Prepare(AsLabel(text), {});
}

void TextPainter::ReadyGlyphs() {
    // What is still being rendered ahead is rendered here as well: the frame does not wait for it.
    KeepWarmed();
    // Comes after the warmed glyphs are taken in, so that those are not rendered twice.
    atlas_.FindAll(wanted_);
    wanted_.clear();
    atlas_.Upload();
}

void TextPainter::Warm(const std::string& characters) {
    if (warmed_.pending()) return;
    for (const bool bold : {false, true}) {
        for (const PlacedGlyph& glyph : LayOutText({{characters}}, {.bold = bold}, fonts_).glyphs)
            warming_.emplace_back(glyph.font, glyph.index);
    }
    // This list must stay unchanged until the task is taken in: its results are matched to it by
    // `KeepWarmed`.
    warming_ = atlas_.Lacking(warming_);
    warmed_ = Aside<std::vector<std::optional<GlyphField>>>(
        [glyphs = warming_](const std::atomic<bool>& stop) { return RenderFieldsApart(glyphs, stop); });
}

bool TextPainter::WarmNext() {
    // Read before `KeepWarmed`, which ends the pending state; the upload is thus made just by the
    // call that took the glyphs in.
    const bool pending = warmed_.pending();
    if (!KeepWarmed()) return true;
    if (pending) atlas_.Upload();
    return false;
}

bool TextPainter::KeepWarmed() {
    if (!warmed_.pending()) return true;
    if (!warmed_.ready()) return false;
    atlas_.Keep(warming_, warmed_.Take());
    warming_.clear();
    return true;
}

void TextPainter::Paint(const TextMesh& text, const Mat4& matrix) {
    const Text label = AsLabel(text);
    // The label keeps the default font size and the matrix makes up the difference, so equal texts
    // of different sizes share one layout.
    Paint(label, {}, glm::scale(matrix, Vec3(text.fontSize / label.fontSize)), 1);
}

void TextPainter::PaintLayout(const TextLayout& layout, const Mat4& matrix, Color color, Color outline,
                              float alpha) {
    // Every outline first, or each would cut into the letter before it.
    if (outline.a > 0) {
        batch_.SetPaint({atlas_.texture(), GlyphAtlas::kOutlineEdge});
        for (const PlacedGlyph& glyph : layout.glyphs)
            PaintGlyph(glyph, matrix, outline.WithAlpha(outline.a * color.a * alpha));
    }
    batch_.SetPaint({atlas_.texture(), GlyphAtlas::kGlyphEdge});
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A glyph's own colour replaces the text's, but the text's alpha still fades it: 0.5 of
        // its own times 0.5 gives 0.25. Without an own colour the alpha starts at 1, or the text's
        // would count twice.
        const Color own = glyph.color.value_or(color.WithAlpha(1));
        PaintGlyph(glyph, matrix, own.WithAlpha(own.a * color.a * alpha));
    }
}

void TextPainter::PaintMark(const TextLayout& layout, Text::Span span, const Mat4& matrix, float bottom,
                            float height, Color color) {
    if (span.empty() || color.a <= 0) return;
    const std::optional<Vec2> from = layout.CaretAt(span.begin);
    const std::optional<Vec2> to = layout.CaretAt(span.end);
    if (!from || !to) return;
    // In right-to-left text the end may lie left of the start: from 80 to 30 gives a mark at 30,
    // 50 wide.
    const Rect area{{std::min(from->x, to->x), from->y + bottom}, {std::abs(to->x - from->x), height}};
    batch_.SetPaint({textures_.Get(std::string())});
    batch_.AddQuad(matrix, area, {{0, 0}, {1, 1}}, color);
}

const GlyphAtlas::Entry* TextPainter::Ready(const PlacedGlyph& glyph) {
    if (const GlyphAtlas::Entry* entry = atlas_.Find(*glyph.font, glyph.index)) return entry;
    // Quads already gathered point at places in the atlas, so they are drawn before it is emptied.
    batch_.Flush();
    atlas_.Clear();
    return atlas_.Find(*glyph.font, glyph.index);
}

void TextPainter::PaintGlyph(const PlacedGlyph& glyph, const Mat4& matrix, Color color) {
    const GlyphAtlas::Entry* entry = Ready(glyph);
    // Not readied before the frame, such as a caret: it is uploaded alone.
    atlas_.Upload();
    if (entry->area.size.x == 0) return;
    // The entry's area is in units of the glyph's size: an offset of 0.1 at size 40 moves the quad
    // by 4.
    batch_.AddQuad(matrix, {glyph.position + entry->area.min * glyph.size, entry->area.size * glyph.size},
                   entry->uv, color);
}

}  // namespace app
