#include "sdk/RemoteItems.h"

#include "engine/assets/Resources.h"

namespace sdk {

using engine::JsonNode;
using engine::Log;

RemoteItems::RemoteItems(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    const engine::Result<std::string> text = engine::ReadFile(file_);
    const std::string fault =
        text ? JsonNode::Parse(*text, [](const JsonNode& root) { root.Members(); }) : "";
    if (text && fault.empty()) {
        answer_ = *text;
        return;
    }
    Log::Error(text ? file_.string() + ": " + fault : text.error(),
               "; every remote record keeps its defaults");
}

bool RemoteItems::Read(const std::string& name, const std::function<void(const JsonNode&)>& read) const {
    bool found = false;
    const std::string fault = JsonNode::Parse(answer_, [&](const JsonNode& root) {
        found = root.Has(name);
        if (found) read(root[name]);
    });
    if (!fault.empty()) Log::Error(file_.string(), ": ", fault, "; ", name, " keeps its defaults");
    return found && fault.empty();
}

}  // namespace sdk
