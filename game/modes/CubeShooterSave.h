#pragma once

#include <string>
#include <vector>

#include "game/rules/ShooterPatterns.h"

namespace game {

/// The cube shooter's progress, in the preferences store and nowhere else, written at every change, so
/// that the tower, the storey being filled and its partial fill outlive the scene and the program.
///
/// Blocks are known by their row (line) and their index in it (block). The "Current" record is the storey
/// being filled, and by the same numbers the empty one above it, which takes it over; the "Next" record
/// keeps the look of the storey just below the current one.
class CubeShooterSave {
public:
    static bool TutorialShown();
    static void SetTutorialShown(bool shown);
    /// The tower is 5 units high for each.
    static int PatternsCompleted();
    static void SetPatternsCompleted(int count);
    /// The cube count that the map button showed last.
    static int LastCubeShown();
    static void SetLastCubeShown(int cubes);
    static int PreviousPatternID();
    static void SetPreviousPatternID(int id);
    static int CurrentPatternID();
    static void SetCurrentPatternID(int id);
    static int NextPatternID();
    static void SetNextPatternID(int id);

    /// "CSCurrentL0B3", to which the field's word is added.
    static std::string GetBlockSaveSTR(bool isCurrent, int line, int block);
    static int GetProgress(bool isCurrent, int line, int block);
    static void SetProgress(bool isCurrent, int line, int block, int value);
    static int GetColorID(bool isCurrent, int line, int block);
    static void SetColorID(bool isCurrent, int line, int block, int value);
    static int GetSkinID(bool isCurrent, int line, int block);
    static void SetSkinID(bool isCurrent, int line, int block, int value);

    /// A player who has never completed a storey starts on pattern 0 with pattern 1 above it.
    static void FirstEntry();
    /// Brings the stored pattern ids within `count` patterns, saying which one was not; the partial fill of
    /// the current storey is kept.
    static void ClampPatternIDs(int count);
    /// The current storey is full: it becomes the one below, whose look is kept, and the one above becomes
    /// current, with none of its blocks filled. The caller then stores the new next pattern.
    static void OnPatternFilled(const std::vector<CubeShooterPattern>& patterns);
};

}  // namespace game
