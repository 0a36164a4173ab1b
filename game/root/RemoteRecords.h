#pragma once

#include "engine/assets/JsonNode.h"
#include "game/Prelude.h"

namespace game {

// One record per feature, everything off by default. The names of the records and of their fields are a
// contract with the publisher's server, irregular as some are.

struct FeatureSwitch {
    bool IsEnabled = false;

    void Fields(auto field) { field("IsEnabled", IsEnabled); }
};

/// An interstitial between the boards of a super level.
struct SubLevelAdsConfig : FeatureSwitch {
    static constexpr char kName[] = "SubLevelAdsConfig";
};

/// Backgrounds and music by zone.
struct ZoningConfig : FeatureSwitch {
    static constexpr char kName[] = "ZoningConfig";
};

/// The A/B groups that pick the difficulty table and the level lists.
struct DifficultySettingsConfig : FeatureSwitch {
    static constexpr char kName[] = "DifficultySettingsConfig";
    std::string settingsName = "Control";
    std::string levels = "Control";

    void Fields(auto field) {
        FeatureSwitch::Fields(field);
        field("settingsName", settingsName);
        field("levels", levels);
    }
};

/// Boss levels are played as swipe levels.
struct BossSwipeConfig : FeatureSwitch {
    static constexpr char kName[] = "BossSwipeConfig";
};

struct LivesSystemConfig : FeatureSwitch {
    static constexpr char kName[] = "LivesSystemConfig";
    int maxLives = 5;
    float minutesBetweenLives = 30;

    void Fields(auto field) {
        FeatureSwitch::Fields(field);
        field("maxLives", maxLives);
        field("minutesBetweenLives", minutesBetweenLives);
    }
};

struct CubeShooterConfig : FeatureSwitch {
    static constexpr char kName[] = "CubeShooterConfig";
    bool IsFilling = false;

    void Fields(auto field) {
        FeatureSwitch::Fields(field);
        field("IsFilling", IsFilling);
    }
};

struct BoostersConfig : FeatureSwitch {
    static constexpr char kName[] = "BoostersConfig";
};

/// Which design of the moves counter is shown.
struct CounterConfig {
    static constexpr char kName[] = "CounterConfig";
    bool IsNewMovesActive = false;

    void Fields(auto field) { field("IsNewMovesActive", IsNewMovesActive); }
};

/// Next leads straight to the next level, and to the map only before every tenth.
struct FlowChange : FeatureSwitch {
    static constexpr char kName[] = "FlowChange";
};

struct ChestRoomConfig : FeatureSwitch {
    static constexpr char kName[] = "ChestRoomConfig";
};

/// Interstitial pacing from the third session on.
struct AdFrequencyD1Configuration {
    static constexpr char kName[] = "AdFrequencyD1Configuration";
    bool IsEnable = false;
    int delayInSecondsBeforeFirstInterstitialAd = 30;
    int delayInSecondsBetweenInterstitialAds = 30;
    int maxGamesBetweenInterstitialAds = 3;
    int delayInSecondsBetweenRewardedVideoAndInterstitial = 5;

    void Fields(auto field) {
        field("IsEnable", IsEnable);
        field("delayInSecondsBeforeFirstInterstitialAd", delayInSecondsBeforeFirstInterstitialAd);
        field("delayInSecondsBetweenInterstitialAds", delayInSecondsBetweenInterstitialAds);
        field("maxGamesBetweenInterstitialAds", maxGamesBetweenInterstitialAds);
        field("delayInSecondsBetweenRewardedVideoAndInterstitial",
              delayInSecondsBetweenRewardedVideoAndInterstitial);
    }
};

struct ShopRemoteConfig {
    static constexpr char kName[] = "ShopRemoteConfig";
    bool RVToUnlock = false;
    bool RVEverytime = false;
    bool IsBoardSkinEnabled = false;

    void Fields(auto field) {
        field("RVToUnlock", RVToUnlock);
        field("RVEverytime", RVEverytime);
        field("IsBoardSkinEnabled", IsBoardSkinEnabled);
    }
};

/// Level packs in place of the one long saga.
struct LevelPack : FeatureSwitch {
    static constexpr char kName[] = "LevelPack";
};

/// Wins pay coins and crowns instead of stars.
struct CoinSystem : FeatureSwitch {
    static constexpr char kName[] = "CoinSystem";
};

/// Ad pacing between that for a video watcher (RV) and that for a player who puts up with interstitials
/// (FS), and move multipliers between easy and hard, both following the player's profile.
struct AdaptedGame : FeatureSwitch {
    static constexpr char kName[] = "AdaptedGame";
    int RVdelayInSecondsBeforeFirstInterstitialAd = 30;
    int RVdelayInSecondsBetweenInterstitialAds = 60;
    int RVmaxGamesBetweenInterstitialAds = 3;
    int RVdelayInSecondsBetweenRewardedVideoAndInterstitial = 30;
    int FSdelayInSecondsBeforeFirstInterstitialAd = 30;
    int FSdelayInSecondsBetweenInterstitialAds = 30;
    int FSmaxGamesBetweenInterstitialAds = 1;
    int FSdelayInSecondsBetweenRewardedVideoAndInterstitial = 1;
    float EASYLevel1Multiplier = 1.15f;
    float EASYLevel2Multiplier = 1.25f;
    float EASYLevel3Multiplier = 2.0f;
    float HARDLevel1Multiplier = 0.98f;
    float HARDLevel2Multiplier = 0.95f;
    float HARDLevel3Multiplier = 0.90f;

