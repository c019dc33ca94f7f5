/*
 * Checks triggers, kinematic bodies, layers, forces and collider changes in a small table scene.
 * Each test hands TableFixture a build lambda that runs while the fixture is constructed and
 * stores raw pointers to the objects it makes; the scene owns them, so they must not be used after
 * the table is gone. The test then advances whole 0.03 s steps and compares positions, velocities,
 * sleep state or what small logging components collected. Many heights follow from the table top
 * at y = 2 and a medal's half thickness of 0.0075: a medal lying flat on the table has its centre
 * at 2.0075.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/physics/SphereCollider.h"

namespace medal {
namespace {

using testing::TableFixture;

// Counts what a trigger reports, on the trigger's side and on the medal's.
class TriggerLog : public Component {
public:
    int enters = 0, stays = 0, exits = 0;
    // Null until the first enter, then the collider of the latest one; the scene owns it.
    Collider* last = nullptr;
    void OnTriggerEnter(Collider& other) override { ++enters, last = &other; }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

TEST(PhysicsTrigger, ReportsEnterAndExitOnceForAMedalPassingThrough) {
    TriggerLog* zoneLog = nullptr;
    TriggerLog* medalLog = nullptr;
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        // The zone spans y 2.25 to 2.35. Counting the medal's thickness, they overlap over 0.115
        // of height, and a medal falling from 2.6 covers about 0.07 per step there, so it cannot
        // skip the zone between two steps.
        GameObject& zone = TableFixture::AddBox(s, "Zone", {0, 2.3f, 0}, {0.4f, 0.1f, 0.4f});
        zone.GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = &zone.AddComponent<TriggerLog>();
        medal = &t.AddMedal(s, {0, 2.6f, 0});
        medalLog = &medal->gameObject().AddComponent<TriggerLog>();
    });
    table.Seconds(1.5f);
    // Without this the exit counts below would mean nothing: at 2.1 or higher the medal might
    // still be on its way through.
    ASSERT_LT(medal->position().y, 2.1f) << "the medal fell through the zone onto the table";
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(medalLog->enters, 1);
    EXPECT_EQ(medalLog->exits, 1);
    EXPECT_GT(zoneLog->stays, 0);
    EXPECT_EQ(zoneLog->last, medal->gameObject().GetComponent<Collider>());
}

// Deactivation takes the body out of the world without telling the zone, so the exit count stays
// 0. The zone must still forget the medal, or its return would not count as a second enter.
TEST(PhysicsTrigger, ADeactivatedMedalLeavesWithoutAnExitAndComesBack) {
    TriggerLog* zoneLog = nullptr;
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        // The zone spans y 2.0 to 2.1 and the medal lies on the table inside it, so the overlap
        // exists from the start and no movement is needed to cause the events.
        GameObject& zone = TableFixture::AddBox(s, "Zone", {0, 2.05f, 0}, {0.4f, 0.1f, 0.4f});
        zone.GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = &zone.AddComponent<TriggerLog>();
        medal = &t.AddMedal(s, {0, 2.0075f, 0});
    });
    table.Steps(5);
    ASSERT_EQ(zoneLog->enters, 1);
    medal->gameObject().SetActive(false);
    table.Steps(5);
    EXPECT_EQ(zoneLog->exits, 0);
    // One table, four walls and the zone make 6; a medal left behind would make 7.
    EXPECT_EQ(table.scene().physics().bodyCount(), 6) << "only the table, walls and zone stay in the world";
    medal->gameObject().SetActive(true);
    table.Steps(5);
    EXPECT_EQ(zoneLog->enters, 2);
}

// Records which colliders entered, in the order the events came.
class EntryOrder : public Component {
public:
    std::vector<Collider*> entered;
    void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }
};

// All six medals are inside the zone when they join, so their enter events fall in the same step
// and their order depends on the physics code alone.
TEST(PhysicsTrigger, EventsOfOneStepComeInTheOrderTheBodiesJoinedNotByAddress) {
    EntryOrder* zoneLog = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        GameObject& zone = TableFixture::AddBox(s, "Zone", {0, 2.3f, 0}, {0.6f, 0.2f, 0.6f});
        zone.GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = &zone.AddComponent<EntryOrder>();
        // Makes a grid of three by two, with i % 3 choosing x and i / 3 choosing z: medal 4 lands
        // at x 0, z 0.1. The spacing of 0.1 exceeds the medal's diameter of 0.09, so they don't
        // touch. They are switched off here so that the loop below decides the joining order.
        for (int i = 0; i < 6; ++i) t.AddMedal(s, {0.1f * (i % 3) - 0.1f, 2.3f, 0.1f * (i / 3)}).gameObject().SetActive(false);
    });
    std::vector<Rigidbody*> joining = table.medals;
    // Against their addresses, so that an order by address cannot pass for the joining order.
    std::sort(joining.begin(), joining.end(), [](Rigidbody* a, Rigidbody* b) { return &a->body() > &b->body(); });
    std::vector<Collider*> expected;
    for (Rigidbody* m : joining) {
        // The expected list is filled in the same pass as the activation, so it holds the joining
        // order by construction.
        m->gameObject().SetActive(true);
        expected.push_back(m->gameObject().GetComponent<Collider>());
    }
    table.Steps(3);
    EXPECT_EQ(zoneLog->entered, expected);
}

TEST(PhysicsKinematic, AShelfCarriesAMedalRestingOnIt) {
    Rigidbody* shelf = nullptr;
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        // The shelf spans y 2.0 to 2.06, which puts a medal resting on it at 2.06 + 0.0075 =
        // 2.0675.
        GameObject& o = TableFixture::AddBox(s, "Shelf", {0, 2.03f, 0.2f}, {0.6f, 0.06f, 0.5f});
        shelf = &o.AddComponent<Rigidbody>();
        shelf->SetKinematic(true);
        medal = &t.AddMedal(s, {0, 2.0675f, 0.2f});
    });
    table.Seconds(1.0f);
    // The medal has to be asleep first, so that the test also covers the moving shelf carrying a
    // body that had come to rest.
    ASSERT_TRUE(medal->IsSleeping());
    Vec3 start = shelf->position();
    float z = start.z;
    for (int i = 0; i < 20; ++i) {
        // Each step moves the shelf 0.0078, so the 20 steps take it 0.156 towards -z.
        z -= 0.26f * 0.03f;  // the shelf's top speed
        shelf->MoveKinematic({start.x, start.y, z});
        table.Steps(1);
    }
    EXPECT_NEAR(shelf->position().z, z, 1e-4f);
    float carried = 0.2f - medal->position().z;
    // Friction may let the medal slip a little: it has to follow for at least 80% of the way,
    // about 0.125 of 0.156.
    EXPECT_GT(carried, 0.8f * (start.z - z)) << "the medal stays on the shelf as it moves";
    EXPECT_NEAR(medal->position().y, 2.0675f, 0.002f);
}

TEST(PhysicsKinematic, SwitchingToKinematicStopsABodyWhereItIs) {
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) { medal = &t.AddMedal(s, {0, 2.4f, 0}); });
    // After five steps the medal has dropped about 0.13 and is still in the air, so it is moving
    // when it is made kinematic.
    table.Steps(5);
    medal->SetKinematic(true);
    Vec3 held = medal->position();
    table.Seconds(1.0f);
    // Compared exactly, since even a small drift would mean that gravity or the old velocity still
    // acts.
    EXPECT_EQ(medal->position(), held);
    medal->SetKinematic(false);
    table.Seconds(1.0f);
    EXPECT_NEAR(medal->position().y, 2.0075f, 0.002f);
}

// Bullet decides whether it moves a body when the body joins its world: one that joins with no
// mass (kinematic, or frozen by contact sleeping) must still fall once it has its mass again.
TEST(PhysicsKinematic, AMedalThatJoinedKinematicFallsOnceMadeDynamic) {
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        medal = &t.AddMedal(s, {0, 2.4f, 0});
        // Set inside the build lambda, so that the medal is already kinematic before the first
        // step.
        medal->SetKinematic(true);
    });
    table.Seconds(0.5f);
    EXPECT_FLOAT_EQ(medal->position().y, 2.4f);
    medal->SetKinematic(false);
    table.Seconds(1.0f);
    EXPECT_NEAR(medal->position().y, 2.0075f, 0.002f);
}

TEST(PhysicsLayers, AFrozenMedalRejoinedByALayerChangeFallsWhenItsSupportGoes) {
    Rigidbody* medal = nullptr;
    GameObject* plinth = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        // The plinth's top is at y 2.1, so the medal starts at rest on it with its centre at
        // 2.1075.
        plinth = &TableFixture::AddBox(s, "Plinth", {0, 2.05f, 0}, {0.2f, 0.1f, 0.2f});
        medal = &t.AddMedal(s, {0, 2.1075f, 0});
    });
    table.Seconds(1.0f);
    ASSERT_TRUE(medal->IsSleeping());
    // No object here is on layer 5, so the change alters no contact in this scene; it matters only
    // for making the sleeping medal leave and rejoin.
    table.scene().physics().SetLayerCollision(0, 5, false);  // takes every body of layer 0 out and back in
    table.Steps(2);
    plinth->SetActive(false);
    table.Seconds(1.0f);
    EXPECT_NEAR(medal->position().y, 2.0075f, 0.002f) << "it fell onto the table";
}

// One medal is reused for all the drops, so each pass has to reset position, rotation and both
// velocities. At 3 m/s it covers 0.09 in a step, six times its thickness of 0.015, which is how it
// could jump through the table top.
TEST(PhysicsDrop, AMedalDroppedAHundredTimesNeverEndsBelowTheTable) {
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) { medal = &t.AddMedal(s, {0, 2.5f, 0}); });
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int drop = 0; drop < 100; ++drop) {
        // The fixed 0.01 keeps the vector from being zero, which could not be normalised.
        Vec3 axis = glm::normalize(Vec3(unit(rng) - 0.5f, 0.01f, unit(rng) - 0.5f));
        // The lowest start is 2.05, and a medal standing on edge reaches at most about 0.046 below
        // its centre, so no drop begins inside the table.
        medal->gameObject().transform().localPosition = {0.3f * (unit(rng) - 0.5f), 2.05f + 0.5f * unit(rng), 0};
        medal->gameObject().transform().localRotation = AngleAxis(180.0f * unit(rng), axis);
        medal->SetVelocity({0, -3.0f * unit(rng), 0});
        medal->SetAngularVelocity({20.0f * (unit(rng) - 0.5f), 0, 20.0f * (unit(rng) - 0.5f)});
        float lowest = 1e9f;
        for (int i = 0; i < 50; ++i) {
            table.Steps(1);
            // Followed at every step, because a medal that dips through the top and is pushed back
            // up would look right at the end.
            lowest = std::min(lowest, medal->position().y);
        }
        ASSERT_GT(lowest, TableFixture::kTop) << "drop " << drop;
        // The centre alone cannot show a tilted medal's rim sinking in, so the lowest point is
        // checked as well, once the 1.5 s are over.
        ASSERT_LT(TableFixture::BelowTop(*medal), 0.0015f) << "drop " << drop;
    }
}

TEST(PhysicsForces, ForceModesChangeVelocityByTheirMeaning) {
    Rigidbody* ball = nullptr;
    TableFixture table([&](Scene& s, TableFixture&) {
        GameObject& o = s.CreateObject("Ball");
        o.transform().localPosition = {0, 3.0f, 0};
        o.AddComponent<SphereCollider>().radius = 0.04f;
        ball = &o.AddComponent<Rigidbody>();
        ball->SetMass(2.0f);
    });
    // Without gravity, and with the ball above the walls, the forces below are all that changes
    // its velocity.
    table.scene().physics().SetGravity(Vec3(0.0f));
    table.Steps(1);
    ball->AddForce({2.0f, 0, 0}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(ball->velocity().x, 2.0f);
    // An impulse is divided by the mass: 2 / 2 adds 1 to the 2 already there. Both this mode and
    // VelocityChange show in the velocity at once, without a step.
    ball->AddForce({2.0f, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(ball->velocity().x, 3.0f);
    ball->AddForce({0, 0, 4.0f}, ForceMode::Force);  // 2 per s^2 on 2 kg over one 0.03 s step
    table.Steps(1);
    EXPECT_NEAR(ball->velocity().z, 0.06f, 1e-4f);
}

// A body of mass 2 on layer 3, which the table's layer 0 lets through, shaped by its own sphere
// or by a sphere on a child object; each case takes the shape away and gives one back.
struct ShapedBall {
    Rigidbody* body = nullptr;
    SphereCollider* own = nullptr;
    GameObject* child = nullptr;
};

struct ShapeSwap {
    const char* name;
    bool startsWithChild;
    void (*takeAway)(ShapedBall&);
    void (*giveBack)(ShapedBall&);
    // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const ShapeSwap& s, std::ostream* out) { *out << s.name; }
};

void DisableOwn(ShapedBall& b) { b.own->SetEnabled(false); }
void EnableOwn(ShapedBall& b) { b.own->SetEnabled(true); }
// Leaves the body's first sphere disabled, so the shape comes back from a different collider than
// the one that was lost.
void AddSphere(ShapedBall& b) { b.body->gameObject().AddComponent<SphereCollider>().radius = 0.04f; }
void HideChild(ShapedBall& b) { b.child->SetActive(false); }
void ShowChild(ShapedBall& b) { b.child->SetActive(true); }

class PhysicsColliderSwap : public ::testing::TestWithParam<ShapeSwap> {};

// The motion, layer and mass are set before the shape goes and not set again, so whatever the
// checks find after the rejoining must have been kept while the body was out of the world.
TEST_P(PhysicsColliderSwap, ABodyWithoutShapeLeavesAndRejoinsWhereItIsWithItsMotionLayerAndMass) {
    ShapedBall ball;
    TableFixture table([&](Scene& s, TableFixture&) {
        s.physics().SetLayerCollision(0, 3, false);
        GameObject& o = s.CreateObject("Ball");
        o.layer = 3;
        o.transform().localPosition = {0, 2.3f, 0};
        ball.own = &o.AddComponent<SphereCollider>();
        ball.own->radius = 0.04f;
        // Exactly one of the two spheres is active at the start, so a single takeAway leaves the
        // body with no shape.
        ball.own->SetEnabled(!GetParam().startsWithChild);
        ball.child = &s.CreateObject("Shape", &o.transform());
        ball.child->layer = 3;
        ball.child->AddComponent<SphereCollider>().radius = 0.04f;
        ball.child->SetActive(GetParam().startsWithChild);
        ball.body = &o.AddComponent<Rigidbody>();
        ball.body->SetMass(2.0f);
    });
    PhysicsWorld& world = table.scene().physics();
    world.SetGravity(Vec3(0.0f));
    ball.body->SetVelocity({0.5f, -1.0f, 0});
    table.Steps(3);
    // Three steps at -1 m/s have brought the ball from 2.3 to about 2.21, still above the table.
    const Vec3 left = ball.body->position();
    const Vec3 moving = ball.body->velocity();

    GetParam().takeAway(ball);
    EXPECT_FALSE(world.Contains(ball.body->body())) << "a body with no shape is out of the world";
    table.Steps(3);
    EXPECT_EQ(ball.body->position(), left) << "out of the world it does not move";

    GetParam().giveBack(ball);
    // Checked before any step: giving the shape back must put the body into the world at once.
    ASSERT_TRUE(world.Contains(ball.body->body()));
    EXPECT_EQ(ball.body->position(), left);
    EXPECT_EQ(ball.body->velocity(), moving);
    ball.body->AddForce({0, 0, 2.0f}, ForceMode::Force);  // 1 per s^2 on its mass of 2, over one step
    table.Steps(1);
    EXPECT_NEAR(ball.body->position().x, left.x + moving.x * TableFixture::kStep, 1e-5f);
    // 2 / 2 * 0.03 = 0.03, which is kStep itself. A body that came back with mass 1 would show
    // 0.06.
    EXPECT_NEAR(ball.body->velocity().z, TableFixture::kStep, 1e-5f);
    table.Seconds(1.0f);
    // The table reaches from y 1.5 to 2.0. At -1 m/s the ball gets to about 1.2, while on layer 0
    // it would have stopped on the top.
    EXPECT_LT(ball.body->position().y, 1.5f) << "still on its own layer, it passes through the table";
}

// The last argument makes the case names part of the test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsColliderSwap,
                         ::testing::Values(ShapeSwap{"OwnSphereOffAndOn", false, DisableOwn, EnableOwn},
                                           ShapeSwap{"OwnSphereOffNewSphereAdded", false, DisableOwn, AddSphere},
                                           ShapeSwap{"OwnSphereOffChildShapeShown", false, DisableOwn, ShowChild},
                                           ShapeSwap{"ChildShapeHiddenAndShown", true, HideChild, ShowChild}),
                         [](const ::testing::TestParamInfo<ShapeSwap>& info) { return info.param.name; });

TEST(PhysicsLayers, LayersKeptApartPassThroughEachOther) {
    Rigidbody* medal = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        s.physics().SetLayerCollision(0, 3, false);
        medal = &t.AddMedal(s, {0, 2.2f, 0});
        medal->gameObject().layer = 3;
    });
    table.Seconds(0.6f);
    EXPECT_LT(medal->position().y, 1.5f);
    // The rule was set as (0, 3) and is asked for as (3, 0): the order of the layers must not
    // matter.
    EXPECT_FALSE(table.scene().physics().LayersCollide(3, 0));
}

// Records what a trigger sees of the bodies entering it.
class TagLog : public Component {
public:
    std::vector<std::string> tags;
    std::vector<GameObject*> bodies;
    // Stores the tag as seen through the collider and the object that owns the body, so a test can
    // tell the two apart from the child that was touched.
    void OnTriggerEnter(Collider& other) override {
        tags.push_back(other.CompareTag("FieldBall") ? "FieldBall" : "other");
        bodies.push_back(&other.bodyObject());
    }
};

TEST(PhysicsTrigger, TheTagIsTheBodysWhicheverChildColliderTouched) {
    TagLog* zoneLog = nullptr;
    TagLog* ballLog = nullptr;
    GameObject* ball = nullptr;
    TableFixture table([&](Scene& s, TableFixture&) {
        GameObject& zone = TableFixture::AddBox(s, "Zone", {0, 2.3f, 0}, {0.4f, 0.1f, 0.4f});
        zone.GetComponent<BoxCollider>()->isTrigger = true;
        zoneLog = &zone.AddComponent<TagLog>();
        ball = &s.CreateObject("Ball");
        ball->tag = "FieldBall";
        ball->transform().localPosition = {0, 2.6f, 0};
        ball->AddComponent<SphereCollider>().SetEnabled(false);
        // The untagged child shape is the body's only collider, as on a ball switched to its
        // table shape.
        GameObject& shape = s.CreateObject("TableShape", &ball->transform());
        // Two overlapping spheres on one child reach the zone together, yet one enter is expected:
        // events count per body, not per collider.
        for (float x : {-0.01f, 0.01f}) {
            SphereCollider& bump = shape.AddComponent<SphereCollider>();
            bump.radius = 0.02f;
            bump.center = {x, 0, 0};
        }
        ball->AddComponent<Rigidbody>().SetMass(0.02f);
        ballLog = &ball->AddComponent<TagLog>();
    });
    table.Seconds(1.0f);
    // Asserted before indexing, since an empty list would make the lines below read out of bounds.
    ASSERT_EQ(zoneLog->tags.size(), 1u);
    EXPECT_EQ(zoneLog->tags[0], "FieldBall");
    EXPECT_EQ(zoneLog->bodies[0], ball);
    ASSERT_EQ(ballLog->tags.size(), 1u) << "the body's own components hear of it, not only the child's";
    EXPECT_EQ(ballLog->bodies[0]->name, "Zone");
}

}  // namespace
}  // namespace medal
