#include "game/root/RemoteConfigLoader.h"

#include "engine/platform/Platform.h"
#include "sdk/Brindlecore.h"

namespace game {

void WarnOfRemoteField(const std::string& fault, const char* outcome) {
    Log::Warning("Remote configuration: ", fault, "; ", outcome);
}

void from_json(const JsonNode& node, DebugRemoteConfigData& data) {
    std::vector<std::string_view> names;
    data.ForEachRecord([&](auto& record) {
        names.push_back(record.kName);
        node.ReadOptional(record.kName, record);
    });
    // As on the server's side, a record of another version of the game is no reason to drop the rest.
    for (const std::string& other : node.MembersOtherThan(names))
        WarnOfRemoteField(other + ": unknown record", "ignored");
}

void RemoteConfigLoader::Init(const Action& completion) {
    const Platform& platform = Platform::Current();
    if (m_ForceRemoteConfigInEditor || (!platform.isEditor && !platform.isDebugBuild)) {
        records_.ForEachRecord(
            []<class Record>(Record& record) { record = sdk::Brindlecore::GetItemOrDefault<Record>(); });
    } else if (m_DebugConfigData) {
        Use(*m_DebugConfigData);
    }
    if (completion) completion();
}

}  // namespace game
