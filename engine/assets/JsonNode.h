#pragma once

#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"

namespace engine {

class JsonNode;

/// A JSON text parsed once, to be read as often as needed. Each reading keeps its own first fault.
class JsonDocument {
public:
    static constexpr int kAnyDepth = -1;

    /// Fails with the reason when the text is not JSON, or when it nests arrays and objects more than
    /// `maxDepth` deep, which is found before any of it is parsed.
    static Result<JsonDocument> Parse(const std::string& text, int maxDepth = kAnyDepth);
    /// Hands the top-level value to `read`. Returns the first fault, or nothing.
    std::string Read(const std::function<void(const JsonNode&)>& read) const;

private:
    std::shared_ptr<const nlohmann::ordered_json> document_;
};

/// A value inside a JSON document that knows the path leading to it. A record is read by its own
/// `from_json(const JsonNode&, Record&)`. Nothing throws: the first fault is kept with its field's path,
/// and a value that cannot be read stays as it was.
class JsonNode {
public:
    /// Parses `text` and hands its top-level value to `read`. Returns the first fault, or nothing.
    static std::string Parse(const std::string& text, const std::function<void(const JsonNode&)>& read);

    /// A missing member is a fault as soon as it is read.
    JsonNode operator[](const std::string& key) const;
    bool Has(const std::string& key) const;
    std::vector<JsonNode> Items() const;
    /// In authored order.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    template <class T>
    void Read(const std::string& key, T& out) const {
        from_json((*this)[key], out);
    }
    template <class T>
    void ReadOptional(const std::string& key, T& out) const {
        if (Has(key)) Read(key, out);
    }
    template <class T>
    void ReadInRange(const std::string& key, T& out, std::type_identity_t<T> min,
                     std::type_identity_t<T> max = std::numeric_limits<T>::max()) const {
        Read(key, out);
        if (out < min || out > max)
            (*this)[key].FailRange(out, min, max, max == std::numeric_limits<T>::max());
    }
    /// An enumerator by its name, or by its position among `names`.
    template <class Enum>
    void ReadEnum(Enum& out, std::initializer_list<std::string_view> names) const {
        if (const int index = ChoiceAmong(names); index >= 0) out = static_cast<Enum>(index);
    }
    /// A misspelt optional member would otherwise silently read as its default.
    void AllowOnly(const std::vector<std::string_view>& keys) const;
    /// The names of the members that are not among `keys`, in authored order.
    std::vector<std::string> MembersOtherThan(const std::vector<std::string_view>& keys) const;
    /// Runs `read` on this same value, but with faults of its own: they are returned, not kept.
    std::string Apart(const std::function<void(const JsonNode&)>& read) const;
    const std::string& path() const { return path_; }

    void Fail(const std::string& problem) const;
    void Require(bool condition, const std::string& problem) const {
        if (!condition) Fail(problem);
    }
    bool failed() const { return !error_->empty(); }

    friend void from_json(const JsonNode& node, bool& out);
    friend void from_json(const JsonNode& node, int& out);
    friend void from_json(const JsonNode& node, float& out);
    friend void from_json(const JsonNode& node, std::string& out);

private:
    friend class JsonDocument;
    JsonNode(const nlohmann::ordered_json* value, std::string path, std::string* error)
        : value_(value), path_(std::move(path)), error_(error) {}
    bool Expect(bool matches, const std::string& expected) const;
    int ChoiceAmong(std::initializer_list<std::string_view> names) const;
    void FailRange(double value, double min, double max, bool unbounded) const;

    const nlohmann::ordered_json* value_;
    std::string path_;
    std::string* error_;
};

/// "#RRGGBB" or "#RRGGBBAA".
void from_json(const JsonNode& node, Color& out);
/// [x, y, z].
void from_json(const JsonNode& node, Vec3& out);

template <class T>
void from_json(const JsonNode& node, std::vector<T>& out) {
    out.clear();
    for (const JsonNode& item : node.Items()) from_json(item, out.emplace_back());
}

template <class T>
void from_json(const JsonNode& node, OrderedMap<T>& out) {
    out = {};
    for (const auto& [key, member] : node.Members()) from_json(member, out[key]);
}

template <class T>
void ReadNonEmpty(const JsonNode& node, std::vector<T>& out) {
    from_json(node, out);
    node.Require(!out.empty(), "must not be empty");
}

template <class T>
Result<T> ParseJson(const std::string& text) {
    T record{};
    std::string error = JsonNode::Parse(text, [&](const JsonNode& root) { from_json(root, record); });
    if (!error.empty()) return Failure{std::move(error)};
    return record;
}

}  // namespace engine
