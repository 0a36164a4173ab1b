/*
 * Parses JSON text into a tree held by the document and hands its root to a callback as a node. A
 * node is a light view: a pointer to a value, the path to it, and a pointer to the error string of
 * the current reading. Child nodes inherit that string, so the first fault anywhere in a reading
 * is the one kept and later ones are dropped. A null value pointer stands for a missing value and
 * turns into a fault once something is expected of it.
 */
#include "engine/assets/JsonNode.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Lists and objects are named by kind only, to keep messages short. Other values are dumped as
// JSON, so the text "5" keeps its quotes and differs from the number 5.
std::string Describe(const Json& value) {
    if (value.is_structured()) return value.is_array() ? "a list" : "an object";
    return value.dump();
}

/// Whether arrays and objects nest deeper than `maxDepth` anywhere in `text`, brackets inside texts aside.
bool NestsDeeperThan(const std::string& text, int maxDepth) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (const char c : text) {
        if (inText) {
            inText = escaped || c != '"';
            // A backslash escapes only the character after it. In "a\\" the second backslash
            // clears the flag, so the quote that follows does end the text.
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take this below zero; the parser then rejects the text.
            --depth;
        }
    }
    return false;
}

}  // namespace

Result<JsonDocument> JsonDocument::Parse(const std::string& text, int maxDepth) {
    if (maxDepth != kAnyDepth && NestsDeeperThan(text, maxDepth))
        return Failure{Concat("nests deeper than ", maxDepth, " levels")};
    auto document = std::make_shared<Json>();
    try {
        *document = Json::parse(text);
    } catch (const Json::exception& malformed) {
        // The library puts its own tag in brackets before the message. Cutting after the bracket
        // keeps the space that follows, and without a bracket npos + 1 is 0, which keeps the whole
        // message.
        const std::string_view message = malformed.what();
        return Failure{Concat("not valid JSON:", message.substr(message.find(']') + 1))};
    }
    JsonDocument parsed;
    parsed.document_ = std::move(document);
    return parsed;
}

// The error string is local and the nodes point into the tree, so a node must not be kept after
// `read` returns.
std::string JsonDocument::Read(const std::function<void(const JsonNode&)>& read) const {
    std::string error;
    read(JsonNode(document_.get(), "", &error));
    return error;
}

std::string JsonNode::Parse(const std::string& text, const std::function<void(const JsonNode&)>& read) {
    const Result<JsonDocument> document = JsonDocument::Parse(text);
    return document ? document->Read(read) : document.error();
}

JsonNode JsonNode::operator[](const std::string& key) const {
    // Has() comes first because the const lookup is undefined for an absent key. It also records a
    // fault if this value is not an object.
    return {Has(key) ? &(*value_)[key] : nullptr, path_.empty() ? key : path_ + "." + key, error_};
}

// Asking a value that is not an object is a fault, while an object without the key just gives
// false.
bool JsonNode::Has(const std::string& key) const {
    return Expect(value_ && value_->is_object(), "an object") && value_->contains(key);
}

std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    if (!Expect(value_ && value_->is_array(), "a list")) return items;
    for (const Json& item : *value_)
        items.push_back({&item, path_ + "[" + std::to_string(items.size()) + "]", error_});
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (!Expect(value_ && value_->is_object(), "an object")) return members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

void JsonNode::AllowOnly(const std::vector<std::string_view>& keys) const {
    if (!Expect(value_ && value_->is_object(), "an object")) return;
    for (const auto& member : value_->items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) (*this)[member.key()].Fail("unknown field");
    }
}

std::vector<std::string> JsonNode::MembersOtherThan(const std::vector<std::string_view>& keys) const {
    std::vector<std::string> others;
    if (!Expect(value_ && value_->is_object(), "an object")) return others;
    for (const auto& member : value_->items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) others.push_back(member.key());
    }
    return others;
}

std::string JsonNode::Apart(const std::function<void(const JsonNode&)>& read) const {
    std::string fault;
    // Same value and path but a fresh error string, so a failed attempt leaves failed() unchanged
    // for the outer reading.
    read(JsonNode(value_, path_, &fault));
    return fault;
}

void JsonNode::Fail(const std::string& problem) const {
    if (!failed()) *error_ = path_.empty() ? problem : path_ + ": " + problem;
}

bool JsonNode::Expect(bool matches, const std::string& expected) const {
    if (matches) return true;
    Fail(value_ ? "expected " + expected + ", found " + Describe(*value_) : "missing, expected " + expected);
    return false;
}

int JsonNode::ChoiceAmong(std::initializer_list<std::string_view> names) const {
    int index = 0;
    for (const std::string_view name : names) {
        if (value_ &&
            (value_->is_string() ? value_->get_ref<const std::string&>() == name : *value_ == index)) {
            return index;
        }
        ++index;
    }
    std::string choices = "one of";
    for (const std::string_view name : names) choices += Concat(" \"", name, "\"");
    Expect(false, choices);
    return -1;
}

void JsonNode::FailRange(double value, double min, double max, bool unbounded) const {
    Fail(unbounded ? Concat("expected at least ", min, ", found ", value)
                   : Concat("expected ", min, " to ", max, ", found ", value));
}

void from_json(const JsonNode& node, bool& out) {
    if (node.Expect(node.value_ && node.value_->is_boolean(), "true or false"))
        out = node.value_->get<bool>();
}

void from_json(const JsonNode& node, int& out) {
    const bool fits = node.value_ && node.value_->is_number_integer() &&
                      std::abs(node.value_->get<double>()) <= std::numeric_limits<int>::max();
    if (node.Expect(fits, "a whole number")) out = node.value_->get<int>();
}

void from_json(const JsonNode& node, float& out) {
    const bool fits = node.value_ && node.value_->is_number() &&
                      std::abs(node.value_->get<double>()) <= std::numeric_limits<float>::max();
    if (node.Expect(fits, "a number")) out = node.value_->get<float>();
}

void from_json(const JsonNode& node, std::string& out) {
    if (node.Expect(node.value_ && node.value_->is_string(), "a text")) out = node.value_->get<std::string>();
}

void from_json(const JsonNode& node, Color& out) {
    std::string hex;
    from_json(node, hex);
    const std::optional<Color> color = Color::Parse(hex);
    // If the value was not a text, that fault is already recorded and this one is dropped.
    node.Require(color.has_value(), "expected a colour as \"#RRGGBB\", found \"" + hex + "\"");
    out = color.value_or(out);
}

void from_json(const JsonNode& node, Vec3& out) {
    std::vector<float> axes;
    from_json(node, axes);
    node.Require(axes.size() == 3, "expected three numbers");
    if (axes.size() == 3) out = {axes[0], axes[1], axes[2]};
}

}  // namespace engine
