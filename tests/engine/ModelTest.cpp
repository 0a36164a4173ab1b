/*
 * Checks how glTF binaries are read into models, built into objects and played as animations. Most
 * tests take the builder from ChestModel, change its JSON or its finished bytes, put the result
 * under a new path with Write and load it from there. Expected positions and rotations are in the
 * engine's space, with z mirrored against glTF. Read results, failures included, are kept by path,
 * so the changed models need paths of their own, and the log is emptied between cases that expect
 * a message each.
 */
#include <random>

#include "engine/assets/ModelAsset.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GltfBuilder.h"

namespace test {
namespace {

using json = nlohmann::json;

class Models : public EngineTest {
protected:
    void SetUp() override { Resources::SetRoot(temp.path() / "assets"); }
    // The root is shared by the whole process, so it is cleared rather than left pointing into
    // this test's temporary folder.
    void TearDown() override { Resources::SetRoot({}); }

    /// Models are read once per file, so every case writes a file of its own.
    std::string Write(const std::string& bytes) {
        // The path is returned as Load expects it, without the root folder or the extension. Each
        // test has a fixture of its own, so its first file is always Models/M1.
        const std::string path = Concat("Models/M", ++written_);
        temp.Write("assets/" + path + ".glb", bytes);
        return path;
    }

private:
    int written_ = 0;
};

TEST_F(Models, AreReadIntoNodesMeshesAndMaterialsFacingTheCamera) {
    const auto model = Resources::Load<Model>(Write(ChestModel().Glb()));
    ASSERT_TRUE(model) << testing::PrintToString(log.errors);
    ASSERT_EQ(model->roots.size(), 1u);
    // Nodes stand in one flat list; roots and children refer to it by index.
    const ModelNode& chest = model->nodes[model->roots.front()];
    EXPECT_EQ(chest.name, "Chest");
    EXPECT_THAT(chest.position, IsNear(Vec3(1, 2, -3))) << "z mirrored";
    ASSERT_EQ(chest.children.size(), 1u);
    EXPECT_EQ(model->nodes[chest.children[0]].mesh, chest.mesh) << "one mesh, shared";

    const Mesh& mesh = *chest.mesh;
    ASSERT_EQ(mesh.parts.size(), 2u);
    // Mirroring one axis reverses the way a triangle turns when seen from its front, so the index
    // order and the mirrored positions belong together and must be changed together.
    EXPECT_THAT(mesh.parts[0], ElementsAre(0, 1, 2)) << "counter-clockwise turned clockwise";
    EXPECT_THAT(mesh.vertices[0].position, IsNear(Vec3(-0.5f, 0, 0.5f)));
    // glTF measures v from the top of the picture and the engine from the bottom, so a v of 0
    // becomes 1.
    EXPECT_THAT(mesh.vertices[0].uv, IsNear(Vec2(0, 1))) << "pictures are stored bottom row first";

    ASSERT_EQ(chest.materials.size(), 2u);
    const Material& color = *chest.materials[0];
    EXPECT_EQ(color.name, "Color");
    // glTF stores colour factors as linear light; an sRGB value of 0.5 corresponds to about 0.214
    // there.
    EXPECT_NEAR(color.color().g, 0.5f, 0.002f) << "linear light turned into sRGB";
    EXPECT_NEAR(color.GetFloat("_Smoothness"), 0.75f, 1e-5f);
    EXPECT_FALSE(color.IsTranslucent());
    const Material& glow = *chest.materials[1];
    EXPECT_FLOAT_EQ(glow.GetFloat("_Emission"), 2);
    EXPECT_TRUE(glow.IsTranslucent());
    EXPECT_FLOAT_EQ(glow.color().a, 0.5f);
}

TEST_F(Models, ReadAheadAreFoundReadAndAFaultInOneIsToldOnceWhenItIsLoaded) {
    const std::string good = Write(ChestModel().Glb()), bad = Write("not a model at all");
    // Reading ahead reports nothing, neither for the malformed file nor for the path outside the
    // root: the log must still be empty after the good model has loaded.
    Resources::ReadAhead<Model>({good, bad, "../outside"});
    const auto model = Resources::Load<Model>(good);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->nodes[model->roots[0]].name, "Chest");
    // What was read is kept: neither read again nor read ahead again.
    temp.Write("assets/" + good + ".glb", "changed since");
    // The file on disk is no longer a model, so a second read would fail. Getting the same pointer
    // back shows that the kept model was used.
    Resources::ReadAhead<Model>({good});
    EXPECT_EQ(Resources::Load<Model>(good), model);
    EXPECT_THAT(log.errors, IsEmpty());
    // Both loads must fail, but only the first may report why.
    for (int load = 0; load < 2; ++load) EXPECT_FALSE(Resources::Load<Model>(bad));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("not a glTF binary")));
}