    void Fields(auto field) {
        FeatureSwitch::Fields(field);
        field("RVdelayInSecondsBeforeFirstInterstitialAd", RVdelayInSecondsBeforeFirstInterstitialAd);
        field("RVdelayInSecondsBetweenInterstitialAds", RVdelayInSecondsBetweenInterstitialAds);
        field("RVmaxGamesBetweenInterstitialAds", RVmaxGamesBetweenInterstitialAds);
        field("RVdelayInSecondsBetweenRewardedVideoAndInterstitial",
              RVdelayInSecondsBetweenRewardedVideoAndInterstitial);
        field("FSdelayInSecondsBeforeFirstInterstitialAd", FSdelayInSecondsBeforeFirstInterstitialAd);
        field("FSdelayInSecondsBetweenInterstitialAds", FSdelayInSecondsBetweenInterstitialAds);
        field("FSmaxGamesBetweenInterstitialAds", FSmaxGamesBetweenInterstitialAds);
        field("FSdelayInSecondsBetweenRewardedVideoAndInterstitial",
              FSdelayInSecondsBetweenRewardedVideoAndInterstitial);
        field("EASYLevel1Multiplier", EASYLevel1Multiplier);
        field("EASYLevel2Multiplier", EASYLevel2Multiplier);
        field("EASYLevel3Multiplier", EASYLevel3Multiplier);
        field("HARDLevel1Multiplier", HARDLevel1Multiplier);
        field("HARDLevel2Multiplier", HARDLevel2Multiplier);
        field("HARDLevel3Multiplier", HARDLevel3Multiplier);
    }
};

struct SagaMapConfig {
    static constexpr char kName[] = "SagaMapConfig";
    bool IsEventEnabled = false;

    void Fields(auto field) { field("IsEventEnabled", IsEventEnabled); }
};

/// The paint mode.
struct CalmoraConfig : FeatureSwitch {
    static constexpr char kName[] = "CalmoraConfig";
};

/// The paint mode unlocks through its video timer instead of by level.
struct ComingSoonRV : FeatureSwitch {
    static constexpr char kName[] = "ComingSoonRV";
};

/// Boosters are held in stock. A level of 0 means the settings asset's.
struct PermanentBoosters : FeatureSwitch {
    static constexpr char kName[] = "PermanentBoosters";
    int firstLevelWithPowerups = 0;
    int UnlockPowerupSlotEveryXLevels = 0;
    float chanceOfBonusCubePerLevel = 20;

    void Fields(auto field) {
        FeatureSwitch::Fields(field);
        field("firstLevelWithPowerups", firstLevelWithPowerups);
        field("UnlockPowerupSlotEveryXLevels", UnlockPowerupSlotEveryXLevels);
        field("chanceOfBonusCubePerLevel", chanceOfBonusCubePerLevel);
    }
};

struct DifficultyUIConfig : FeatureSwitch {
    static constexpr char kName[] = "DifficultyUIConfig";
};

/// Interstitials start after `levelAds` finished levels instead of ten.
struct EarlierAds : FeatureSwitch {
    static constexpr char kName[] = "EarlierAds";
    int levelAds = 5;

    void Fields(auto field) {
        FeatureSwitch::Fields(field);
        field("levelAds", levelAds);
    }
};

template <class T>
concept RemoteRecord = requires {
    T::kName;
};

/// Says what was wrong with a remote field and that it was passed over.
void WarnOfRemoteField(const std::string& fault, const char* outcome);

/// A field that is left out keeps its default, and so does one that cannot be read; no number may be
/// negative. Such a field and any that this game does not know are logged and passed over: the server may
/// speak to newer and older games alike, and one odd field must not switch the whole feature off.
void from_json(const JsonNode& node, RemoteRecord auto& record) {
    if (const std::string fault = node.Apart([](const JsonNode& alone) { alone.Members(); }); !fault.empty())
        return WarnOfRemoteField(fault, "the record keeps its defaults");
    std::vector<std::string_view> names;
    record.Fields([&]<class T>(const char* name, T& value) {
        names.push_back(name);
        if (!node.Has(name)) return;
        T read = value;
        const std::string fault = node.Apart([&](const JsonNode& alone) {
            if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
                alone.ReadInRange(name, read, 0);
            } else {
                alone.Read(name, read);
            }
        });
        fault.empty() ? void(value = read) : WarnOfRemoteField(fault, "it keeps its default");
    });
    for (const std::string& other : node.MembersOtherThan(names))
        WarnOfRemoteField(node.path() + "." + other + ": unknown field", "ignored");
}

}  // namespace game
