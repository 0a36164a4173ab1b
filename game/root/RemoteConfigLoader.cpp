#include "game/root/RemoteConfigLoader.h"

#include "engine/platform/Platform.h"
#include "sdk/Brindlecore.h"

namespace game {

void from_json(const JsonNode& node, DebugRemoteConfigData& data) {
    std::vector<std::string_view> names;
    data.ForEachRecord([&](auto& record) {
        names.push_back(record.kName);
        node.ReadOptional(record.kName, record);
    });
    node.AllowOnly(names);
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
