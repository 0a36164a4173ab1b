/*
 * Loads a JSON file once, at construction, and hands out its members by name. ReadAnswer checks
 * size, syntax, depth and the shape of the root before anything is kept; a failure there leaves
 * `answer_` empty, and Read then returns false for each name.
 */
#include "sdk/RemoteItems.h"

#include "engine/assets/Resources.h"

namespace sdk {

using engine::JsonDocument;
using engine::JsonNode;
using engine::Log;

namespace {

engine::Result<JsonDocument> ReadAnswer(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Exactly 1,048,576 bytes still pass; one more is refused before the file is read into memory.
    // If the size cannot be had, ReadFile decides.
    if (!error && size > RemoteItems::kMaxBytes)
        return engine::Failure{engine::Concat(file.string(), ": ", size, " bytes, more than the ",
                                              RemoteItems::kMaxBytes, " an answer may have")};
    const engine::Result<std::string> text = engine::ReadFile(file);
    if (!text) return engine::Failure{text.error()};
    engine::Result<JsonDocument> answer = JsonDocument::Parse(*text, RemoteItems::kMaxDepth);
    if (!answer) return engine::Failure{file.string() + ": " + answer.error()};
    // The members are asked for only to see whether the root has the right shape; a fault comes
    // back as text, empty when there is none.
    const std::string fault = answer->Read([](const JsonNode& root) { root.Members(); });
    if (!fault.empty()) return engine::Failure{file.string() + ": " + fault};
    return answer;
}

}  // namespace

RemoteItems::RemoteItems(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    engine::Result<JsonDocument> answer = ReadAnswer(file_);
    if (answer) {
        answer_ = std::move(*answer);
    } else {
        Log::Error(answer.error(), "; every remote record keeps its defaults");
    }
}

bool RemoteItems::Read(const std::string& name, const std::function<void(const JsonNode&)>& read) const {
    if (!answer_) return false;
    bool found = false;
    const std::string fault = answer_->Read([&](const JsonNode& root) {
        found = root.Has(name);
        if (found) read(root[name]);
    });
    if (!fault.empty()) Log::Error(file_.string(), ": ", fault, "; ", name, " keeps its defaults");
    return found && fault.empty();
}

}  // namespace sdk
