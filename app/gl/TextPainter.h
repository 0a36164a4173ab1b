#pragma once

#include <unordered_map>

#include "app/Aside.h"
#include "app/gl/GlyphAtlas.h"
#include "app/gl/SpriteBatch.h"
#include "app/gl/TextureCache.h"
#include "app/text/TextLayout.h"
#include "engine/render/TextMesh.h"

namespace app {

/// Lays texts out, remembering the result, and batches their glyphs.
class TextPainter {
public:
    TextPainter(SpriteBatch& batch, TextureCache& textures) : batch_(batch), textures_(textures) {}

    void SetLanguage(const std::string& languageCode);
    /// Lays out what is about to be painted; `ReadyGlyphs` then renders the glyphs of all of it that the
    /// atlas lacks, on several threads, and puts them into its texture at once, before anything of the frame
    /// is drawn.
    void Prepare(const Text& text, const Rect& rect);
    void Prepare(const TextMesh& text);
    void ReadyGlyphs();
    /// Starts rendering the glyphs of these characters, plain and bold, on threads of their own while the
    /// game goes on: the first screen to show them need not wait for them. `WarmNext` takes them in.
    void Warm(const std::string& characters);
    /// Puts what `Warm` rendered into the atlas once it is ready; false once nothing is left to wait for.
    bool WarmNext();
    void Paint(const Text& text, const Rect& rect, const Mat4& matrix, float alpha);
    void Paint(const TextMesh& text, const Mat4& matrix);

private:
    /// The layout, and the factor that it must shrink by to fit.
    struct Fitted {
        TextLayout layout;
        float scale = 1;
    };

    const Fitted& Fit(const Text& text, Vec2 room);
    /// The world's texts are drawn as a canvas's are, bold.
    static Text AsLabel(const TextMesh& text);
    const GlyphAtlas::Entry* Ready(const PlacedGlyph& glyph);
    /// Whether what `Warm` rendered, if anything, is in the atlas; it is put there once it is ready.
    bool KeepWarmed();
    void PaintLayout(const TextLayout& layout, const Mat4& matrix, Color color, Color outline, float alpha);
    void PaintGlyph(const PlacedGlyph& glyph, const Mat4& matrix, Color color);
    /// A selection behind the letters, or an input method's underline under them; `bottom` is from the
    /// baseline.
    void PaintMark(const TextLayout& layout, Text::Span span, const Mat4& matrix, float bottom, float height,
                   Color color);

    SpriteBatch& batch_;
    TextureCache& textures_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    std::unordered_map<std::string, Fitted> layouts_;
    std::vector<GlyphKey> wanted_;
    std::vector<GlyphKey> warming_;
    Aside<std::vector<std::optional<GlyphField>>> warmed_;
};

}  // namespace app
