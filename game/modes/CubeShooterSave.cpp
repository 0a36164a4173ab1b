/*
 * Reads and writes Prefs directly, with no copy in memory, so a read sees what the last write
 * stored. Pattern ids and counts sit under fixed keys, while each block has its progress, colour
 * and skin under keys composed from its record, row and index. ClampPatternIDs fits the ids to the
 * present list, and OnPatternFilled moves the tower up by one storey, working from the values that
 * earlier calls stored.
 */
#include "game/modes/CubeShooterSave.h"

#include "engine/core/Saturating.h"
#include "engine/store/Prefs.h"
#include "game/Prelude.h"

namespace game {
namespace {

constexpr char kTutorialShown[] = "CSTutorialShown";
constexpr char kPatternsCompleted[] = "CSPatternCompleted";
constexpr char kLastCubeShown[] = "CSLastCubeShown";
constexpr char kPreviousPattern[] = "CSPreviousPattern";
constexpr char kCurrentPattern[] = "CSCurrentPattern";
constexpr char kNextPattern[] = "CSNextPattern";

// The arguments (true, 0, 3, "Color") give "CSCurrentL0B3Color". Saved blocks are found by this
// exact spelling, so changing any part of it orphans what players have stored.
std::string FieldKey(bool isCurrent, int line, int block, const char* field) {
    return CubeShooterSave::GetBlockSaveSTR(isCurrent, line, block) + field;
}

void ClampStored(const char* key, int count) {
    const int stored = Prefs::GetInt(key);
    const int clamped = ClampPatternID(stored, count);
    // An id already in range is neither logged nor written back.
    if (clamped == stored) return;
    Log::Error("Stored ", key, " is ", stored, ", but there are ", count, " patterns; building pattern ",
               clamped, " instead");
    Prefs::SetInt(key, clamped);
}

}  // namespace

bool CubeShooterSave::TutorialShown() {
    return Prefs::GetInt(kTutorialShown) == 1;
}

void CubeShooterSave::SetTutorialShown(bool shown) {
    Prefs::SetInt(kTutorialShown, shown ? 1 : 0);
}

int CubeShooterSave::PatternsCompleted() {
    return Prefs::GetInt(kPatternsCompleted);
}

void CubeShooterSave::SetPatternsCompleted(int count) {
    Prefs::SetInt(kPatternsCompleted, count);
}

int CubeShooterSave::LastCubeShown() {
    return Prefs::GetInt(kLastCubeShown);
}

void CubeShooterSave::SetLastCubeShown(int cubes) {
    Prefs::SetInt(kLastCubeShown, cubes);
}

int CubeShooterSave::PreviousPatternID() {
    return Prefs::GetInt(kPreviousPattern);
}

void CubeShooterSave::SetPreviousPatternID(int id) {
    Prefs::SetInt(kPreviousPattern, id);
}

int CubeShooterSave::CurrentPatternID() {
    return Prefs::GetInt(kCurrentPattern);
}

void CubeShooterSave::SetCurrentPatternID(int id) {
    Prefs::SetInt(kCurrentPattern, id);
}

int CubeShooterSave::NextPatternID() {
    return Prefs::GetInt(kNextPattern);
}

void CubeShooterSave::SetNextPatternID(int id) {
    Prefs::SetInt(kNextPattern, id);
}

std::string CubeShooterSave::GetBlockSaveSTR(bool isCurrent, int line, int block) {
    return Concat("CS", isCurrent ? "Current" : "Next", "L", line, "B", block);
}

int CubeShooterSave::GetProgress(bool isCurrent, int line, int block) {
    return Prefs::GetInt(FieldKey(isCurrent, line, block, "Progress"));
}

void CubeShooterSave::SetProgress(bool isCurrent, int line, int block, int value) {
    Prefs::SetInt(FieldKey(isCurrent, line, block, "Progress"), value);
}

int CubeShooterSave::GetColorID(bool isCurrent, int line, int block) {
    return Prefs::GetInt(FieldKey(isCurrent, line, block, "Color"));
}

void CubeShooterSave::SetColorID(bool isCurrent, int line, int block, int value) {
    Prefs::SetInt(FieldKey(isCurrent, line, block, "Color"), value);
}

int CubeShooterSave::GetSkinID(bool isCurrent, int line, int block) {
    return Prefs::GetInt(FieldKey(isCurrent, line, block, "Skin"));
}

void CubeShooterSave::SetSkinID(bool isCurrent, int line, int block, int value) {
    Prefs::SetInt(FieldKey(isCurrent, line, block, "Skin"), value);
}

// A next id of 1 with nothing completed means that the start is already set, so a repeated call
// leaves the store alone.
void CubeShooterSave::FirstEntry() {
    if (PatternsCompleted() != 0 || NextPatternID() == 1) return;
    SetCurrentPatternID(0);
    SetNextPatternID(1);
}

void CubeShooterSave::ClampPatternIDs(int count) {
    for (const char* key : {kPreviousPattern, kCurrentPattern, kNextPattern}) ClampStored(key, count);
}

// The order matters, as the current id must be read before the last step overwrites it. In a list
// of ten with current 4 and next 7, previous becomes 4 and current 7; next stays 7 until the
// caller replaces it.
void CubeShooterSave::OnPatternFilled(const std::vector<CubeShooterPattern>& patterns) {
    SetPatternsCompleted(SaturatingAdd(PatternsCompleted(), 1));
    // A list that shrank since the id was stored must not be read past its end.
    const int filled = ClampPatternID(CurrentPatternID(), std::ssize(patterns));
    SetPreviousPatternID(filled);
    // An empty list has no rows to copy: id 0 is not below size 0, so the loops are skipped and
    // the ids still move on.
    if (filled < std::ssize(patterns)) {
        const auto& rows = patterns[filled].Points;
        for (int line = 0; line < std::ssize(rows); ++line) {
            for (int block = 0; block < std::ssize(rows[line]); ++block) {
                // The look is copied now because the Current record passes to the storey above,
                // which may give the same row and index another colour or skin.
                SetColorID(false, line, block, GetColorID(true, line, block));
                SetSkinID(false, line, block, GetSkinID(true, line, block));
                SetProgress(true, line, block, 0);
            }
        }
    }
    SetCurrentPatternID(NextPatternID());
}

}  // namespace game
