/*
 * Turns marked-up text into styled spans in three passes: cut the text into tokens, pair opening
 * tags with closing ones, then walk the tokens with a stack of styles. Tokens are views into the
 * caller's text and start as literals; pairing is what turns two of them into tags. Whatever stays
 * unpaired is copied out as written.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr int kMaxSize = 1000;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF}, {"cyan", 0x00FFFF},    {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080}, {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

struct Token {
    enum class Role { Literal, Opens, Closes };
    std::string_view source;
    Role role = Role::Literal;

    // Has to hold before `body` or `name` is used, as they cut off the first and last character.
    bool looksLikeTag() const { return source.starts_with('<') && source.ends_with('>'); }
    std::string_view body() const { return source.substr(1, source.size() - 2); }
    std::string_view name() const { return body().substr(0, body().find('=')); }
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == value) return Color::Rgb(rgb);
    }
    return value.starts_with('#') ? Color::Parse(value) : std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
    const int size = ParseInt(value).value_or(0);
    if (size < 1 || size > kMaxSize) return std::nullopt;
    return size;
}

/// False when `body` is not a valid opening tag.
bool ApplyTag(std::string_view body, TextSpan& style) {
    // A rejected value still overwrites the style's field with nothing, which is why pairing tries
    // each tag on a throwaway span.
    if (body == "b") return style.bold = true;
    if (body.starts_with("color=")) return (style.color = ParseColor(body.substr(6))).has_value();
    if (body.starts_with("size=")) return (style.size = ParseSize(body.substr(5))).has_value();
    return false;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        // The search starts at 1, so each token takes at least one character and the loop ends.
        // "a<1<2>" becomes "a", "<1" and "<2>".
        std::size_t length = text.find_first_of(text.front() == '<' ? "<>" : "<", 1);
        if (length != text.npos && text[length] == '>') ++length;
        tokens.push_back({text.substr(0, length)});
        text.remove_prefix(tokens.back().source.size());
    }
    return tokens;
}

void PairTags(std::vector<Token>& tokens) {
    // Holds pointers into `tokens`, which must not grow meanwhile. A closing tag is compared with
    // the innermost open one alone: with b and then size open, a closing b pairs with nothing.
    std::vector<Token*> open;
    for (Token& token : tokens) {
        if (!token.looksLikeTag()) continue;
        if (TextSpan trial; ApplyTag(token.body(), trial)) {
            open.push_back(&token);
        } else if (!open.empty() && token.body().starts_with('/') &&
                   token.body().substr(1) == open.back()->name()) {
            open.back()->role = Token::Role::Opens;
            token.role = Token::Role::Closes;
            open.pop_back();
        }
    }
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    PairTags(tokens);

    std::vector<TextSpan> spans;
    std::vector<TextSpan> styles(1);
    bool styleChanged = true;
    for (const Token& token : tokens) {
        if (token.role == Token::Role::Opens) {
            styles.push_back(styles.back());
            ApplyTag(token.body(), styles.back());
        } else if (token.role == Token::Role::Closes) {
            styles.pop_back();
        } else {
            // Literals in a row share one span. The flag starts out true, so `spans` has an
            // element before its back is used.
            if (styleChanged) spans.push_back(styles.back());
            spans.back().text += token.source;
        }
        styleChanged = token.role != Token::Role::Literal;
    }
    return spans;
}

}  // namespace engine
