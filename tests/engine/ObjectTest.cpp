/*
 * Pins down the life cycle of objects and components, along with prefabs, clones, transforms,
 * scene loading, events and random numbers. The life cycle tests read a shared string to which
 * each Probe appends its tag and the callback's name, so one comparison covers both which
 * callbacks ran and in what order. Frames pass only through Step and StepSeconds, which makes it
 * exact what belongs to which frame.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

// Outlives each test, so the Objects fixture clears it in SetUp.
std::string trace;

struct Probe : Component {
    explicit Probe(std::string name = "") : tag(std::move(name)) {}
    void Note(const char* callback) { trace += tag + callback + " "; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The action is taken out before it is called, so it runs in one Update only, even if it
        // spawns or destroys objects.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    std::string tag;
    Action onUpdate;
};

class Objects : public EngineTest {
protected:
    void SetUp() override { trace.clear(); }
    static std::string TakeTrace() { return std::exchange(trace, ""); }
    static Probe* Spawn(std::string tag = "", Transform* parent = nullptr) {
        return GameObject::Create("Object" + tag, parent)->AddComponent<Probe>(tag);
    }
};

TEST_F(Objects, CallbacksComeInOrderAndStopWhileInactive) {
    GameObject* parent = GameObject::Create("Parent");
    Spawn("", parent->transform());
    Step(2);
    // Awake and Enable are noted by the spawn itself; Start comes once, ahead of the first Update.
    EXPECT_EQ(TakeTrace(), "Awake Enable Start Update Late Update Late ");

    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    Step();
    // The Step taken while the parent is inactive leaves nothing in the trace, and waking up again
    // brings Enable but no second Awake or Start.
    EXPECT_EQ(TakeTrace(), "Disable Enable Update Late ");
}

TEST_F(Objects, OneMadeDuringAFrameStartsInTheNext) {
    Spawn("a")->onUpdate = [] { Spawn("b"); };
    Step();
    // b wakes inside a's Update, hence before aLate, but gets no Start, Update or LateUpdate of
    // its own until the next frame.
    EXPECT_EQ(TakeTrace(), "aAwake aEnable aStart aUpdate bAwake bEnable aLate ");
    Step();
    EXPECT_EQ(TakeTrace(), "bStart aUpdate bUpdate aLate bLate ");
}

TEST_F(Objects, DestroyWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Ref<Probe> parent = Spawn("p");
    const Ref<Probe> child = Spawn("c", parent->transform());
    Step();
    TakeTrace();
    parent->onUpdate = [&] {
        Destroy(parent->gameObject());
        // A second Destroy in the same frame must not double the callbacks: the trace below has
        // one Disable and one Destroy for each probe.
        Destroy(parent->gameObject());
        EXPECT_TRUE(child);
    };
    Step();
    // The child still gets its Update and LateUpdate in the frame that dooms it, and goes down
    // after its parent.
    EXPECT_EQ(TakeTrace(), "pUpdate cUpdate pLate cLate pDisable pDestroy cDisable cDestroy ");

    // New objects take over the freed slots.
    Spawn();
    Spawn();
    // The handles must stay empty even now that live objects may occupy the same storage.
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
}

TEST_F(Objects, APrefabWakesOnlyWhenAllOfItIsBuilt) {
    Instantiate([](Transform* parent) {
        Probe* probe = Spawn("unset", parent);
        // Set after AddComponent has returned. If Awake ran inside AddComponent, the trace would
        // say unsetAwake.
        probe->tag = "authored";
        return probe->gameObject();
    });
    EXPECT_EQ(TakeTrace(), "authoredAwake authoredEnable ");
}

TEST_F(Objects, ACloneRefersToItsOwnChildren) {
    auto* original = GameObject::Create("Toggle")->AddComponent<Toggle>();
    original->checkmark = GameObject::Create("Check", original->transform());
    original->SetIsOn(false);
    original->transform()->SetLocalPosition({1, 2, 3});

    const GameObject* clone = Instantiate(*original->gameObject());
    // If the clone's checkmark still pointed at the original's child, this would switch on the
    // wrong one.
    clone->GetComponent<Toggle>()->SetIsOn(true);
    EXPECT_TRUE(clone->transform()->Find("Check")->gameObject()->activeSelf());
    EXPECT_FALSE(original->checkmark->activeSelf());
    EXPECT_EQ(clone->transform()->position(), Vec3(1, 2, 3));
    EXPECT_EQ(FindObjectsOfType<Toggle>().size(), 2u);
}

TEST_F(Objects, ReparentingCanKeepThePlaceInTheWorld) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->localRotation = Euler({0, 90, 0});
    parent->localScale = Vec3(2);
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by 10 to x = 12.
    EXPECT_THAT(child->position(), IsNear(Vec3(12, 0, 0)));

    // Would make a cycle, so the call changes nothing and the parent stays a root.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    // With true, the world place is folded into the local values: position 12 and the scale of 2
    // that came from the parent.
    child->SetParent(nullptr, true);
    EXPECT_THAT(child->localPosition(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(child->localScale, IsNear(Vec3(2)));
}

TEST_F(Objects, AHeldSceneLoadsWhenReleasedAndSparesWhatIsKeptAlive) {
    SceneManager::Register("First", [] {});
    SceneManager::Register("Second", [] { GameObject::Create("Newcomer"); });
    const Ref<Probe> doomed = Spawn(), kept = Spawn();
    const Ref<Probe> keptChild = Spawn("", kept->transform());
    kept->gameObject()->DontDestroyOnLoad();
    std::string announced;
    SceneManager::sceneLoaded.Add([&](const Scene& scene) { announced += scene.name; });

    // Scenes are numbered in the order they are registered, so 1 is Second.
    const auto load = SceneManager::LoadSceneAsync(1);
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress, 0);
    Step();
    EXPECT_EQ(load->progress, 1) << "a scene made by code has nothing to wait for";
    // However long it waits, a held load neither finishes nor destroys the objects of the old
    // scene.
    StepSeconds(1);
    EXPECT_TRUE(doomed && !load->isDone);

    load->allowSceneActivation = true;
    Step();
    // DontDestroyOnLoad on a root covers its children too, so keptChild survives without a call of
    // its own.
    EXPECT_TRUE(load->isDone && !doomed && kept && keptChild && GameObject::Find("Newcomer"));
    EXPECT_EQ(announced, "Second");

    // An unknown name is logged as an error and leaves the active scene as it was.
    SceneManager::LoadScene("Nowhere");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Objects, AnEventSkipsHandlersThatWereRemovedOrLostTheirOwner) {
    Event<> event;
    Component* owner = NewComponent();
    SubscriptionId second = 0;
    // Captured by reference, since the id is only assigned on the next line. The removal happens
    // during the Invoke, before the second handler's turn, so that handler never runs.
    event.Add([&] { event.Remove(second); });
    second = event.Add([] { trace += "removed"; });
    event.Add(owner, [] { trace += "owned"; });
    event.Invoke();
    Destroy(owner);
    // Destroy takes effect at the end of the frame, so the owner is gone only after this step.
    Step();
    event.Invoke();
    EXPECT_EQ(trace, "owned");
}

TEST(RandomNumbers, RepeatWithTheSeedAndCoverExactlyTheirRange) {
    const auto draw = [](int seed) {
        Random::InitState(seed);
        std::vector<int> values(200);
        // The upper bound is exclusive, so the draws are -1, 0, 1 and 2. With 200 of them, missing
        // one of the four values is practically impossible.
        for (int& value : values) value = Random::Range(-1, 3);
        return values;
    };
    const std::vector<int> values = draw(7);
    EXPECT_EQ(values, draw(7));
    EXPECT_NE(values, draw(8));
    EXPECT_THAT(std::set(values.begin(), values.end()), ElementsAre(-1, 0, 1, 2));

    // A generator of its own draws what the shared one would from its seed, and leaves the shared one alone.
    Random::InitState(8);
    SeededRandom own(7);
    std::vector<int> ownValues(200);
    for (int& value : ownValues) value = own.Range(-1, 3);
    EXPECT_EQ(ownValues, values);
    std::vector<int> shared(200);
    for (int& value : shared) value = Random::Range(-1, 3);
    // draw(8) reseeds the shared generator, so the shared values have to be collected before this
    // call.
    EXPECT_EQ(shared, draw(8));
}

}  // namespace
}  // namespace test
