/*
 * Checks that a collider which opted in to contact events gets one enter when a ball arrives,
 * stays while it rests there and one exit when it leaves, while colliders that did not opt in get
 * neither enter nor stay. A logging component on the bumper, the floor and the ball counts the
 * callbacks and keeps the last contact. The fixture builds the scene while its engine member is
 * constructed; each test then steps frames and reads the logs.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace medal {
namespace {

using testing::EngineFixture;

// Exit only counts, so the collider, point and normal of the last enter or stay can still be read
// after the ball has gone. The collider is held by pointer and is not owned.
class ContactLog : public Component {
public:
    int enters = 0, stays = 0, exits = 0;
    Collider* other = nullptr;
    Vec3 point{0.0f}, normal{0.0f};
    void OnCollisionEnter(const Collision& c) override { ++enters, Keep(c); }
    void OnCollisionStay(const Collision& c) override { ++stays, Keep(c); }
    void OnCollisionExit(const Collision&) override { ++exits; }

private:
    void Keep(const Collision& c) {
        other = &c.collider;
        point = c.point;
        normal = c.normal;
    }
};

constexpr float kBallRadius = 0.05f;
constexpr float kBumperFaceX = -0.2f;

// A ball on a floor, pressed by a sideways pull of gravity against a bumper at x = -0.2 that
// opted in to contact events; neither the floor nor the ball did.
class BumperContact : public ::testing::Test {
protected:
    ContactLog* bumperLog = nullptr;
    ContactLog* floorLog = nullptr;
    ContactLog* ballLog = nullptr;
    Rigidbody* ball = nullptr;
    // Declared after the four pointers because its callback fills them while the engine is
    // constructed; declared before them, their nullptr initialisers would run later and wipe them.
    EngineFixture engine{[this](Scene& s) {
                             s.physics().SetGravity({-2.0f, -9.81f, 0.0f});
                             GameObject& floor = s.CreateObject("Floor");
                             // Half the 0.1 thickness down, so the top lies at y = 0 and the ball,
                             // its centre at 0.05, starts out touching it.
                             floor.transform().localPosition = {0.0f, -0.05f, 0.0f};
                             floor.AddComponent<BoxCollider>().size = {2.0f, 0.1f, 2.0f};
                             floorLog = &floor.AddComponent<ContactLog>();
                             GameObject& bumper = s.CreateObject("Bumper");
                             // The centre lies half the box's width behind its face: -0.2 - 0.05 =
                             // -0.25.
                             bumper.transform().localPosition = {kBumperFaceX - 0.05f, 0.1f, 0.0f};
                             BoxCollider& box = bumper.AddComponent<BoxCollider>();
                             box.size = {0.1f, 0.2f, 0.4f};
                             box.contactEvents = true;
                             bumperLog = &bumper.AddComponent<ContactLog>();
                             GameObject& b = s.CreateObject("Ball");
                             b.transform().localPosition = {0.0f, kBallRadius, 0.0f};
                             b.AddComponent<SphereCollider>().radius = kBallRadius;
                             ball = &b.AddComponent<Rigidbody>();
                             ball->SetMass(0.05f);
                             ballLog = &b.AddComponent<ContactLog>();
                         },
                         50.0f};
    // With 50 frames a second this makes one physics step a frame, so the tests can count frames
    // as steps.
    void SetUp() override { Time::SetFixedDeltaTime(0.02f); }
};

TEST_F(BumperContact, FiresEnterOnceWhileTheBallRestsAgainstItWithPointAndNormal) {
    // 2 s. The ball has 0.15 m to go, about 0.4 s at 2 m/s² without friction, which leaves well
    // over 50 steps of rest for the stays.
    engine.StepFrames(100);
    ASSERT_NEAR(ball->position().x, kBumperFaceX + kBallRadius, 0.003f) << "the ball rests against the bumper";
    EXPECT_EQ(bumperLog->enters, 1);
    EXPECT_EQ(bumperLog->exits, 0);
    EXPECT_GT(bumperLog->stays, 50);
    EXPECT_EQ(bumperLog->other, ball->gameObject().GetComponent<Collider>());
    EXPECT_NEAR(bumperLog->point.x, kBumperFaceX, 0.003f);
    EXPECT_NEAR(bumperLog->point.y, kBallRadius, 0.01f);
    // From the ball towards the bumper.
    EXPECT_NEAR(bumperLog->normal.x, -1.0f, 0.01f);
    EXPECT_EQ(floorLog->enters + floorLog->stays, 0) << "the floor did not opt in";
    EXPECT_EQ(ballLog->enters + ballLog->stays, 0) << "the ball did not opt in";
}

TEST_F(BumperContact, FiresExitOnceWhenTheBallIsKnockedAwayAndEnterAgainWhenItComesBack) {
    engine.StepFrames(50);
    ASSERT_EQ(bumperLog->enters, 1);
    // Without friction the pull of 2 m/s² turns the ball round after 0.75 s and 0.56 m, still on
    // the floor, and it is back after 1.5 s, within the 160 frames stepped below.
    ball->SetVelocity({1.5f, 0.0f, 0.0f});
    engine.StepFrames(10);
    EXPECT_EQ(bumperLog->exits, 1);
    engine.StepFrames(150);
    EXPECT_EQ(bumperLog->enters, 2);
    EXPECT_EQ(bumperLog->exits, 1);
}

}  // namespace
}  // namespace medal
