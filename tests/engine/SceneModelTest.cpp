/*
 * Checks the parts of the engine that make up a scene: camera mapping, ray casts, triggers, audio,
 * particles, animator clips and the built-in meshes. Most tests place components with Place, let
 * time pass in fixed frames and compare the outcome with values worked out by hand. The mesh tests
 * need no engine and look at the built geometry directly.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using SceneModel = EngineTest;

template <class T>
T* Place(Vec3 position, int layer = 0) {
    GameObject* object = GameObject::Create("Object");
    // The object is positioned before the component is added, so the component wakes up where it
    // belongs.
    object->transform()->SetPosition(position);
    object->layer = layer;
    return object->AddComponent<T>();
}

struct ContactCounter : Component {
    void OnTriggerEnter(Collider&) override { contacts += "in "; }
    void OnTriggerExit(Collider&) override { contacts += "out "; }
    std::string contacts;
};

TEST_F(SceneModel, PointsGoFromWorldToScreenToCanvasAndBack) {
    Camera* camera = Place<Camera>({1, 12, -8});
    camera->transform()->localRotation = Euler({55, 10, 0});
    const Canvas* canvas = Canvas::Create("Canvas");
    const Vec3 world(3, 0.5f, 2);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreenPoint(world);
        const Vec4 clip = camera->projectionMatrix() * camera->viewMatrix() * Vec4(world, 1);
        // Dividing by w brings the point into the range -1 to 1; adding 1 and multiplying by half
        // the screen, 540 by 960, gives pixels. The middle, (0, 0), lands on (540, 960).
        EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) * Vec2(540, 960), IsNear(Vec2(screen)))
            << "where it is drawn";
        // The way back works only because screen carries a depth in z besides the pixel position.
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(world));

        const Ray ray = camera->ScreenPointToRay(screen);
        // The ray must pass through the point itself, so walking the distance from its origin
        // arrives there. This holds for both projections, although their rays start differently.
        EXPECT_THAT(ray.GetPoint(glm::distance(ray.origin, world)), IsNear(world));
        const RectTransform* marker =
            AddElement(canvas->transform(), "Marker", canvas->WorldToCanvas(world, *camera), Vec2(0));
        // The position of a canvas element is in screen pixels, so the marker must lie on the
        // point the camera gave.
        EXPECT_THAT(Vec2(marker->position()), IsNear(Vec2(screen)));
    }
}

TEST_F(SceneModel, ARayHitsTheNearestColliderOnItsLayers) {
    const Collider* far = Place<BoxCollider>({0, 0, 9}, 1);
    const Collider* near = Place<SphereCollider>({0, 0, 3}, 2);
    const Collider* turned = Place<BoxCollider>({0, 0, 6}, 1);
    turned->transform()->localRotation = Euler({0, 45, 0});
    // Behind the ray's origin, and so never to be hit.
    Place<BoxCollider>({0, 0, -2}, 1);
    const Ray ray{Vec3(0), {0, 0, 1}};

    EXPECT_EQ(Physics::Raycast(ray, 100)->collider, near);
    // Turned by 45 degrees, the unit box points an edge at the ray. Half its diagonal is 0.7071,
    // so the hit is at z = 5.2929 and not at 5.5.
    EXPECT_THAT(Physics::Raycast(ray, 100, LayerMask(1))->point, IsNear(Vec3(0, 0, 6 - 0.7071f)));
    // 5 falls short of the edge at 5.2929, and the sphere in front is on layer 2.
    EXPECT_FALSE(Physics::Raycast(ray, 5, LayerMask(1)));
    // LayerMask takes a layer's number, not a set of bits: as bits, 3 would include layer 1 and
    // hit a box.
    EXPECT_FALSE(Physics::Raycast(ray, 100, LayerMask(3)));
    turned->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask(1))->collider, far);
}

TEST_F(SceneModel, SomethingPassingThroughATriggerEntersAndLeavesOnce) {
    // The second trigger lies 9 units above the first, which is still there, so the two rounds
    // cannot touch each other.
    for (Collider* trigger : {static_cast<Collider*>(Place<SphereCollider>({0, 0, 0})),
                              static_cast<Collider*>(Place<BoxCollider>({0, 9, 0}))}) {
        trigger->isTrigger = true;
        const Vec3 center = trigger->transform()->position();
        const Collider* mover = Place<BoxCollider>(center - Vec3(3, 0, 0));
        const auto* ofTrigger = trigger->gameObject()->AddComponent<ContactCounter>();
        const auto* ofMover = mover->gameObject()->AddComponent<ContactCounter>();
        // Goes from 3 units left of the trigger to 3 units right of it, starting and ending clear
        // of it. Both objects hear of the contact although only one is a trigger.
        TweenPosition(mover->transform(), center + Vec3(3, 0, 0), 1);
        StepSeconds(1);
        EXPECT_EQ(ofTrigger->contacts, "in out ");
        EXPECT_EQ(ofMover->contacts, "in out ");
    }
}

TEST_F(SceneModel, AnAudioSourceKeepsItsPlaceWhilePaused) {
    auto* source = Place<AudioSource>(Vec3(0));
    source->SetClip(AudioClip::Load("Audio/win"));
    source->Play();
    StepSeconds(0.5f);
    source->Pause();
    StepSeconds(5);
    source->Play();
    // The five paused seconds do not count.
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->Stop();
    source->PlayOneShot(AudioClip::Load("Audio/pop"));
    EXPECT_THAT(audio.events, ElementsAre("play Audio/win", "pause Audio/win", "resume Audio/win",
                                          "stop Audio/win", "play Audio/pop"));

    source->Play();
    // Stop has put the clip back to its start, so it now plays for its full length, give or take a
    // frame. Had it resumed at 0.5, it would end half a second early.
    EXPECT_NEAR(FramesUntil([&] { return !source->isPlaying(); }) * kFrame, source->clip()->length, kFrame);
}

TEST_F(SceneModel, ABrokenSoundFileIsReported) {
    Resources::SetRoot(temp.path());
    for (const std::string file : {"Cut.wav", "Junk.ogg"}) {
        // A WAV header that breaks off where its format block should begin; under the .ogg name
        // the same bytes are no audio at all. Load gets the name without its extension, yet the
        // error must name the file.
        temp.Write(file, "RIFF1234WAVEfmt ");
        EXPECT_FALSE(AudioClip::Load(file.substr(0, file.find('.'))));
        EXPECT_THAT(log.errors, Contains(HasSubstr(file)));
    }
}

TEST_F(SceneModel, ParticlesAreEmittedUntilStoppedAndThenDieOut) {
    auto* system = Place<ParticleSystem>(Vec3(0));
    system->burstCount = 5;
    system->emissionRate = 10;
    system->coneAngle = 0;
    system->Play();
    // Five from the burst and five from 10 a second over 0.55 seconds make 10. The odd 0.05 keeps
    // the count away from the instant when a particle is due.
    StepSeconds(0.55f);
    EXPECT_EQ(system->particles().size(), 10u);
    // With no cone angle the particles fly straight along z, here at one unit a second.
    EXPECT_THAT(system->particles().front().position, IsNear(Vec3(0, 0, 0.55f)));
    system->Stop();
    StepSeconds(1.1f);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(SceneModel, AnAnimatorsNewClipReplacesTheOneThatIsPlaying) {
    auto* animator = Place<Animator>(Vec3(0));
    const auto scaleTo = [](float scale, float seconds) {
        // Copies scale and seconds, because the clip is started long after scaleTo has returned.
        return [=](GameObject& object) { return TweenScale(object.transform(), scale, seconds); };
    };
    animator->AddTrigger("Grow", scaleTo(9, 1));
    animator->AddBool("Small", scaleTo(0.5f, 0.1f), scaleTo(1, 0.1f));
    animator->SetTrigger("Grow");
    Step(5);
    EXPECT_GT(animator->transform()->localScale.x, 1);
    animator->SetBool("Small", true);
    // Longer than the whole Grow clip, so if that were still running it would have pulled the
    // scale towards 9.
    StepSeconds(2);
    EXPECT_EQ(animator->transform()->localScale.x, 0.5f);
}

TEST(Meshes, FaceOutwardEverywhere) {
    // Relies on ChamferedCube being the last shape; one added after it would go unchecked until
    // this bound moves.
    for (int shape = 0; shape <= static_cast<int>(MeshShape::ChamferedCube); ++shape) {
        const Mesh mesh = Mesh::Build(static_cast<MeshShape>(shape));
        for (const auto& part : mesh.parts) {
            ASSERT_FALSE(part.empty());
            for (auto i = part.begin(); i != part.end(); i += 3) {
                const MeshVertex &a = mesh.vertices[i[0]], &b = mesh.vertices[i[1]], &c = mesh.vertices[i[2]];
                // The cross product of two edges gives the side the winding faces, which must
                // agree with the stored normal. Zero fails too, so a triangle without area is
                // caught as well.
                ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0)
                    << shape;
            }
        }
    }
}

TEST(Meshes, TheChamferedCubeFillsTheBevelledCubeFromWithinForFewerTriangles) {
    const Mesh bevelled = Mesh::Build(MeshShape::BevelledCube);
    const Mesh chamfered = Mesh::Build(MeshShape::ChamferedCube);
    // Its corners are the bevelled cube's own, so it lies inside that convex shape and casts no shadow on
    // it, and it reaches as far along every axis.
    for (const MeshVertex& corner : chamfered.vertices) {
        EXPECT_TRUE(std::ranges::any_of(bevelled.vertices,
                                        [&](const MeshVertex& vertex) {
                                            return glm::distance(vertex.position, corner.position) < 1e-5f;
                                        }))
            << corner.position.x << ", " << corner.position.y << ", " << corner.position.z;
    }
    // Compared exactly, where the corners above are allowed 1e-5.
    EXPECT_EQ(chamfered.bounds().min, bevelled.bounds().min);
    EXPECT_EQ(chamfered.bounds().max, bevelled.bounds().max);
    // Six faces, twelve edges and eight corners.
    EXPECT_EQ(chamfered.parts[0].size(), std::size_t{3 * (6 * 2 + 12 * 2 + 8)});
    // The chamfered cube has 44 triangles, or 132 indices, so the bevelled one must have more than
    // 264.
    EXPECT_LT(chamfered.parts[0].size(), bevelled.parts[0].size() / 2);
}

}  // namespace
}  // namespace test
