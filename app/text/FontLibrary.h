#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>
#include <memory>

#include "app/Prelude.h"

namespace app {

/// One face, open for both shaping and rasterising.
class Font {
public:
    /// HarfBuzz reports positions in this many units to the em.
    static constexpr int kShapingUnits = 4096;

    /// Null when the file is no font.
    static std::unique_ptr<Font> Open(FT_Library library, const std::string& file, int index);
    ~Font();
    Font(const Font&) = delete;

    FT_Face face() const { return face_; }
    hb_font_t* shaper() const { return shaper_; }
    /// Where the face was opened from, to open it again elsewhere.
    const std::string& file() const { return file_; }
    int index() const { return index_; }
    std::string family() const { return face_->family_name ? face_->family_name : ""; }
    bool Has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

private:
    Font() = default;

    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    std::string file_;
    int index_ = 0;
};

/// Finds, through fontconfig, the face to draw each character with. Faces are opened as they are needed.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;

    /// Han characters are drawn differently in Japan, Korea, Taiwan and China; this picks whose way.
    /// Returns whether that changed.
    bool SetLanguage(const std::string& languageCode);

    /// The first Noto Sans face that has the character, else any face that does, else the main one.
    /// Null only on a machine without fonts.
    const Font* FontFor(char32_t character, bool bold);

private:
    /// A `character` of 0 asks for the family alone.
    const Font* Match(const std::string& family, bool bold, char32_t character);

    FT_Library library_ = nullptr;
    std::string hanFamily_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> byFile_;
    std::map<std::tuple<std::string, bool, char32_t>, const Font*> matches_;
};

}  // namespace app
