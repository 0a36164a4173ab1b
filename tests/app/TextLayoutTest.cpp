/*
 * Lays out short texts with real fonts and checks the number, order, font and position of the
 * glyphs and the size of the whole. Lay takes each text through ParseRichText and LayOutText, and
 * Order reduces the result to character indices. Sizes are mostly compared with those of other
 * layouts, so the expectations hold few fixed measures. Glyph index 0 is the box that a font draws
 * for a missing character.
 */
#include "app/text/TextLayout.h"

#include "engine/assets/Resources.h"
#include "game/root/LocalizationData.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace app;

class TextLayouts : public testing::Test {
protected:
    TextLayout Lay(const std::string& text, TextStyle style = {}) {
        return LayOutText(ParseRichText(text), style, fonts);
    }
    /// Which character each glyph stands for, from left to right.
    std::vector<int> Order(const std::string& text, TextStyle style = {}) {
        // The numbers count characters of the text in reading order, not bytes.
        std::vector<int> order;
        for (const PlacedGlyph& glyph : Lay(text, style).glyphs) order.push_back(glyph.character);
        return order;
    }

    // Each test gets a new fixture, so a language set in one does not reach the next.
    FontLibrary fonts;
};

TEST_F(TextLayouts, ArabicLettersJoinAndThaiMarksStack) {
    const TextLayout joined = Lay("ععع");
    ASSERT_EQ(joined.glyphs.size(), 3u);
    // The letter has a different shape at the start, in the middle, at the end and alone, so three
    // joined glyphs and a single one give four distinct indices.
    EXPECT_EQ((std::set{joined.glyphs[0].index, joined.glyphs[1].index, joined.glyphs[2].index,
                        Lay("ع").glyphs[0].index})
                  .size(),
              4u);

    const TextLayout stacked = Lay("ที่");
    // A consonant, a vowel sign and a tone mark stay three glyphs, but the marks take no width of
    // their own.
    EXPECT_EQ(stacked.glyphs.size(), 3u);
    EXPECT_EQ(stacked.size.x, Lay("ท").size.x);
}

TEST_F(TextLayouts, APlayersNameWithAccentsAndEmojiHasAGlyphForEveryCharacter) {
    // What the leaderboards show of a typed name: no character is drawn as the box of a missing one.
    for (const std::string name : {"Zoe\u0308", "\U0001F600", "\U0001F44D\U0001F3FD", "\U0001F3C6\u2B50",
                                   "\U0001F680\U0001F436", "Дмитрий", "राहुल", "Κατερίνα"}) {
        const TextLayout laid = Lay(name);
        // Without this an empty layout would pass, as the loop below would check nothing.
        ASSERT_FALSE(laid.glyphs.empty()) << name;
        for (const PlacedGlyph& glyph : laid.glyphs)
            EXPECT_NE(glyph.index, 0u) << name << " " << glyph.character;
    }
    // The accent sits on its letter rather than after it.
    EXPECT_EQ(Lay("Zoe\u0308").size.x, Lay("Zoe").size.x);
}

TEST_F(TextLayouts, HebrewRunsRightToLeftAroundItsNumbers) {
    // The digits, characters 4 and 5, keep their own order but stand left of the word, whose
    // letters run 2, 1, 0.
    EXPECT_THAT(Order("שלב 12"), ElementsAre(4, 5, 3, 2, 1, 0));
    // The text starts with a Latin letter, so the line runs left to right: only the two Hebrew
    // letters swap and the mark stays at the right end.
    EXPECT_THAT(Order("a שב!"), ElementsAre(0, 1, 3, 2, 4));
    EXPECT_THAT(Order("a!", {.rightToLeft = true}), ElementsAre(1, 0));
}

TEST_F(TextLayouts, ACharacterTheMainFaceLacksComesFromAnother) {
    // Decides which of the regional CJK faces serves the last character.
    fonts.SetLanguage("JA");
    std::vector<std::string> families;
    for (const PlacedGlyph& glyph : Lay("aשก日").glyphs) families.push_back(glyph.font->family());
    EXPECT_THAT(families, ElementsAre("Noto Sans", "Noto Sans Hebrew", "Noto Sans Thai", "Noto Sans CJK JP"));
    EXPECT_NE(Lay("ა").glyphs.at(0).index, 0u) << "a script that the game does not speak";
    // A byte that is not valid UTF-8 still gives one glyph.
    EXPECT_EQ(Lay("\xFF").glyphs.size(), 1u);
}

