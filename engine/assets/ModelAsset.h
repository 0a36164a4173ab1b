#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Model.h"

namespace engine {

/// A glTF binary read and parsed, not yet made into meshes and materials, which only the game's thread
/// may make.
struct ParsedGlb;

/// Reads a glTF 2.0 binary that holds everything it needs, turned into the engine's space: what looks at
/// you in the authoring tool's front view looks at the camera here.
Result<Model> ReadGlb(const std::filesystem::path& file);
/// The first of the two steps of `ReadGlb`, on any thread.
Result<std::shared_ptr<const ParsedGlb>> ParseGlb(const std::filesystem::path& file);
/// The second, on the game's thread.
Result<Model> BuildGlb(const ParsedGlb& parsed);

/// Models are .glb files, each read once.
template <>
struct AssetFormat<Model> {
    static constexpr const char* kExtension = ".glb";
    static constexpr bool kShared = true;
    static Result<Model> Read(const std::filesystem::path& file) { return ReadGlb(file); }
    /// Read in two steps, the first of them ahead of need on a thread of its own.
    static Result<std::shared_ptr<const ParsedGlb>> Parse(const std::filesystem::path& file) {
        return ParseGlb(file);
    }
    static Result<Model> Build(const std::shared_ptr<const ParsedGlb>& parsed) { return BuildGlb(*parsed); }
};

/// A model by its asset path, or one of its top-level nodes after a '#': "Models/Skins/Gem",
/// "Models/BoardSkins/Garden#Tulip".
struct ModelReference {
    std::string path;
    /// Empty for the whole model.
    std::string node;

    static ModelReference Parse(std::string_view reference);
    /// The loaded model, or why there is none, naming the file and the node.
    Result<std::shared_ptr<const Model>> Load() const;
};

/// Builds what the reference names. A prefab that builds nothing, the reason logged, when it is missing.
Prefab ModelPrefab(const std::string& reference);

}  // namespace engine
