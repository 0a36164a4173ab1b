/*
 * Checks that a loaded model has the nodes, clips, pictures and colour slots its feature relies
 * on. The table pairs a path with a check, and FaultIn picks the check by path. A check walks the
 * model through a Faults object and returns the first problem as text, or an empty string. The
 * paint scene's check uses the same public naming helpers that the header offers, so changing a
 * naming rule there changes what is demanded of the model too.
 */
#include "game/root/FeatureModels.h"

#include <array>

#include "engine/assets/Resources.h"
#include "game/board/SkinColor.h"

namespace game::models {
namespace {

// Looks at direct children only; when names repeat, the first match wins.
const ModelNode* ChildOf(const Model& model, const ModelNode& node, std::string_view name) {
    for (const int child : node.children) {
        if (model.nodes[child].name == name) return &model.nodes[child];
    }
    return nullptr;
}

/// The faults of a model are found in order; the first one is reported.
class Faults {
public:
    // Only a reference is kept, so the model must outlive this object.
    explicit Faults(const Model& model) : model_(model) {}

    const ModelNode* Root(std::string_view name) {
        const ModelNode* node = model_.FindRoot(name);
        if (!node) Add("no top-level node \"", name, "\"");
        return node;
    }
    const ModelNode* OnlyRoot() {
        if (model_.roots.size() == 1) return &model_.nodes[model_.roots.front()];
        Add("has ", model_.roots.size(), " top-level nodes, not one");
        return nullptr;
    }
    // A null node passes through without a new fault, since the lookup that returned it has
    // already recorded one. That lets a check chain its lookups without testing each result.
    const ModelNode* Child(const ModelNode* node, std::string_view name) {
        const ModelNode* child = node ? ChildOf(model_, *node, name) : nullptr;
        if (node && !child) Add("node \"", node->name, "\" has no child \"", name, "\"");
        return child;
    }
    /// Clips that move only what is under the node, each with some length for its end to be told.
    void Clips(const ModelNode* node, std::initializer_list<std::string_view> names) {
        if (!node) return;
        for (const std::string_view name : names) {
            // The node holds pointers to its clips, hence the projection that compares them by
            // name.
            const auto clip = std::ranges::find(node->clips, name, [](const auto& c) { return c->name; });
            if (clip == node->clips.end()) {
                Add("node \"", node->name, "\" has no clip \"", name, "\"");
            } else if ((*clip)->duration <= 0) {
                Add("clip \"", name, "\" of node \"", node->name, "\" takes no time");
            }
        }
    }
    void Camera() {
        const ModelNode* camera = Root(kCamera);
        if (camera && camera->fieldOfView <= 0) Add("node \"", kCamera, "\" is not a camera");
    }
    void Picture(const std::string& path) {
        if (!Resources::Exists(path, ".png")) Add("no picture \"", path, "\"");
    }
    void Add(const auto&... parts) {
        // Later faults are dropped, so the order of calls within a check decides which one is
        // reported.
        if (first_.empty()) first_ = Concat(parts...);
    }
    std::string first() const { return first_; }

private:
    const Model& model_;
    std::string first_;
};

std::string ChestFault(const Model& model) {
    Faults faults(model);
    faults.Clips(faults.OnlyRoot(), {"Show", "Open", "Giggle"});
    return faults.first();
}

std::string KeyFault(const Model& model) {
    Faults faults(model);
    faults.Clips(faults.OnlyRoot(), {"KeyIdle", "Collect"});
    faults.Picture(kKeyOnPicture);
    faults.Picture(kKeyOffPicture);
    return faults.first();
}

std::string ChestRoomFault(const Model& model) {
    Faults faults(model);
    faults.Camera();
    const ModelNode* stage = faults.Root("Stage");
    // Spots count from 0, so nine places mean Spot0 to Spot8.
    for (int spot = 0; spot < kChestSpots; ++spot) faults.Child(stage, Concat("Spot", spot));
    return faults.first();
}

std::string TowerFault(const Model& model) {
    Faults faults(model);
    faults.Root("Base");
    faults.Root("Storey");
    faults.Clips(faults.Root("Launcher"), {"Shoot"});
    const ModelNode* checkpoint = faults.Root("Checkpoint");
    faults.Clips(checkpoint, {"Reach"});
    faults.Child(checkpoint, "Text");
    faults.Root("Launch");
    faults.Camera();
    return faults.first();
}

std::string BombFault(const Model& model) {
    Faults faults(model);
    faults.Clips(faults.OnlyRoot(), {"Fuse"});
    return faults.first();
}

std::string PaintDropFault(const Model& model) {
    Faults faults(model);
    const ModelNode* root = faults.OnlyRoot();
    // The root is dereferenced below, so this check has to stop here where the others can carry on
    // with a null node.
    if (!root) return faults.first();
    const ModelNode* paint = root->children.empty() ? nullptr : &model.nodes[root->children.front()];
    // The tests run left to right: the mesh is read only when there is a child, and the material
    // only when there is a mesh.
    if (!paint || !paint->mesh || !IsColorSlot(*paint->materials.front()))
        faults.Add("the first child of \"", root->name,
                   "\" must be the paint, its first material a colour slot");
    return faults.first();
}

std::string CalmoraSceneFault(const Model& model) {
    Faults faults(model);
    faults.Root("Island");
    faults.Camera();
    faults.Root(kSun);
    const std::vector<const ModelNode*> elements = CalmoraElements(model);
    if (elements.size() < 10) faults.Add("has ", elements.size(), " elements, fewer than 10");
    for (const ModelNode* element : elements) {
        // Colours are counted from 0 up to the first gap: Color0, Color1, Color2 and Color4 count
        // as 3.
        int colors = 0;
        while (ChildOf(model, *element, ColorNodeName(element->name, colors))) ++colors;
        if (colors < kMinColors)
            faults.Add("element \"", element->name, "\" has ", colors, " colours, fewer than ", kMinColors);
        // Each child must be a counted colour or the locked look. This is what catches a gap in
        // the numbering or a misspelt name: in the case above, Color4 lies past the count and is
        // reported here.
        for (const int child : element->children) {
            const std::string& name = model.nodes[child].name;
            bool known = name == DefaultNodeName(element->name);
            for (int index = 0; index < colors && !known; ++index)
                known = name == ColorNodeName(element->name, index);
            if (!known)
                faults.Add("element \"", element->name, "\" has a child \"", name,
                           "\" that is neither a colour nor its locked look");
        }
        // Icons are looked for only for the counted colours, under the same indexes as their
        // nodes.
        for (int index = 0; index < colors; ++index) faults.Picture(ColorIconPath(element->name, index));
    }
    return faults.first();
}

// Both chests share one check. A model left out of this table is never refused, because FaultIn
// returns an empty string for a path it does not find.
constexpr std::array kContracts{
    ModelContract{kChestCommon, ChestFault},
    ModelContract{kChestBest, ChestFault},
    ModelContract{kKey, KeyFault},
    ModelContract{kChestRoom, ChestRoomFault},
    ModelContract{kTower, TowerFault},
    ModelContract{kBomb, BombFault},
    ModelContract{kPaintDrop, PaintDropFault},
    ModelContract{kCalmoraScene, CalmoraSceneFault},
};

}  // namespace

std::string ColorNodeName(std::string_view element, int index) {
    return Concat(element, ".Color", index);
}

std::string DefaultNodeName(std::string_view element) {
    return Concat(element, ".Default");
}

std::string ColorIconPath(std::string_view element, int index) {
    return Concat("Models/Paint/Icons/", element, "_", index);
}

std::vector<const ModelNode*> CalmoraElements(const Model& scene) {
    std::vector<const ModelNode*> elements;
    for (const int root : scene.roots) {
        const ModelNode& node = scene.nodes[root];
        // Every other top-level node counts as an element, so a new helper node must be excluded
        // here, or CalmoraSceneFault will demand colours of it. The pointers lead into the scene's
        // own nodes and hold only as long as those stay in place.
        if (node.name != "Island" && node.name != "Sea" && node.name != kCamera && node.name != kSun)
            elements.push_back(&node);
    }
    return elements;
}

std::span<const ModelContract> FeatureModels() {
    return kContracts;
}

std::string FaultIn(std::string_view path, const Model& model) {
    // This compares text, not addresses, because the path is a string_view; any string with the
    // same characters matches.
    const auto found = std::ranges::find(kContracts, path, &ModelContract::path);
    return found == kContracts.end() ? "" : found->faultIn(model);
}

}  // namespace game::models
