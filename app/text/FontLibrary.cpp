/*
 * Finds the face for each character by asking fontconfig for a file and opening it with FreeType
 * and HarfBuzz. FontFor tries families in a fixed order through Match, which remembers every
 * answer and calls FindFontFile only for a new question. The faces belong to `byFile_`; `matches_`
 * and callers hold plain pointers that stay good while the library lives.
 */
#include "app/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <utility>

namespace app {
namespace {

constexpr char kMainFamily[] = "Noto Sans";

// Fontconfig answers with its nearest match, which may be of another family or lack the character,
// so callers check what they get.
std::optional<std::pair<std::string, int>> FindFontFile(const std::string& family, bool bold,
                                                        char32_t character) {
    FcPattern* wanted =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_OUTLINE, FcTypeBool, FcTrue, nullptr);
    if (character != 0) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, character);
        FcPatternAddCharSet(wanted, FC_CHARSET, characters);
        FcCharSetDestroy(characters);
    }
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) return std::nullopt;

    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(match, FC_FILE, 0, &file);
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The file name belongs to the match, so it is copied before the match is destroyed.
    const std::pair<std::string, int> found(file ? reinterpret_cast<const char*>(file) : "", index);
    FcPatternDestroy(match);
    return found;
}

}  // namespace

std::unique_ptr<Font> Font::Open(FT_Library library, const std::string& file, int index) {
    std::unique_ptr<Font> font(new Font);
    if (FT_New_Face(library, file.c_str(), index, &font->face_) != 0) return nullptr;
    font->file_ = file;
    font->index_ = index;
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    font->shaper_ = hb_font_create(face);
    hb_font_set_scale(font->shaper_, kShapingUnits, kShapingUnits);
    // The HarfBuzz font keeps its own reference to the face, and the face to the blob, so both can
    // be let go here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

Font::~Font() {
    hb_font_destroy(shaper_);
    if (face_) FT_Done_Face(face_);
}

FontLibrary::FontLibrary() {
    FT_Init_FreeType(&library_);
    SetLanguage("");
}

FontLibrary::~FontLibrary() {
    // Faces must close before their library, which would otherwise free them first.
    byFile_.clear();
    FT_Done_FreeType(library_);
}

bool FontLibrary::SetLanguage(const std::string& languageCode) {
    const char* region = languageCode == "JA"      ? "JP"
                         : languageCode == "KO"    ? "KR"
                         : languageCode == "ZH-TW" ? "TC"
                                                   : "SC";
    const std::string family = std::string("Noto Sans CJK ") + region;
    // Earlier matches need no clearing, as the family is part of their key.
    return std::exchange(hanFamily_, family) != family;
}

const Font* FontLibrary::FontFor(char32_t character, bool bold) {
    for (const char* family :
         {kMainFamily, "Noto Sans Hebrew", "Noto Sans Arabic", "Noto Sans Thai", hanFamily_.c_str()}) {
        const Font* font = Match(family, bold, 0);
        if (font && font->Has(character)) return font;
    }
    // None of the listed families has it, so fontconfig is asked again with the character as part
    // of the wish.
    const Font* any = Match(kMainFamily, bold, character);
    return any && any->Has(character) ? any : Match(kMainFamily, bold, 0);
}

const Font* FontLibrary::Match(const std::string& family, bool bold, char32_t character) {
    // The entry starts as null and stays so on failure, so a fruitless search is not repeated and
    // its warning is logged once per family and weight.
    const auto [match, isNew] = matches_.try_emplace({family, bold, character});
    if (!isNew) return match->second;

    if (const auto location = FindFontFile(family, bold, character)) {
        // Different questions can lead to the same file and index; they then share one open face.
        std::unique_ptr<Font>& font = byFile_[*location];
        if (!font) font = Font::Open(library_, location->first, location->second);
        match->second = font.get();
    }
    if (character == 0 && (!match->second || match->second->family() != family)) {
        Log::Warning("The font ", family, " is not installed; scripts/setup installs it");
    }
    return match->second;
}

}  // namespace app
