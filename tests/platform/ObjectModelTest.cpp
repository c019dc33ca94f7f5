/*
 * Exercises scene objects and components: hook order, lookup by path, delayed destruction, world
 * poses, singletons and objects kept across a scene load. Hooks components append lines such as
 * "root.Awake" to a log that belongs to the running test, and the tests compare it with the
 * expected order. Most tests change the scene between frames and then step the engine, because
 * part of the work waits for a frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Singleton.h"
#include "platform/Time.h"

namespace medal {
namespace {

// Points at the running test's log. It is set in SetUp and cleared in TearDown, after the test's
// local engine is gone, so hooks that fire while the engine is torn down still have a log.
std::vector<std::string>* gLog = nullptr;

class Hooks : public Component {
public:
    std::string id;
    explicit Hooks(std::string name) : id(std::move(name)) {}
    void Awake() override { gLog->push_back(id + ".Awake"); }
    void OnEnable() override { gLog->push_back(id + ".OnEnable"); }
    void Start() override { gLog->push_back(id + ".Start"); }
    void OnDisable() override { gLog->push_back(id + ".OnDisable"); }
    void OnDestroy() override { gLog->push_back(id + ".OnDestroy"); }
};

class ObjectModel : public ::testing::Test {
protected:
    std::vector<std::string> log;
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
};

TEST_F(ObjectModel, HooksRunAfterTheBuilderAndFollowActivation) {
    Hooks* child = nullptr;
    testing::EngineFixture f([&](Scene& s) {
        GameObject& root = s.CreateObject("Root");
        root.AddComponent<Hooks>("root");
        GameObject& c = s.CreateObject("Child", &root.transform());
        child = &c.AddComponent<Hooks>("child");
        EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is still being built";
        // Switched off before the builder returns, so the child misses the wake-up that follows
        // and has no entry in the log below.
        c.SetActive(false);
    });
    EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
    f.StepFrames(1);
    // Start waits for the first frame, unlike Awake and OnEnable, which ran during the load.
    EXPECT_EQ(log.back(), "root.Start");

    log.clear();
    // Awake was held back until this first activation, and both hooks run inside the call, with no
    // frame stepped.
    child->gameObject().SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));

    log.clear();
    // Switching off the root disables the child too, parent first. The child's own flag is
    // untouched, so activeSelf and activeInHierarchy now differ.
    f.scene().Find("Root")->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"root.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
    EXPECT_TRUE(child->gameObject().activeSelf());
}

TEST_F(ObjectModel, FindByPathAndDestroyAtTheEndOfTheFrame) {
    testing::EngineFixture f([&](Scene& s) {
        GameObject& w = s.CreateObject("Window");
        GameObject& img = s.CreateObject("WindowImage", &w.transform());
        s.CreateObject("ShowButton", &img.transform()).AddComponent<Hooks>("button");
    });
    GameObject* button = f.scene().Find("Window/WindowImage/ShowButton");
    ASSERT_NE(button, nullptr);
    // A path given to an object is relative to it, so "Window" itself is left out here.
    EXPECT_EQ(f.scene().Find("Window")->Find("WindowImage/ShowButton"), button);
    EXPECT_EQ(f.scene().Find("Window/Missing"), nullptr);

    log.clear();
    f.scene().Destroy(*f.scene().Find("Window"));
    // Destroying the window disables the button two levels below at once, but OnDestroy and the
    // removal from the scene wait for the end of the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"button.OnDisable"}));
    f.StepFrames(1);
    EXPECT_EQ(log.back(), "button.OnDestroy");
    EXPECT_EQ(f.scene().Find("Window"), nullptr);
    EXPECT_TRUE(f.scene().objects().empty());
}

TEST_F(ObjectModel, WorldPoseFollowsTheParentChain) {
    testing::EngineFixture f;
    GameObject& parent = f.scene().CreateObject("P");
    GameObject& child = f.scene().CreateObject("C", &parent.transform());
    parent.transform().localPosition = {1, 2, 3};
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().localPosition = {0, 0, 1};
    // A turn of 90 degrees about y carries the child's offset (0, 0, 1) to (1, 0, 0); adding the
    // parent's (1, 2, 3) gives (2, 2, 3).
    const Vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
    // Detaching keeps the world position: x stays 2 instead of falling back to the local value 0.
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-5f);
}

struct EulerCase { Vec3 degrees; };
class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, SavedAnglesComeBackAsTheSameRotation) {
    const Quat q = EulerToQuat(GetParam().degrees);
    const Quat back = EulerToQuat(QuatToEuler(q));
    // Compares rotations, not angles, because several angle triples describe one rotation, such as
    // 350 and -10 degrees. The absolute value is needed since q and -q are the same rotation too.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{5, 0, 0}},
                                           EulerCase{{30, 45, 60}}, EulerCase{{350, 200, 10}},
                                           EulerCase{{90, 30, 0}}, EulerCase{{270, 10, 20}}));

class Manager : public Singleton<Manager> {};

TEST_F(ObjectModel, SingletonFindsTheFirstActiveInstanceAndForgetsADestroyedOne) {
    testing::EngineFixture f;
    EXPECT_EQ(Manager::I(), nullptr);
    GameObject& a = f.scene().CreateObject("A");
    Manager& m = a.AddComponent<Manager>();
    EXPECT_EQ(Manager::I(), &m);
    f.scene().Destroy(a);
    // Destroyed objects leave at the end of a frame, so one is stepped before the lookup is
    // repeated.
    f.StepFrames(1);
    EXPECT_EQ(Manager::I(), nullptr);
}

TEST_F(ObjectModel, ResidentObjectsSurviveASceneLoad) {
    testing::EngineFixture f;
    f.engine().scenes().Register({1, "Next", [](Scene& s) { s.CreateObject("Fresh"); }, 0.03f});
    GameObject& keep = f.scene().CreateObject("Keep");
    keep.AddComponent<Hooks>("keep");
    f.scene().CreateObject("Gone");
    f.StepFrames(1);
    f.engine().scenes().KeepAcrossLoads(keep);
    int changedTo = -1;
    f.engine().scenes().activeSceneChanged.push_back([&](int, int now) { changedTo = now; });
    // The load is only queued: the handle reports isDone after the next frame, and until then the
    // old scene stays active.
    auto load = f.engine().scenes().LoadScene(1);
    EXPECT_FALSE(load->isDone);
    f.StepFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(changedTo, 1);
    // 0.03 is the value registered with the new scene. The fixture registers its own with 0.02, so
    // this shows that the load applied the new setting.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.03f);
    EXPECT_NE(f.scene().Find("Fresh"), nullptr);
    EXPECT_EQ(f.scene().Find("Gone"), nullptr);
    // The kept object is found in the resident scene, whereas f.scene() now returns the newly
    // loaded one.
    EXPECT_NE(f.engine().scenes().residentScene().Find("Keep"), nullptr);
}

}  // namespace
}  // namespace medal
