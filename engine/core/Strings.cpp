/*
 * Text helpers: ASCII upper case, literal replacement, strict integer parsing, and conversion
 * between UTF-8 and code points. `DecodeUtf8` takes any bytes, while `EncodeUtf8` checks nothing
 * and expects valid code points.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>

namespace engine {

std::string ToUpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop would not end.
    if (from.empty()) return text;
    // Resumes behind the inserted text, so replacing "a" with "aa" turns "aba" into "aabaa" and
    // stops.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12px", "+5", empty text and values too large for an int
    // give nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence's length: 0xE2 is 1110 0010, so 3 bytes. None
        // means ASCII; a single one is a continuation byte without a lead.
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            out += length == 0 ? lead : kReplacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // A byte that does not continue the sequence is left for the next round: E2 41 gives
        // U+FFFD, then "A".
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        out += read == length && code <= 0x10FFFF && !surrogate ? code : kReplacement;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t code : text) {
        const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
        // U+20AC has two trailing bytes: the lead is 0xE0 | 2, then come 0x82 and 0xAC.
        out += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return out;
}

}  // namespace engine
