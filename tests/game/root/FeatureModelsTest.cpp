/*
 * Checks that the models behind the game's features meet their contracts, then breaks copies of
 * them one edit at a time and compares the fault text. Loaded supplies the copy, Node and IndexOf
 * find nodes by name, and Unlink and the edits in the table change the copy in memory. An empty
 * fault text means that the model serves its feature. The picture checks delete files on disk, so
 * they come last, after the cases that expect other faults from the same models.
 */
#include "engine/assets/ModelAsset.h"
#include "game/root/FeatureModels.h"
#include "tests/support/GameTest.h"

namespace test {
namespace {

namespace models = game::models;

class FeatureModels : public GameTest {
protected:
    // Returns a copy, so an edit does not reach the loaded asset. A missing model fails the test
    // under its path and yields an empty one, which lets the remaining checks run.
    static Model Loaded(const std::string& path) {
        const auto model = Resources::Load<Model>(path);
        EXPECT_TRUE(model) << path;
        return model ? *model : Model{};
    }
    static ModelNode& Node(Model& model, std::string_view name) {
        const auto found = std::ranges::find(model.nodes, name, &ModelNode::name);
        EXPECT_NE(found, model.nodes.end()) << name;
        return *found;
    }
    // The cast is only there to share the search: the other overload changes nothing, and the
    // result goes out as const again.
    static const ModelNode& Node(const Model& model, std::string_view name) {
        return Node(const_cast<Model&>(model), name);
    }
    // Roots and children refer to nodes by their index in model.nodes, which is the node's
    // distance from the start of that array.
    static int IndexOf(const Model& model, std::string_view name) {
        return static_cast<int>(&Node(model, name) - model.nodes.data());
    }
    // Only the link goes and the node stays in model.nodes. Erasing the node itself would shift
    // the ones after it and make the stored indices point at the wrong nodes.
    static void Unlink(Model& model, std::string_view parent, std::string_view child) {
        std::erase(Node(model, parent).children, IndexOf(model, child));
    }
};

TEST_F(FeatureModels, ServeTheirFeaturesAsAuthored) {
    for (const models::ModelContract& contract : models::FeatureModels()) {
        EXPECT_EQ(contract.faultIn(Loaded(contract.path)), "") << contract.path;
    }
    // The cameras look at what they frame and the sun shines down, as the game's axes have them.
    const Model room = Loaded(models::kChestRoom);
    const ModelNode& camera = Node(room, models::kCamera);
    // Spot4's position is relative to Stage, so the two are added; a turn or scale of Stage would
    // not be reflected in this sum.
    const Vec3 middle = Node(room, "Stage").position + Node(room, "Spot4").position;
    // Forward is +Z. The dot product of two unit vectors is the cosine of the angle between them,
    // so 0.98 allows the camera to be about 11 degrees off.
    EXPECT_GT(glm::dot(camera.rotation * Vec3(0, 0, 1), glm::normalize(middle - camera.position)), 0.98f);
    EXPECT_GT(Node(room, "Spot6").position.y, Node(room, "Spot0").position.y) << "the back row stands higher";
    EXPECT_GT(Node(room, "Spot6").position.z, Node(room, "Spot0").position.z) << "and farther away";

    const Model island = Loaded(models::kCalmoraScene);
    // The light's forward direction must drop by more than 0.7 of its length, which is at least
    // about 44 degrees below the horizontal.
    EXPECT_LT((Node(island, models::kSun).rotation * Vec3(0, 0, 1)).y, -0.7f);
    const std::vector<const ModelNode*> elements = models::CalmoraElements(island);
    // An assertion that ends the test, because front() below needs a list that is not empty.
    ASSERT_GE(elements.size(), 10u);
    EXPECT_EQ(elements.front()->name, "House") << "the first to unlock";
    const ModelNode& view = Node(island, models::kCamera);
    for (const ModelNode* element : elements) {
        // An element is in view when its angle from the view axis is under half the field of view.
        // Cosine falls as the angle grows, hence the greater-than: a 60 degree field would need
        // more than cos 30, about 0.87. This tests the element's position, not its full extent.
        EXPECT_GT(glm::dot(view.rotation * Vec3(0, 0, 1), glm::normalize(element->position - view.position)),
                  std::cos(glm::radians(view.fieldOfView / 2)))
            << element->name << " is within the camera's view";
    }

    const Model drop = Loaded(models::kPaintDrop);
    EXPECT_EQ(drop.nodes[drop.nodes[drop.roots.front()].children.front()].name, "Blob");
}

TEST_F(FeatureModels, ThatMissWhatTheirFeatureNeedsSayWhat) {
    using Edit = std::function<void(Model&)>;
    // The inner lambda outlives this call, so it captures the clip name by value. It strips the
    // clip from the first top-level node only.
    const auto clipless = [](std::string_view clip) {
        return [clip](Model& model) {
            std::erase_if(model.nodes[model.roots.front()].clips,
                          [&](const auto& c) { return c->name == clip; });
        };
    };
    const std::tuple<const char*, Edit, const char*> cases[] = {
        {models::kChestCommon, clipless("Giggle"), "node \"Chest\" has no clip \"Giggle\""},
        {models::kChestBest,
         [](Model& model) {
             // The model copy still shares its clips with the loaded asset through pointers to
             // const, so a changed clip is put in place of the old one.
             auto& clips = model.nodes[model.roots.front()].clips;
             AnimationClip instant = *clips.front();
             instant.duration = 0;
             clips.front() = std::make_shared<const AnimationClip>(instant);
         },
         "takes no time"},
        {models::kKey, [](Model& model) { model.roots.push_back(model.roots.front()); },
         "has 2 top-level nodes, not one"},
        {models::kKey, clipless("Collect"), "node \"Key\" has no clip \"Collect\""},
        {models::kChestRoom, [](Model& model) { Unlink(model, "Stage", "Spot8"); },
         "node \"Stage\" has no child \"Spot8\""},
        {models::kChestRoom, [](Model& model) { Node(model, "Camera").fieldOfView = 0; },
         "node \"Camera\" is not a camera"},
        {models::kTower, [](Model& model) { Node(model, "Launch").name = "Start"; },
         "no top-level node \"Launch\""},
        {models::kTower, [](Model& model) { Unlink(model, "Checkpoint", "Text"); }, "has no child \"Text\""},
        {models::kBomb, clipless("Fuse"), "has no clip \"Fuse\""},
        {models::kPaintDrop,
         [](Model& model) { std::ranges::reverse(model.nodes[model.roots.front()].children); },
         "the first child of \"PaintDrop\" must be the paint"},
        {models::kCalmoraScene, [](Model& model) { Unlink(model, "House", "House.Color2"); },
         "element \"House\" has 2 colours, fewer than 3"},
        {models::kCalmoraScene, [](Model& model) { Node(model, "Well.Default").name = "Well.Old"; },
         "element \"Well\" has a child \"Well.Old\" that is neither a colour nor its locked look"},
        {models::kCalmoraScene,
         [](Model& model) {
             // Only entries of roots are erased, so the nodes keep their places and the index
             // looked up for the second name is still right.
             for (const char* name : {"Boat", "Balloon"}) std::erase(model.roots, IndexOf(model, name));
         },
         "has 9 elements, fewer than 10"},
        {models::kCalmoraScene, [](Model& model) { std::erase(model.roots, IndexOf(model, "Camera")); },
         "no top-level node \"Camera\""},
    };
    for (const auto& [path, edit, fault] : cases) {
        // Loaded afresh for each case, so that every fault comes from a single edit.
        Model model = Loaded(path);
        edit(model);
        EXPECT_THAT(models::FaultIn(path, model), HasSubstr(fault)) << path;
    }
    // A path without a contract has no fault, even with an empty model.
    EXPECT_EQ(models::FaultIn("Models/Skins/Gem", Model{}), "") << "not one of these";

    // A contract covers pictures on disk as well as nodes, so an unedited model is at fault once
    // its picture is gone.
    std::filesystem::remove(Resources::Locate("Models/Paint/Icons/Tree_1", ".png"));
    EXPECT_EQ(models::FaultIn(models::kCalmoraScene, Loaded(models::kCalmoraScene)),
              "no picture \"Models/Paint/Icons/Tree_1\"");
    std::filesystem::remove(Resources::Locate(models::kKeyOffPicture, ".png"));
    EXPECT_EQ(models::FaultIn(models::kKey, Loaded(models::kKey)), "no picture \"Models/ChestRoom/KeyOff\"");
}

}  // namespace
}  // namespace test
