#pragma once

#include "engine/core/RunState.h"
#include "game/root/RemoteRecords.h"

// Each record is a member of the same name in three places; this list keeps them in step.
// clang-format off
#define HUESLIDE_REMOTE_RECORDS(RECORD)                                                                      \
    RECORD(SubLevelAdsConfig) RECORD(ZoningConfig) RECORD(DifficultySettingsConfig) RECORD(BossSwipeConfig)  \
    RECORD(LivesSystemConfig) RECORD(CubeShooterConfig) RECORD(BoostersConfig) RECORD(CounterConfig)         \
    RECORD(FlowChange) RECORD(ChestRoomConfig) RECORD(AdFrequencyD1Configuration) RECORD(ShopRemoteConfig)   \
    RECORD(LevelPack) RECORD(CoinSystem) RECORD(AdaptedGame) RECORD(SagaMapConfig) RECORD(CalmoraConfig)     \
    RECORD(ComingSoonRV) RECORD(PermanentBoosters) RECORD(DifficultyUIConfig) RECORD(EarlierAds)
// clang-format on

namespace game {

/// One of every record: the authored asset that debug builds are configured from.
struct DebugRemoteConfigData {
#define RECORD(Name) game::Name Name;
    HUESLIDE_REMOTE_RECORDS(RECORD)
#undef RECORD

    void ForEachRecord(auto visit) {
#define RECORD(Name) visit(Name);
        HUESLIDE_REMOTE_RECORDS(RECORD)
#undef RECORD
    }
};

void from_json(const JsonNode& node, DebugRemoteConfigData& data);

/// Fills the configuration once per run. The records read as their defaults before that, and the game
/// cannot write them: `RemoteConfigLoader::LevelPack.IsEnabled`.
class RemoteConfigLoader : public Component {
    static inline DebugRemoteConfigData records_;
    static inline const RunState::Reset runScoped_ = RunState::Keep(records_);

public:
#define RECORD(Name) static inline const game::Name& Name = records_.Name;
    HUESLIDE_REMOTE_RECORDS(RECORD)
#undef RECORD

    std::shared_ptr<const DebugRemoteConfigData> m_DebugConfigData;
    /// Asks the services even in the authoring tool and in debug builds.
    bool m_ForceRemoteConfigInEditor = false;

    /// Calls `completion`, if given, before it returns.
    void Init(const Action& completion);

    /// Replaces every record: at launch, and for scenes that are started without the boot scene.
    static void Use(const DebugRemoteConfigData& records) {
        records_ = records;
    }
};

}  // namespace game
