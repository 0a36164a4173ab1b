#pragma once

#include <filesystem>
#include <functional>

#include "engine/assets/JsonNode.h"

namespace sdk {

/// What the publisher's server would answer, from a local JSON file with one member per record.
class RemoteItems {
public:
    /// An empty path is an empty answer. So is a file that cannot be read, which is logged.
    explicit RemoteItems(std::filesystem::path file);

    /// False when there is no such item, or when `read` found it malformed, which is logged.
    bool Read(const std::string& name, const std::function<void(const engine::JsonNode&)>& read) const;

private:
    std::filesystem::path file_;
    std::string answer_ = "{}";
};

}  // namespace sdk
