/*
 * Renders the same glyphs as a batch, apart from the shaping faces and one at a time, and expects
 * equal sizes, bearings and pixels from all three.
 */
#include "app/gl/GlyphFields.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace app;

TEST(GlyphFields, RenderedOnThreadsAreJustThoseRenderedOneByOne) {
    FontLibrary fonts;
    std::vector<GlyphKey> glyphs;
    const std::u32string text = U"Hue Slide 0123456789 Ünïcødé";
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The flag alternates, so the list holds glyphs from both kinds of request.
        const Font* font = fonts.FontFor(text[at], at % 2 == 1);
        ASSERT_NE(font, nullptr);
        glyphs.emplace_back(font, FT_Get_Char_Index(font->face(), text[at]));
    }
    const std::vector<GlyphField> fields = RenderFields(glyphs);
    // Apart from the faces that shape the text, as glyphs rendered ahead while the game goes on are.
    const std::vector<std::optional<GlyphField>> apart = RenderFieldsApart(glyphs, std::atomic<bool>(false));
    ASSERT_EQ(fields.size(), glyphs.size());
    ASSERT_EQ(apart.size(), glyphs.size());
    for (std::size_t at = 0; at < glyphs.size(); ++at) {
        const GlyphField alone = RenderField(glyphs[at].first->face(), glyphs[at].second);
        // Has to stop the test when empty, because the next loop dereferences it.
        ASSERT_TRUE(apart[at]) << at;
        for (const GlyphField* field : {&fields[at], &*apart[at]}) {
            EXPECT_EQ(field->size, alone.size) << at;
            EXPECT_EQ(field->bearing, alone.bearing) << at;
            EXPECT_TRUE(field->pixels == alone.pixels) << at;
        }
    }
    // The text begins with "Hue ", so index 3 is its first space and index 0 the H; a change to
    // the start of the text moves these.
    EXPECT_EQ(fields[3].size, glm::ivec2(0)) << "a space draws nothing";
    EXPECT_GT(fields[0].size.x * fields[0].size.y, 100) << "an H draws";
}

}  // namespace
}  // namespace test