TEST_F(Models, BuildObjectsThatShowTheirMeshes) {
    const auto model = Resources::Load<Model>(Write(ChestModel().Glb()));
    ASSERT_TRUE(model);
    GameObject* chest = model->Build(nullptr);
    ASSERT_EQ(chest->name, "Chest");
    const Transform* lid = chest->transform()->Find("Lid");
    ASSERT_TRUE(lid);
    // The lid stands 1 above its parent: the chest's (1, 2, -3) plus (0, 1, 0).
    EXPECT_THAT(lid->position(), IsNear(Vec3(1, 3, -3)));
    const auto* renderer = lid->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    // Equal pointers, not just equal contents: the built objects share the mesh of the model.
    EXPECT_EQ(renderer->sharedMesh, model->nodes[model->roots[0]].mesh);
    EXPECT_EQ(renderer->materials, model->nodes[model->roots[0]].materials);
    // M1 is the path that the first call of Write in this test handed out.
    EXPECT_EQ(Resources::Load<Model>("Models/M1"), model) << "read once";
}

TEST_F(Models, PlayTheirClipsAsTriggersAndSayWhenOneEnds) {
    const auto model = Resources::Load<Model>(Write(ChestModel().Glb()));
    ASSERT_TRUE(model);
    GameObject* chest = model->Build(nullptr);
    auto* animator = chest->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    std::vector<std::string> ended;
    animator->onClipEnded.Add([&](const std::string& name) { ended.push_back(name); });
    const Transform* lid = chest->transform()->Find("Lid");

    animator->SetTrigger("Open");
    // The clip turns the lid by 90 degrees in half a second, so after 0.125 seconds it stands at
    // 22.5. The tolerance of 4 degrees leaves room for time moving in whole frames.
    StepSeconds(0.125f);
    const Vec3 up = lid->localRotation * Vec3(0, 1, 0);
    // The lid's up direction tips towards -z, hence the minus sign: fully open it is (0, 0, -1),
    // which gives 90 degrees.
    EXPECT_NEAR(glm::degrees(std::atan2(-up.z, up.y)), 22.5f, 4) << "a quarter of the quarter turn, mirrored";
    EXPECT_THAT(chest->transform()->localPosition(), IsNear(Vec3(1, 2, -3))) << "a step key holds";
    // At 0.275 seconds the next key of the position has been passed, so the chest jumps from
    // height 2 to 3 without heights in between, while the clip is still running.
    StepSeconds(0.15f);
    EXPECT_THAT(chest->transform()->localPosition(), IsNear(Vec3(1, 3, -3)));
    EXPECT_THAT(ended, IsEmpty());

    // This brings the time to 0.575 seconds, past the end. The lid must stay in its last pose, and
    // the end is reported once.
    StepSeconds(0.3f);
    EXPECT_THAT(lid->localRotation * Vec3(0, 1, 0), IsNear(Vec3(0, 0, -1)));
    EXPECT_THAT(ended, ElementsAre("Open"));
    EXPECT_FALSE(animator->isPlaying());

    // Cut short by another start, a clip ends only once: the second time round.
    animator->SetTrigger("Open");
    StepSeconds(0.1f);
    animator->SetTrigger("Open");
    StepSeconds(1);
    EXPECT_THAT(ended, ElementsAre("Open", "Open"));
}

