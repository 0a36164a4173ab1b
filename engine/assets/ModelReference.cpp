/*
 * Turns a written model reference into a loaded model and into a prefab that builds it. The prefab
 * keeps only the text and parses and loads at each build, so making one reads no file, and a
 * missing model shows only when something is built.
 */
#include "engine/assets/ModelAsset.h"

namespace engine {

ModelReference ModelReference::Parse(std::string_view reference) {
    // The first '#' splits the text: "Models/BoardSkins/Garden#Tulip" gives that path and the node
    // "Tulip". "Garden#" gives an empty node and so means the whole model.
    const std::size_t hash = reference.find('#');
    if (hash == reference.npos) return {std::string(reference), ""};
    return {std::string(reference.substr(0, hash)), std::string(reference.substr(hash + 1))};
}

Result<std::shared_ptr<const Model>> ModelReference::Load() const {
    const Result<std::shared_ptr<Model>> model = Resources::TryLoad<Model>(path);
    if (!model) return Failure{model.error()};
    if (!node.empty() && !(*model)->FindRoot(node))
        return Failure{
            Concat(Resources::Locate(path, ".glb").string(), ": no top-level node \"", node, "\"")};
    return std::shared_ptr<const Model>(*model);
}

Prefab ModelPrefab(const std::string& reference) {
    return [reference](Transform* parent) -> GameObject* {
        const ModelReference named = ModelReference::Parse(reference);
        const Result<std::shared_ptr<const Model>> model = named.Load();
        if (!model) {
            Log::Error(model.error());
            return nullptr;
        }
        return named.node.empty() ? (*model)->Build(parent) : (*model)->Build(named.node, parent);
    };
}

}  // namespace engine