TEST_F(TextLayouts, EveryTranslationHasAGlyphForEveryCharacter) {
    const auto table = Resources::Load<game::LocalizationData>("LocData");
    for (const game::LocalizationRow& row : table->SelectedSheet()->translationRows) {
        for (const std::string& text : row.translations) {
            for (const PlacedGlyph& glyph : Lay(text, {.bold = true}).glyphs)
                ASSERT_NE(glyph.index, 0u) << text;
        }
    }
}

TEST_F(TextLayouts, LinesBreakBetweenWordsAndAreAligned) {
    const Vec2 word = Lay("mmm").size;
    // One and a half words fit on a line, so the second word wraps, the "i" fits beside it and the
    // line break starts the third line.
    const TextLayout wrapped =
        Lay("mmm mmm i\ni", {.alignment = HorizontalAlignment::Right, .wrapWidth = word.x * 1.5f});
    EXPECT_FLOAT_EQ(wrapped.size.y, 3 * word.y);
    EXPECT_FLOAT_EQ(wrapped.glyphs.back().position.x + wrapped.glyphs.back().advance, wrapped.size.x);
    // At the default size of 48 a line of 2.5 characters holds two, so six characters take three
    // lines.
    EXPECT_FLOAT_EQ(Lay("日本語日本語", {.wrapWidth = 48 * 2.5f}).size.y, 3 * word.y);
    // A word wider than the line is left whole.
    EXPECT_EQ(Lay("mmm", {.wrapWidth = 1}).size, word);
}

TEST_F(TextLayouts, ChineseAndJapaneseLinesAreEvenedOutWithinTheirRules) {
    fonts.SetLanguage("JA");
    const float em = Lay("一").size.x;
    // Each line as the characters it holds.
    const auto lines = [&](const std::string& text, float widthInEms) {
        const TextLayout layout = Lay(text, {.wrapWidth = em * widthInEms});
        // The map sorts by its key, and y falls from line to line, so it is negated to list the
        // top line first.
        std::map<float, std::string> byLine;
        const std::u32string characters = DecodeUtf8(text);
        for (const PlacedGlyph& glyph : layout.glyphs)
            byLine[-glyph.position.y] += EncodeUtf8(std::u32string(1, characters[glyph.character]));
        std::vector<std::string> rows;
        for (const auto& [depth, row] : byLine) rows.push_back(row);
        return rows;
    };
    // Filling the first line would give nine characters and one; evening out gives five and five.
    EXPECT_THAT(lines("一二三四五六七八九十", 9.5f), ElementsAre("一二三四五", "六七八九十"));
    // A full stop never begins a line, so filling would have left "け。" alone.
    EXPECT_THAT(lines("あいうえおかきくけ。", 9.5f), ElementsAre("あいうえお", "かきくけ。"));
    EXPECT_THAT(lines("把冰凍方塊滑向牆壁，就能撞碎冰層。", 15.5f),
                ElementsAre("把冰凍方塊滑向牆", "壁，就能撞碎冰層。"));
    // Each part around a line break is evened out by itself: the three stay together and the seven
    // split into four and three.
    EXPECT_THAT(lines("一二三\n四五六七八九十", 6.5f), ElementsAre("一二三", "四五六七", "八九十"));
    EXPECT_THAT(lines("mmm mmm mmm mmm", 3 * Lay("mmm ").size.x / em), ElementsAre("mmm mmm mmm", "mmm"))
        << "other writing is not evened out";
}

TEST_F(TextLayouts, RichTextStylesItsGlyphs) {
    const std::vector<PlacedGlyph> glyphs = Lay("m<b>m</b><size=96><color=red>m</color></size>").glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    // Bold comes from another font, not from a changed outline of the same one.
    EXPECT_NE(glyphs[1].font, glyphs[0].font);
    // 96 is twice the default size of 48, and the advance grows with it.
    EXPECT_FLOAT_EQ(glyphs[2].advance, 2 * glyphs[0].advance);
    EXPECT_EQ(glyphs[2].color, Color::Rgb(0xFF0000));
}

}  // namespace
}  // namespace test