TEST_F(Models, OfSeveralTopLevelNodesBuildWholeOrOneByOne) {
    GltfBuilder builder = ChestModel();
    builder.gltf["nodes"].push_back({{"name", "Key"}, {"mesh", 0}});
    // Node 1 is the lid, which belongs to the chest, so the new key is node 2 and the scene now
    // has two top-level nodes.
    builder.gltf["scenes"][0]["nodes"] = {0, 2};
    const std::string path = Write(builder.Glb());
    const auto model = Resources::Load<Model>(path);
    ASSERT_TRUE(model);

    GameObject* whole = model->Build(nullptr);
    // With several top-level nodes, Build puts them under one object named after the model. That
    // object carries the animator, so paths below it start with the node's name, as in Chest/Lid.
    EXPECT_EQ(whole->name, model->name);
    EXPECT_TRUE(whole->transform()->Find("Chest/Lid"));
    EXPECT_TRUE(whole->transform()->Find("Key"));
    whole->GetComponent<Animator>()->SetTrigger("Open");
    StepSeconds(1);
    EXPECT_THAT(whole->transform()->Find("Chest/Lid")->localRotation * Vec3(0, 1, 0), IsNear(Vec3(0, 0, -1)));

    // The part after # picks a single top-level node. It gets an animator only if a clip moves
    // something within it, and the lid is refused because it is a child.
    GameObject* key = Instantiate(ModelPrefab(path + "#Key"));
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->GetComponent<Animator>()) << "the clip moves nothing of the key";
    EXPECT_TRUE(Instantiate(ModelPrefab(path + "#Chest"))->GetComponent<Animator>());
    EXPECT_FALSE(Instantiate(ModelPrefab(path + "#Lid")));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(".glb: no top-level node \"Lid\"")));
}

TEST_F(Models, KeepTheFieldOfViewOfTheirCamerasLookingAlongZ) {
    GltfBuilder builder = ChestModel();
    // Tipped 30 degrees down from looking along glTF's -z, which is the engine's +z.
    builder.gltf["nodes"].push_back(
        {{"name", "Camera"},
         {"camera", 0},
         {"translation", {0, 5, 10}},
         {"rotation", {-std::sin(glm::radians(15.0f)), 0, 0, std::cos(glm::radians(15.0f))}}});
    // An orthographic camera has no angle of view, so this node must keep a fieldOfView of 0, the
    // same as a node without a camera.
    builder.gltf["nodes"].push_back({{"name", "Flat"}, {"camera", 1}});
    builder.gltf["scenes"][0]["nodes"] = {0, 2, 3};
    builder.gltf["cameras"] = {{{"type", "perspective"}, {"perspective", {{"yfov", 0.6}, {"znear", 0.1}}}},
                               {{"type", "orthographic"},
                                {"orthographic", {{"xmag", 1}, {"ymag", 1}, {"znear", 0.1}, {"zfar", 9}}}}};
    const auto model = Resources::Load<Model>(Write(builder.Glb()));
    ASSERT_TRUE(model) << testing::PrintToString(log.errors);
    const ModelNode& camera = model->nodes[model->roots[1]];
    EXPECT_NEAR(camera.fieldOfView, glm::degrees(0.6f), 1e-4f);
    EXPECT_THAT(camera.position, IsNear(Vec3(0, 5, -10)));
    // Tipped down by 30 degrees, the direction is (0, -sin 30, cos 30), that is -0.5 and the
    // square root of 0.75. The quaternion above uses 15 degrees because it holds half the angle.
    EXPECT_THAT(camera.rotation * Vec3(0, 0, 1), IsNear(Vec3(0, -0.5f, std::sqrt(0.75f))))
        << "looks down towards the model";
    EXPECT_EQ(model->nodes[model->roots[0]].fieldOfView, 0);
    EXPECT_EQ(model->nodes[model->roots[2]].fieldOfView, 0) << "only perspective cameras frame a model";

    // The angle is in radians and must lie between 0 and half a turn; 3.5 is just above pi.
    for (const double yfov : {0.0, 3.5}) {
        builder.gltf["cameras"][0]["perspective"]["yfov"] = yfov;
        EXPECT_FALSE(Resources::Load<Model>(Write(builder.Glb())));
        EXPECT_THAT(std::exchange(log.errors, {}),
                    ElementsAre(HasSubstr("camera of node \"Camera\": its field of view is not an angle")));
    }
    // Camera 0 still holds the bad angle from the loop, but the node no longer refers to it, so
    // only the index 7 is reported.
    builder.gltf["nodes"][2]["camera"] = 7;
    EXPECT_FALSE(Resources::Load<Model>(Write(builder.Glb())));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("camera 7 does not exist")));
}

