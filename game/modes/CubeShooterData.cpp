#include "game/modes/CubeShooterData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "game/Prelude.h"

namespace game {
namespace {

constexpr char kPictureExtension[] = ".png";

/// The pattern in the picture, or what keeps it from being one.
Result<CubeShooterPattern> ReadPattern(const std::string& reference) {
    const std::filesystem::path file = Resources::Locate(reference, kPictureExtension);
    if (file.empty()) return Failure{reference + ": not an asset path"};
    const Result<Bitmap> image = Bitmap::ReadPng(file);
    if (!image) return Failure{image.error()};
    if (image->width > CubeShooterData::kMostColumns || image->height > CubeShooterData::kMostRows) {
        return Failure{Concat(file.string(), ": is ", image->width, " x ", image->height,
                              " pixels; a pattern is at most ", CubeShooterData::kMostColumns, " x ",
                              CubeShooterData::kMostRows)};
    }
    CubeShooterPattern pattern = ScanPattern(*image);
    if (pattern.BlockCount() == 0)
        return Failure{file.string() + ": has no block, two white pixels side by side"};
    return pattern;
}

}  // namespace

void CubeShooterData::Init() {
    if (Initialised) return;
    Initialised = true;
    if (References.empty()) {
        const auto listed = Resources::Load<CubeShooterData>(kAssetPath);
        if (!listed) return;
        References = listed->References;
    }
    Result<std::vector<CubeShooterPattern>> read = Read(References);
    if (!read) return Log::Error("Cube shooter patterns: ", read.error());
    Patterns = std::move(*read);
}

Result<std::vector<CubeShooterPattern>> CubeShooterData::Read(const std::vector<std::string>& references) {
    std::vector<CubeShooterPattern> read;
    for (const std::string& reference : references) {
        Result<CubeShooterPattern> pattern = ReadPattern(reference);
        if (!pattern) return Failure{pattern.error()};
        read.push_back(std::move(*pattern));
    }
    if (std::ssize(read) < kFewestPatterns) {
        return Failure{Concat(references.size(), " listed; the tower needs at least ", kFewestPatterns)};
    }
    return read;
}

int CubeShooterData::GetRandomAdaptedPatternID(int currentPatternID) const {
    const std::vector<int> candidates = AdaptedPatternCandidates(Patterns, currentPatternID);
    return candidates[Random::Index(candidates.size())];
}

void from_json(const JsonNode& node, CubeShooterData& data) {
    node.AllowOnly({"References"});
    ReadNonEmpty(node["References"], data.References);
}

}  // namespace game
