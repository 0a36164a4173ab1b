#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// What a font gives the texts set in it: the weight and the colours of the face, the outline and the
/// soft shadow under the letters.
struct FontStyle {
    bool bold = true;
    Color face = kWhite;
    Color outline = kClear;
    Color underlay = kClear;

    /// Keeps the text's alpha, which its fades own.
    void ApplyTo(Text& text) const {
        text.bold = bold;
        text.color = face.WithAlpha(text.color.a);
        text.outlineColor = outline;
        text.underlayColor = underlay;
    }
    /// Whether `text` is set in this font.
    bool Sets(const Text& text) const {
        return text.bold == bold && text.color.WithAlpha(1) == face.WithAlpha(1) &&
               text.outlineColor == outline && text.underlayColor == underlay;
    }
};

}  // namespace game