TEST_F(Models, ThatAreMissingOrMalformedAreRefusedWithTheFileAndTheFault) {
    // Each case edits a fresh chest, so changes never add up. The edit happens before packing,
    // which leaves the file's outer structure sound and puts the fault in the JSON.
    const auto edited = [](const std::function<void(json&)>& edit) {
        GltfBuilder builder = ChestModel();
        edit(builder.gltf);
        return builder.Glb();
    };
    const std::string good = ChestModel().Glb();
    // The total length in the header stays as it was, so dropping the last 8 bytes makes it
    // disagree with the file.
    std::string versionOne = good, cutShort = good.substr(0, good.size() - 8);
    // The version follows the four bytes of the signature, lowest byte first, so this turns 2 into
    // 1.
    versionOne[4] = 1;
    // The second text of each pair need only be part of the message. A node that is its own child
    // would have no end when followed, which is why a node may stand in the scene only once.
    const std::pair<std::string, const char*> cases[] = {
        {"not a model at all", "not a glTF binary"},
        {versionOne, "glTF version 1, expected 2"},
        {cutShort, "the header says"},
        {edited([](json& g) { g.erase("asset"); }), "asset"},
        {edited([](json& g) { g["scenes"] = json::array(); }), "holds no scene"},
        {edited([](json& g) { g["nodes"][0]["children"] = {0}; }), "node 0 stands twice in the scene"},
        {edited([](json& g) { g["meshes"][0]["primitives"][0]["indices"] = 99; }),
         "indices accessor out of bounds"},
        {edited([](json& g) { g["accessors"][0]["count"] = 400; }), "positions: reaches beyond its buffer"},
        {edited([](json& g) {
             // Without indices the vertices are taken in order, and 3 positions make one whole
             // triangle. What remains wrong is that the normals and uvs are of another number.
             g["meshes"][0]["primitives"][1].erase("indices");
             g["accessors"][0]["count"] = 3;
         }),
         "has not as many normals and uvs as positions"},
        {edited([](json& g) { g["meshes"][0]["primitives"][0]["attributes"].erase("NORMAL"); }),
         "needs both positions and normals"},
        {edited([](json& g) { g["meshes"][0]["primitives"][0]["mode"] = 5; }), "only triangles"},
        {edited([](json& g) { g["accessors"][3]["count"] = 2; }), "indices do not make whole triangles"},
        {edited([](json& g) {
             // A uri names another file to read from, and a model may use only the data within its
             // own binary.
             g["buffers"] = {{{"byteLength", 16}, {"uri", "../secret.bin"}}};
         }),
         "a model must hold everything itself"},
        {edited([](json& g) { g["animations"][0].erase("name"); }), "an animation has no name"},
        {edited([](json& g) { g["animations"][0]["channels"][0]["target"]["path"] = "weights"; }),
         "animating \"weights\" is not supported"},
        {edited([](json& g) { g["accessors"][6]["count"] = 1; }), "keys and values do not match"},
        {edited([](json& g) { g["animations"][0]["samplers"][1]["output"] = 6; }),
         "expected 3 numbers per element"},
        {edited([](json& g) { g["nodes"][1]["name"] = "Lid/Hinge"; }), "a name may not hold \"/\""},
    };
    for (const auto& [bytes, fault] : cases) {
        const std::string path = Write(bytes);
        EXPECT_FALSE(Resources::Load<Model>(path)) << fault;
        // Exactly one message per fault, and the test must stop if there is none, because front
        // needs an element.
        ASSERT_EQ(log.errors.size(), 1u) << fault;
        EXPECT_THAT(log.errors.front(), HasSubstr(path + ".glb: ")) << fault;
        EXPECT_THAT(std::exchange(log.errors, {}).front(), HasSubstr(fault));
    }
    EXPECT_FALSE(Resources::Load<Model>("Models/Absent"));
    // A failed search is remembered too: the second load returns nothing again but adds no
    // message.
    EXPECT_FALSE(Resources::Load<Model>("Models/Absent")) << "said once";
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Absent.glb: no such file")));
}

