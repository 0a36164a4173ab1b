#pragma once

#include <unordered_map>

#include "app/gl/GlyphAtlas.h"
#include "app/gl/SpriteBatch.h"
#include "app/text/TextLayout.h"
#include "engine/render/TextMesh.h"

namespace app {

/// Lays texts out, remembering the result, and batches their glyphs.
class TextPainter {
public:
    explicit TextPainter(SpriteBatch& batch) : batch_(batch) {}

    void SetLanguage(const std::string& languageCode);
    void Paint(const Text& text, const Rect& rect, const Mat4& matrix, float alpha);
    void Paint(const TextMesh& text, const Mat4& matrix);

private:
    /// The layout, and the factor that it must shrink by to fit.
    struct Fitted {
        TextLayout layout;
        float scale = 1;
    };

    const Fitted& Fit(const Text& text, Vec2 room);
    void PaintLayout(const TextLayout& layout, const Mat4& matrix, Color color, Color outline, float alpha);
    void PaintGlyph(const PlacedGlyph& glyph, const Mat4& matrix, Color color);

    SpriteBatch& batch_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    std::unordered_map<std::string, Fitted> layouts_;
};

}  // namespace app
