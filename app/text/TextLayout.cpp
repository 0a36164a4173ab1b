/*
 * Turns spans of text into placed glyphs, line by line. The Typesetter's constructor decodes the
 * spans into one array of characters with attributes beside it, then adds the bidirectional
 * levels. LayOut breaks the text into lines, cuts each into runs of equal attributes, puts these
 * in visual order and has HarfBuzz shape them. Line breaking measures with the same shaping, done
 * once on the whole text. The Typesetter refers to the caller's spans and style, which must
 * outlive it.
 */
#include "app/text/TextLayout.h"

#include <fribidi.h>
#include <linebreak.h>

namespace app {
namespace {

// In ems, the same for every face, so that a line does not jump when its language changes.
constexpr float kLineHeight = 1.24f;
constexpr float kBaseline = 0.98f;

/// What must be the same throughout a stretch of text for it to be shaped in one go.
struct Attributes {
    // Compared by address, so neighbouring spans are shaped apart even when they look the same.
    const TextSpan* span;
    const Font* font;
    hb_script_t script;
    /// Odd for right to left.
    FriBidiLevel level;

    bool operator==(const Attributes&) const = default;
};

// Half-open character indices: {3, 3} is an empty line at character 3.
struct Range {
    int begin, end;
};

class Typesetter {
public:
    Typesetter(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts)
        : style_(style) {
        for (const TextSpan& span : spans) {
            for (const char32_t character : DecodeUtf8(span.text)) Append(character, span, fonts);
        }
        ResolveDirections();
    }

    TextLayout LayOut() const {
        TextLayout layout;
        std::vector<std::pair<std::vector<PlacedGlyph>, float>> lines;
        for (const Range line : BreakLines()) {
            // An empty line has no characters to measure, so it takes the style's size and keeps
            // its height.
            float largest = line.begin == line.end ? style_.fontSize : 0;
            for (int i = line.begin; i < line.end; ++i) largest = std::max(largest, SizeOf(attributes_[i]));
            // At size 48 a line is 59.52 high with its baseline 47.04 below its top, so a second
            // line's baseline stands at -106.56.
            Vec2 pen(0, -layout.size.y - largest * kBaseline);
            std::vector<PlacedGlyph> glyphs;
            for (const Range run : RunsLeftToRight(line)) Shape(run, pen, glyphs);
            layout.size = {std::max(layout.size.x, pen.x), layout.size.y + largest * kLineHeight};
            lines.emplace_back(std::move(glyphs), pen.x);
        }
        for (const auto& [glyphs, width] : lines) {
            // Waits until all lines are laid out, since the widest sets the room. With 300 for the
            // widest and 200 for this line, an alignment of 0, 1 or 2 indents by 0, 50 or 100.
            const float indent = (layout.size.x - width) * static_cast<int>(style_.alignment) / 2;
            for (const PlacedGlyph& glyph : glyphs) layout.glyphs.emplace_back(glyph).position.x += indent;
        }
        return layout;
    }

private:
    int length() const { return static_cast<int>(text_.size()); }
    float SizeOf(const Attributes& attributes) const {
        return attributes.span->size.value_or(style_.fontSize);
    }

    void Append(char32_t character, const TextSpan& span, FontLibrary& fonts) {
        const Attributes* before = attributes_.empty() ? nullptr : &attributes_.back();
        hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        // Marks stay with their letter's face, and spaces and punctuation with their neighbour's script.
        const bool staysInFont =
            script == HB_SCRIPT_INHERITED && before && before->font && before->font->Has(character);
        // Without this, each space or comma would split a run. At the very start there is no
        // neighbour, and the character keeps its own script.
        if (before && (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED)) script = before->script;
        // Control characters such as a line feed are looked up as a space, so they do not set off
        // a search for a face that has them.
        const Font* font =
            staysInFont ? before->font : fonts.FontFor(std::max(character, U' '), style_.bold || span.bold);
        text_.push_back(character);
        attributes_.push_back({&span, font, script, 0});
    }