TEST_F(Models, MadeInBlenderKeepTheirClipsByName) {
    // Replaces the temporary root from SetUp with the folder of stored fixtures; TearDown clears
    // it as for the others.
    Resources::SetRoot(TEST_FIXTURES);
    const auto hinge = Resources::Load<Model>("Models/Hinge");
    ASSERT_TRUE(hinge) << testing::PrintToString(log.errors);
    GameObject* box = hinge->Build(nullptr);
    auto* animator = box->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    std::vector<std::string> ended;
    animator->onClipEnded.Add([&](const std::string& name) { ended.push_back(name); });
    const Transform* lid = box->transform()->Find("Lid");
    ASSERT_TRUE(lid);
    EXPECT_THAT(lid->localPosition(), IsNear(Vec3(0, 0.1f, 0.4f))) << "its hinge on the far edge";

    animator->SetTrigger("Open");
    StepSeconds(1);
    // A point on the lid's near edge. With the lid shut it lies at 0.1 + 0.075 = 0.175 in the
    // box's space, so a height above 0.7 can only come from swinging open.
    const Vec3 front = lid->TransformPoint(Vec3(0, 0.075f, -0.8f));
    EXPECT_GT(front.y, 0.7f) << "the near edge of the lid has swung up";
    // Playing a second clip after the first shows that triggers pick clips by name and that each
    // end is reported under its own name.
    animator->SetTrigger("Giggle");
    StepSeconds(1);
    EXPECT_THAT(ended, ElementsAre("Open", "Giggle"));
    EXPECT_THAT(lid->localRotation * Vec3(0, 1, 0), IsNear(Vec3(0, 1, 0))) << "the giggle ends shut";
}

TEST_F(Models, WithDamagedBytesAreReadOrRefusedButNeverCrashTheGame) {
    const std::string good = ChestModel().Glb();
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        // Three bytes are overwritten with characters that matter in JSON, brackets, quotes,
        // commas and digits, so that the damage often changes structure or numbers rather than
        // just spoiling a name.
        for (int damage = 0; damage < 3; ++damage)
            bytes[random() % bytes.size()] = "0:{}[]\" 9,"[random() % 10];
        const std::string path = Write(bytes);
        // Either outcome is accepted, since a hit may land where it does not matter. A refusal,
        // however, must leave exactly one message, and it must name the file.
        if (!Resources::Load<Model>(path)) {
            EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr(path)));
        }
    }
}

TEST(AnimationChannels, HoldStepAndBlendBetweenTheirKeys) {
    using Interpolation = AnimationChannel::Interpolation;
    // Keys stand at 1 and 2 seconds with the values 0 and 4. A step keeps 0 until time 2 is
    // reached, so 1.9 still gives 0; a line gives 1 at 1.25. Before the first key and after the
    // last, the nearest value holds.
    const AnimationChannel step{"", {}, Interpolation::Step, {1, 2}, {Vec4(0), Vec4(4)}};
    const AnimationChannel linear{"", {}, Interpolation::Linear, {1, 2}, {Vec4(0), Vec4(4)}};
    // Tangents of 0 at both ends ease in and out: a smooth step.
    const AnimationChannel cubic{
        "", {}, Interpolation::CubicSpline, {1, 2}, {Vec4(0), Vec4(0), Vec4(0), Vec4(0), Vec4(4), Vec4(0)}};
    // A cubic channel stores three entries per key, the tangent in, the value and the tangent out,
    // so its values are entries 1 and 4. With flat tangents, a quarter of the way gives 3 * 0.0625
    // - 2 * 0.015625 = 0.15625, and times 4 that is 0.625.
    const std::tuple<const AnimationChannel*, float, float> cases[] = {
        {&step, 0, 0},   {&step, 1.9f, 0}, {&step, 2, 4},     {&linear, 0.5f, 0},      {&linear, 1.25f, 1},
        {&linear, 9, 4}, {&cubic, 1, 0},   {&cubic, 1.5f, 2}, {&cubic, 1.25f, 0.625f},
    };
    for (const auto& [channel, time, expected] : cases)
        EXPECT_NEAR(channel->Sample(time).x, expected, 1e-4f) << time;
}

}  // namespace
}  // namespace test
