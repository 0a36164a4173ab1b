/*
 * Turns a tree of model nodes into game objects and ties animation clips to them. Nodes refer to
 * each other by index, and `roots` holds the top-level ones. `AddClip` turns node indices into
 * name paths relative to the object that a build will return, and the builds then register the
 * clips as triggers on that object. Nodes, their children and the roots must therefore be in place
 * before clips are added, and clips before building.
 */
#include "engine/render/Model.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Creates the node's object, then its children beneath it by recursion, so the child indices must
// not form a cycle.
GameObject* BuildNode(const Model& model, int index, Transform* parent) {
    const ModelNode& node = model.nodes[index];
    GameObject* object = GameObject::Create(node.name, parent);
    Transform* transform = object->transform();
    transform->SetLocalPosition(node.position);
    transform->localRotation = node.rotation;
    transform->localScale = node.scale;
    if (node.mesh) {
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->sharedMesh = node.mesh;
        // The materials are shared pointers, so a change to one shows on every object built from
        // this node.
        renderer->materials = node.materials;
    }
    for (const int child : node.children) BuildNode(model, child, transform);
    return object;
}

void AddTriggers(GameObject& object, const ModelClips& clips) {
    // A model without clips gets no Animator.
    if (clips.empty()) return;
    auto* animator = object.AddComponent<Animator>();
    for (const auto& clip : clips) {
        animator->AddTrigger(clip->name,
                             [clip](GameObject& animated) { return AnimationClip::Play(clip, animated); });
    }
}

/// The names from below `ancestor` down to `node`, or nothing when `node` is not under it.
std::optional<std::string> PathFrom(int ancestor, int node, const std::vector<int>& parents,
                                    const Model& model) {
    std::string path;
    // Walks up from `node`, putting each name in front: "Lid", then "Body/Lid". A node that is its
    // own ancestor gives an empty path, which a channel reads as the animated object itself. The
    // loop test comes before the check for -1, so an ancestor of -1 means the holder above all
    // roots and matches any node.
    for (int at = node; at != ancestor; at = parents[at]) {
        if (at < 0) return std::nullopt;
        path = path.empty() ? model.nodes[at].name : model.nodes[at].name + "/" + path;
    }
    return path;
}

}  // namespace

const ModelNode* Model::FindRoot(std::string_view node) const {
    // The first match wins among roots of the same name. The pointer leads into `nodes` and lasts
    // until that vector changes.
    const auto found = std::ranges::find(roots, node, [this](int root) { return nodes[root].name; });
    return found == roots.end() ? nullptr : &nodes[*found];
}

GameObject* Model::Build(Transform* parent) const {
    GameObject* object = nullptr;
    // A single root is the result itself; otherwise an object with the model's name holds them
    // all.
    if (roots.size() == 1) {
        object = BuildNode(*this, roots.front(), parent);
    } else {
        object = GameObject::Create(name, parent);
        for (const int root : roots) BuildNode(*this, root, object->transform());
    }
    AddTriggers(*object, clips);
    return object;
}

GameObject* Model::Build(std::string_view node, Transform* parent) const {
    const auto found = std::ranges::find(roots, node, [this](int root) { return nodes[root].name; });
    if (found == roots.end()) return nullptr;
    GameObject* object = BuildNode(*this, *found, parent);
    // The root's own clips, whose paths start at this node, whereas the model's clips may start at
    // the holder.
    AddTriggers(*object, nodes[*found].clips);
    return object;
}

// `targetNodes[i]` is the index of the node that channel i moves, so there must be one for each
// channel.
void Model::AddClip(AnimationClip clip, const std::vector<int>& targetNodes) {
    std::vector<int> parents(nodes.size(), -1);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        for (const int child : nodes[index].children) parents[child] = static_cast<int>(index);
    }
    // As `Build(parent)` makes it: a lone top-level node, or a holder above them all.
    const int whole = roots.size() == 1 ? roots.front() : -1;
    for (std::size_t i = 0; i < clip.channels.size(); ++i)
        clip.channels[i].target = PathFrom(whole, targetNodes[i], parents, *this).value_or("");
    // Stores a copy, because the loop below still needs `clip` as a source.
    clips.push_back(std::make_shared<const AnimationClip>(clip));

    // Gives each root its own version of the clip if all channels lie under that root. With roots
    // A and B, a clip that moves only A's Lid is kept on A with the target "Lid", and on the model
    // as "A/Lid". A clip that moves nodes of both stays with the model alone.
    for (const int root : roots) {
        AnimationClip own = clip;
        bool inside = true;
        for (std::size_t i = 0; i < own.channels.size() && inside; ++i) {
            const std::optional<std::string> path = PathFrom(root, targetNodes[i], parents, *this);
            inside = path.has_value();
            own.channels[i].target = path.value_or("");
        }
        if (inside) nodes[root].clips.push_back(std::make_shared<const AnimationClip>(std::move(own)));
    }
}

Bounds Model::bounds() const {
    // Empty until the first vertex, so that the origin is not counted by mistake.
    std::optional<Bounds> all;
    const std::function<void(int, const Mat4&)> visit = [&](int index, const Mat4& parentMatrix) {
        const ModelNode& node = nodes[index];
        // Parent first, then the node's own placement, which takes a vertex from its node into the
        // model's space. The root's own placement is included.
        const Mat4 matrix = parentMatrix * ComposeMatrix(node.position, node.rotation, node.scale);
        if (node.mesh) {
            for (const MeshVertex& vertex : node.mesh->vertices) {
                const Vec3 point(matrix * Vec4(vertex.position, 1));
                all =
                    all ? Bounds{glm::min(all->min, point), glm::max(all->max, point)} : Bounds{point, point};
            }
        }
        for (const int child : node.children) visit(child, matrix);
    };
    for (const int root : roots) visit(root, Mat4(1));
    return all.value_or(Bounds{});
}

}  // namespace engine
