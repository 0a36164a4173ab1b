#pragma once

#include <string>
#include <vector>

#include "engine/assets/JsonNode.h"
#include "game/Prelude.h"
#include "game/rules/ShooterPatterns.h"

namespace game {

/// The cube shooter's block patterns: pictures listed in an authored asset, read once per run. A
/// pattern's id is its place in the list.
struct CubeShooterData {
    static constexpr char kAssetPath[] = "CubeShooter/Patterns";
    /// The storeys are laid out for pictures this size or smaller.
    static constexpr int kMostColumns = 10;
    static constexpr int kMostRows = 5;
    /// The first entry builds pattern 0 with pattern 1 above it.
    static constexpr int kFewestPatterns = 2;

    /// Asset paths of the pictures, PNG files.
    std::vector<std::string> References;
    /// Built from `References` by `Init`.
    std::vector<CubeShooterPattern> Patterns;
    bool Initialised = false;

    /// Reads the list when it is not set, then every picture, once. A list or a picture that cannot serve
    /// is logged, naming the file and what is wrong with it, and leaves no patterns at all: ids must keep
    /// meaning the pictures that the stored progress was built from.
    void Init();
    /// Fewer than two patterns make no tower.
    bool IsUsable() const { return std::ssize(Patterns) >= kFewestPatterns; }
    /// The patterns of the pictures, or what keeps the list from making a tower, naming the file.
    static Result<std::vector<CubeShooterPattern>> Read(const std::vector<std::string>& references);
    /// A random pattern whose bottom row shares a column with the top row of the current one, else 0.
    int GetRandomAdaptedPatternID(int currentPatternID) const;
};

void from_json(const JsonNode& node, CubeShooterData& data);

}  // namespace game
