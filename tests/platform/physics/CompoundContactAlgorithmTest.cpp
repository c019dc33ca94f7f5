/*
 * Runs small table scenes to hold the project's compound contact algorithm against Bullet's. Play
 * builds a scenario, optionally puts Bullet's algorithms back through UseBulletCompounds, steps
 * two seconds and returns the final positions, which the parameterised test compares exactly
 * between the two runs. The remaining tests cover what that comparison does not: two compounds
 * meeting, contacts being released when a body leaves, and bodies with too many children.
 * AddBumpyBall makes the compound body for all of them.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/physics/CompoundContactAlgorithm.h"
#include "platform/physics/SphereCollider.h"

namespace medal {
namespace {

using testing::TableFixture;

constexpr float kTop = TableFixture::kTop;

// A body of `bumps` spheres of radius 0.0335 round its centre, like a field ball's table shape.
Rigidbody& AddBumpyBall(Scene& s, Vec3 position, Vec3 velocity, int bumps = 6) {
    GameObject& o = s.CreateObject("Ball");
    o.transform().localPosition = position;
    for (int i = 0; i < bumps; ++i) {
        SphereCollider& bump = o.AddComponent<SphereCollider>();
        bump.radius = 0.0335f;
        // i % 3 picks the axis, i / 3 the sign and i / 6 the distance. So i = 4 sits at -0.0095 on
        // y, and i = 6 starts an outer ring at +0.019 on x.
        bump.center[i % 3] = (i / 3 % 2 ? -1.0f : 1.0f) * 0.0095f * static_cast<float>(1 + i / 6);
    }
    Rigidbody& body = o.AddComponent<Rigidbody>();
    body.SetMass(0.15f);
    body.SetVelocity(velocity);
    return body;
}

// Puts Bullet's own compound algorithms back in a world, to hold ours against.
void UseBulletCompounds(PhysicsWorld& physics) {
    // The dispatcher keeps plain pointers to these and does not own them, so they are static to
    // outlive every world that uses them.
    static btCompoundCollisionAlgorithm::CreateFunc compoundFirst;
    static btCompoundCollisionAlgorithm::SwappedCreateFunc compoundSecond;
    static btCompoundCompoundCollisionAlgorithm::CreateFunc bothCompound;
    auto& dispatcher = *static_cast<btCollisionDispatcher*>(physics.world().getDispatcher());
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other, &compoundFirst);
        dispatcher.registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE, &compoundSecond);
    }
    // Has to follow the loop, which also filled the compound-against-compound entry with a
    // one-sided algorithm.
    dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE, &bothCompound);
}

// A start state: the ball's centre and velocity, and the centres of medals that begin at rest.
struct Scenario {
    const char* name;
    Vec3 ball;
    Vec3 ballVelocity;
    std::vector<Vec3> medals;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scenario; without it a failure would print the raw bytes of the struct.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// Where the ball and the medals of the scenario are after two seconds.
std::vector<Vec3> Play(const Scenario& scenario, bool bulletCompounds) {
    std::vector<Rigidbody*> bodies;
    TableFixture table([&](Scene& s, TableFixture& t) {
        // Done before any body is added, because a pair keeps the algorithm it was first given.
        if (bulletCompounds) UseBulletCompounds(s.physics());
        // The ball goes in first, then the medals in order, so an index means the same body in
        // both runs.
        bodies.push_back(&AddBumpyBall(s, scenario.ball, scenario.ballVelocity));
        for (const Vec3& m : scenario.medals) bodies.push_back(&t.AddMedal(s, m));
    });
    table.Seconds(2.0f);
    std::vector<Vec3> at;
    // Positions are copied out here because the bodies go away with the table.
    for (Rigidbody* b : bodies) at.push_back(b->position());
    return at;
}

class CompoundContact : public ::testing::TestWithParam<Scenario> {};

TEST_P(CompoundContact, MovesBodiesExactlyAsBulletsCompoundAlgorithmDoes) {
    const std::vector<Vec3> ours = Play(GetParam(), false);
    const std::vector<Vec3> bullets = Play(GetParam(), true);
    ASSERT_EQ(ours.size(), bullets.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // Compared exactly, with no tolerance: the solver handles contacts one after another, so
        // even the same contacts in a different order could change the last digits.
        EXPECT_EQ(ours[i], bullets[i]) << "body " << i;
        // Equal positions alone would also pass if the bodies fell through the table in both runs.
        EXPECT_GT(ours[i].y, kTop) << "body " << i << " ends on the table";
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, CompoundContact,
    ::testing::Values(
        Scenario{"BallRollsToRest", {0.0f, kTop + 0.1f, 0.0f}, {0.3f, 0.0f, 0.2f}, {}},
        Scenario{"BallShovesMedals", {-0.3f, kTop + 0.04f, 0.0f}, {0.6f, 0.0f, 0.0f},
                 {{-0.1f, kTop + 0.0075f, 0.0f}, {0.0f, kTop + 0.0075f, 0.02f}, {0.1f, kTop + 0.0075f, -0.02f}}},
        Scenario{"MedalsDropOntoBall", {0.0f, kTop + 0.04f, 0.0f}, {0.0f, 0.0f, 0.0f},
                 {{0.0f, kTop + 0.15f, 0.0f}, {0.03f, kTop + 0.2f, 0.0f}}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Two compounds meet child against child; the order their contacts are made in is not Bullet's,
// so the motion is not Bullet's to the last digit, but no bump may pass into the other ball.
TEST(CompoundContactPair, TwoBallsMeetingHeadOnBounceApartWithoutPassingIntoEachOther) {
    Rigidbody* left = nullptr;
    Rigidbody* right = nullptr;
    TableFixture table([&](Scene& s, TableFixture&) {
        left = &AddBumpyBall(s, {-0.2f, kTop + 0.04f, 0.0f}, {0.8f, 0.0f, 0.0f});
        // Shifted 0.01 in z, so the balls meet slightly off centre.
        right = &AddBumpyBall(s, {0.2f, kTop + 0.04f, 0.01f}, {-0.8f, 0.0f, 0.0f});
    });
    // A ball reaches at least 0.0335 + 0.0095 / sqrt(3) from its centre in any direction.
    const float nearest = 2.0f * (0.0335f + 0.0095f / std::sqrt(3.0f)) - 0.002f;
    // Starts above the initial distance of about 0.4, so the first step replaces it. The minimum
    // is taken over every step because the final positions would not show how deep the balls went.
    float closest = 1.0f;
    for (int step = 0; step < 60; ++step) {
        table.Steps(1);
        closest = std::min(closest, glm::length(right->position() - left->position()));
    }
    // The bound is 2 * (0.0335 + 0.0055) - 0.002, about 0.076. The 1 / sqrt(3) is the worst
    // direction, the diagonal midway between three bumps. Coming within about 0.086 shows that the
    // balls really touched.
    EXPECT_GT(closest, nearest);
    EXPECT_LT(closest, nearest + 0.01f) << "they met";
    // Still in their starting order, so neither went through the other.
    EXPECT_LT(left->position().x, right->position().x);
    EXPECT_GT(left->position().y, kTop);
    EXPECT_GT(right->position().y, kTop);
}

TEST(CompoundContactRelease, ABodyLeavingTheWorldGivesBackEveryContactOfItsChildren) {
    Rigidbody* ball = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        ball = &AddBumpyBall(s, {0.0f, kTop + 0.04f, 0.0f}, Vec3(0.0f));
        t.AddMedal(s, {0.0f, kTop + 0.15f, 0.0f});
    });
    table.Seconds(1.0f);
    btDispatcher& dispatcher = *table.scene().physics().world().getDispatcher();
    ASSERT_GE(dispatcher.getNumManifolds(), 2) << "the ball touches the table and the medal on it";
    // Takes the ball out of the world while its contacts are live. The second that follows lets
    // the medal drop to the table, and a contact the ball had kept would raise the count above
    // one.
    ball->gameObject().SetActive(false);
    table.Seconds(1.0f);
    EXPECT_EQ(dispatcher.getNumManifolds(), 1) << "only the fallen medal's contact with the table stays";
}

TEST(CompoundContactFallback, ABodyWithMoreChildrenThanHeldGoesToBulletsAlgorithmAndRestsOnTheTable) {
    Rigidbody* ball = nullptr;
    TableFixture table([&](Scene& s, TableFixture&) {
        // More children than the project's algorithm holds, which forces the hand-over to
        // Bullet's.
        ball = &AddBumpyBall(s, {0.0f, kTop + 0.1f, 0.0f}, Vec3(0.0f), CompoundContactAlgorithm::kMaxChildren + 4);
    });
    table.Seconds(1.5f);
    btBroadphasePairArray& pairs =
        table.scene().physics().world().getBroadphase()->getOverlappingPairCache()->getOverlappingPairArray();
    int bullets = 0;
    for (int i = 0; i < pairs.size(); ++i) {
        // A pair whose boxes overlap may have no algorithm yet, hence the null check. The cast
        // tells Bullet's class from the project's, whichever of the two bodies is the compound.
        bullets += pairs[i].m_algorithm && dynamic_cast<btCompoundCollisionAlgorithm*>(pairs[i].m_algorithm);
    }
    EXPECT_GT(bullets, 0);
    // The outer bumps stand 0.019 out: on the table the centre is less than that above a bump's
    // radius, and more than nothing.
    EXPECT_GT(ball->position().y, kTop + 0.0335f);
    // The limit is 0.0335 + 0.019 = 0.0525 above the table, plus 0.001 of slack.
    EXPECT_LT(ball->position().y, kTop + 0.0335f + 0.019f + 0.001f);
    EXPECT_LT(glm::length(ball->velocity()), 0.01f);
}

}  // namespace
}  // namespace medal