    // Works paragraph by paragraph, as the algorithm demands. The line feeds themselves, and a
    // paragraph that fribidi fails on, keep level 0.
    void ResolveDirections() {
        std::vector<FriBidiLevel> levels(text_.size());
        for (int begin = 0; begin < length();) {
            const int end =
                static_cast<int>(std::find(text_.begin() + begin, text_.end(), '\n') - text_.begin());
            // Set anew for each paragraph because fribidi writes the direction it settled on back
            // into it. Unless the style asks for right to left, the paragraph's own letters
            // decide.
            FriBidiParType direction = style_.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
            const bool resolved = fribidi_log2vis(&text_[begin], end - begin, &direction, nullptr, nullptr,
                                                  nullptr, &levels[begin]);
            for (int i = begin; resolved && i < end; ++i) attributes_[i].level = levels[i];
            begin = end + 1;
        }
    }

    std::vector<Range> RunsLeftToRight(Range line) const {
        std::vector<Range> runs;
        FriBidiLevel deepest = 0;
        for (int i = line.begin; i < line.end; ++i) {
            // The first character of a line always starts a run, and is never compared with the
            // end of the line before.
            if (runs.empty() || attributes_[i] != attributes_[i - 1]) runs.push_back({i, i});
            ++runs.back().end;
            deepest = std::max(deepest, attributes_[i].level);
        }
        // The bidirectional algorithm's last step: from the deepest level up, reverse what is at least that
        // deep.
        for (FriBidiLevel level = deepest; level > 0; --level) {
            const auto isDeep = [&](Range run) { return attributes_[run.begin].level >= level; };
            for (auto from = runs.begin(); (from = std::find_if(from, runs.end(), isDeep)) != runs.end();) {
                const auto to = std::find_if_not(from, runs.end(), isDeep);
                std::reverse(std::exchange(from, to), to);
            }
        }
        return runs;
    }

    void Shape(Range run, Vec2& pen, std::vector<PlacedGlyph>& glyphs) const {
        const Attributes& attributes = attributes_[run.begin];
        if (!attributes.font) return;
        const bool rightToLeft = attributes.level % 2 == 1;
        hb_buffer_t* buffer = hb_buffer_create();
        // HarfBuzz gets the whole text with the run marked in it, so that letters at the run's
        // edges can join their neighbours, and clusters come back as indices into the whole text.
        hb_buffer_add_utf32(buffer, text_.data(), length(), run.begin, run.end - run.begin);
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, attributes.script);
        hb_shape(attributes.font->shaper(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        const float size = SizeOf(attributes), scale = size / Font::kShapingUnits;
        // Glyphs arrive from left to right even for a right-to-left run, so the pen only has to
        // add advances. At size 48, 2048 units make 24 pixels.
        for (unsigned i = 0; i < count; ++i) {
            const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) * scale;
            glyphs.push_back({attributes.font, infos[i].codepoint, pen + offset,
                              positions[i].x_advance * scale, size, attributes.span->color,
                              static_cast<int>(infos[i].cluster), rightToLeft});
            pen.x += glyphs.back().advance;
        }
        hb_buffer_destroy(buffer);
    }

    /// The width that each character adds, measured on the text as one line.
    std::vector<float> Advances() const {
        std::vector<PlacedGlyph> glyphs;
        Vec2 pen(0);
        for (const Range run : RunsLeftToRight({0, length()})) Shape(run, pen, glyphs);
        std::vector<float> advances(text_.size());
        // Glyphs of one character add up, while a ligature counts wholly for its first: an "fi" 20
        // wide gives f 20 and i 0.
        for (const PlacedGlyph& glyph : glyphs) advances[glyph.character] += glyph.advance;
        return advances;
    }

    /// A word that is wider than a line overflows it.
    std::vector<Range> BreakLines() const {
        if (text_.empty()) return {};
        [[maybe_unused]] static const bool initialised = (init_linebreak(), true);
        std::string breaks(text_.size(), LINEBREAK_NOBREAK);
        set_linebreaks_utf32(text_.data(), text_.size(), nullptr, breaks.data());
        // Without a wrap width Fill never compares widths, so zeros spare the shaping.
        const std::vector<float> advances =
            style_.wrapWidth > 0 ? Advances() : std::vector<float>(text_.size());

        std::vector<Range> lines;
        for (int begin = 0;;) {
            // A line feed at the end still yields a last, empty line: "a\n" becomes {0, 1} and {2,
            // 2}.
            const int end =
                static_cast<int>(std::find(text_.begin() + begin, text_.end(), '\n') - text_.begin());
            std::vector<Range> paragraph = Fill({begin, end}, style_.wrapWidth, breaks, advances);
            // More than one line here means that the paragraph was wrapped, so there is a wrap
            // width for Balance to start from.
            if (paragraph.size() > 1 && IsChineseOrJapanese({begin, end}))
                paragraph = Balance({begin, end}, paragraph.size(), breaks, advances);
            lines.insert(lines.end(), paragraph.begin(), paragraph.end());
            if (end == length()) return lines;
            begin = end + 1;
        }
    }

