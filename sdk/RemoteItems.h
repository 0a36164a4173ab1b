#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/assets/JsonNode.h"

namespace sdk {

/// What the publisher's server would answer, from a local JSON file with one member per record.
class RemoteItems {
public:
    /// Beyond these an answer is refused whole: the game must start whatever the server sends.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;
    static constexpr int kMaxDepth = 32;

    /// An empty path is an empty answer. So is a file that cannot be read or is refused, which is logged.
    explicit RemoteItems(std::filesystem::path file);

    /// False when there is no such item, or when `read` found it malformed, which is logged.
    bool Read(const std::string& name, const std::function<void(const engine::JsonNode&)>& read) const;

private:
    std::filesystem::path file_;
    /// Parsed once for all the records.
    std::optional<engine::JsonDocument> answer_;
};

}  // namespace sdk