    /// As many characters on each line as fit `width`, breaking only where the line-breaking rules allow.
    std::vector<Range> Fill(Range paragraph, float width, const std::string& breaks,
                            const std::vector<float>& advances) const {
        std::vector<Range> lines;
        int begin = paragraph.begin, lastChance = paragraph.begin;
        float filled = 0;
        for (int i = paragraph.begin; i < paragraph.end; ++i) {
            filled += advances[i];
            // Spaces may hang over the edge. A break must lie after the line's start, or a word
            // too wide for the line would be retried forever.
            if (width > 0 && filled > width && text_[i] != ' ' && lastChance > begin) {
                // With "aa bb" at 10 a character and a width of 35, the second b is never reached:
                // the first makes 40, the line {0, 3} is trimmed to {0, 2}, and filling resumes at
                // 3.
                int end = lastChance;
                while (end > begin && text_[end - 1] == ' ') --end;
                lines.push_back({begin, end});
                begin = lastChance;
                // The loop's own step then lands on the first character of the new line, whose
                // width is counted afresh.
                i = lastChance - 1;
                filled = 0;
            } else if (breaks[i] == LINEBREAK_ALLOWBREAK && i + 1 < paragraph.end) {
                lastChance = i + 1;
            }
        }
        lines.push_back({begin, paragraph.end});
        return lines;
    }

    /// Writing without spaces can break after almost any character, so filling lines often leaves one or
    /// two alone on the last. The narrowest width that needs no more lines evens them out instead.
    std::vector<Range> Balance(Range paragraph, std::size_t lineCount, const std::string& breaks,
                               const std::vector<float>& advances) const {
        float narrow = 0, wide = style_.wrapWidth;
        // `wide` is at all times a width known to need no more than `lineCount` lines, so it is
        // the one used at the end. Eleven characters of 10 in a width of 100 fill as 10 and 1; the
        // search closes in on 60, which gives 6 and 5.
        for (int halving = 0; halving < 16; ++halving) {
            const float width = (narrow + wide) / 2;
            (Fill(paragraph, width, breaks, advances).size() <= lineCount ? wide : narrow) = width;
        }
        return Fill(paragraph, wide, breaks, advances);
    }

    bool IsChineseOrJapanese(Range paragraph) const {
        // A single such character is enough for the whole paragraph; Hangul does not count.
        return std::any_of(attributes_.begin() + paragraph.begin, attributes_.begin() + paragraph.end,
                           [](const Attributes& attributes) {
                               return attributes.script == HB_SCRIPT_HAN ||
                                      attributes.script == HB_SCRIPT_HIRAGANA ||
                                      attributes.script == HB_SCRIPT_KATAKANA;
                           });
    }

    const TextStyle& style_;
    // Runs parallel to `attributes_`: the same index means the same character in both, in lines
    // and runs, and in a glyph's `character`.
    std::vector<std::uint32_t> text_;
    std::vector<Attributes> attributes_;
};

}  // namespace

std::optional<Vec2> TextLayout::CaretAt(int character) const {
    const PlacedGlyph* nearest = nullptr;
    for (const PlacedGlyph& glyph : glyphs) {
        // A character inside a ligature has no glyph of its own, so the closest one before it
        // stands in.
        if (glyph.character <= character && (!nearest || glyph.character > nearest->character))
            nearest = &glyph;
    }
    if (!nearest) return std::nullopt;
    const bool after = nearest->character < character;
    // For a glyph of character 4 at x 100 with advance 20, caret 4 stands at 100 and caret 5, if
    // it has no glyph, at 120. Right to left swaps the two edges.
    return nearest->position + Vec2(after != nearest->rightToLeft ? nearest->advance : 0, 0);
}

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextStyle& style, FontLibrary& fonts) {
    // The glyphs point to faces that `fonts` owns, so it must outlive any use of them.
    return Typesetter(spans, style, fonts).LayOut();
}

}  // namespace app
