#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/physics/MedalContact.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal {
namespace {

using testing::TableFixture;
constexpr float kThickness = 2 * TableFixture::kHalfThickness;
constexpr float kMaxOverlap = 0.0015f;  // a tenth of a medal's thickness

struct DropCase {
    const char* name;
    float tiltDegrees;
    bool ontoMedal;
};

class MedalDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(MedalDrop, EndsOnTopOfWhatItLandsOnNotInsideIt) {
    const DropCase& c = GetParam();
    Rigidbody* below = nullptr;
    Rigidbody* dropped = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        if (c.ontoMedal) below = &t.AddMedal(s, {0, TableFixture::kTop + TableFixture::kHalfThickness, 0});
        dropped = &t.AddMedal(s, {0.01f, 2.15f, 0.005f}, AngleAxis(c.tiltDegrees, glm::normalize(Vec3(1, 0, 0.3f))));
    });
    float deepest = 0;
    for (int i = 0; i < 150; ++i) {
        table.Steps(1);
        deepest = std::max(deepest, table.DeepestOverlap());
    }
    EXPECT_LE(deepest, 0.004f) << "while landing";
    EXPECT_LE(table.DeepestOverlap(), kMaxOverlap) << "at rest";
    // Lying flat it rests on the medal's face or the table's; leaning over the lower medal's rim
    // onto the table is a rest too, checked by the overlaps alone.
    Vec3 axis = dropped->rotation() * Vec3(0, 1, 0);
    float restingOn = c.ontoMedal ? TableFixture::kTop + kThickness : TableFixture::kTop;
    bool onTop = !c.ontoMedal || glm::length(Vec2(dropped->position().x, dropped->position().z)) < TableFixture::kRadius;
    if (std::fabs(axis.y) > 0.995f && onTop) {
        EXPECT_NEAR(dropped->position().y, restingOn + TableFixture::kHalfThickness, 0.002f);
    }
    EXPECT_TRUE(table.AllStill()) << "axis " << axis.x << " " << axis.y << " " << axis.z << " at "
                                   << dropped->position().x << " " << dropped->position().y << " "
                                   << dropped->position().z;
}

INSTANTIATE_TEST_SUITE_P(Poses, MedalDrop,
                         ::testing::Values(DropCase{"FlatOnTable", 0, false}, DropCase{"TiltedOnTable", 25, false},
                                           DropCase{"OnEdgeOnTable", 85, false}, DropCase{"FlatOnMedal", 0, true},
                                           DropCase{"TiltedOnMedal", 25, true}, DropCase{"SteepOnMedal", 60, true}),
                         [](const ::testing::TestParamInfo<DropCase>& i) { return std::string(i.param.name); });

TEST(MedalStack, TenMedalsStayAStackAndGoToSleep) {
    TableFixture table([](Scene& s, TableFixture& t) {
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> jitter(-0.001f, 0.001f);
        for (int i = 0; i < 10; ++i) {
            t.AddMedal(s, {jitter(rng), TableFixture::kTop + TableFixture::kHalfThickness + i * (kThickness + 0.0005f), jitter(rng)});
        }
    });
    table.Seconds(3.0f);
    EXPECT_TRUE(table.AllAsleep());
    for (int i = 0; i < 10; ++i) {
        Vec3 p = table.medals[i]->position();
        EXPECT_NEAR(p.y, TableFixture::kTop + TableFixture::kHalfThickness + i * kThickness, 0.002f) << "medal " << i;
        EXPECT_LT(std::hypot(p.x, p.z), 0.003f) << "medal " << i;
    }
    EXPECT_LE(table.DeepestOverlap(), kMaxOverlap);
}

// A row of five medals just in front of the shelf, which the stroke pushes 0.26 forward and
// stops well short of the front wall.
constexpr float kShelfZ = 0.45f;
float RowZ(int i) { return kShelfZ - 0.2f - 0.046f - i * 0.092f; }

TEST(MedalShelf, PushesARowForwardWithoutOverlap) {
    Rigidbody* shelf = nullptr;
    TableFixture table([&](Scene& s, TableFixture& t) {
        GameObject& o = TableFixture::AddBox(s, "Shelf", {0, 2.03f, kShelfZ}, {0.9f, 0.06f, 0.4f});
        shelf = &o.AddComponent<Rigidbody>();
        shelf->SetKinematic(true);
        for (int i = 0; i < 5; ++i) t.AddMedal(s, {0, 2.0075f, RowZ(i)});
    });
    table.Seconds(1.0f);
    ASSERT_TRUE(table.AllAsleep());
    float phase = 4.712389f, deepest = 0;
    for (int i = 0; i < 52; ++i) {  // half a stroke, from fully back to fully forward
        phase += 2.0f * TableFixture::kStep;
        shelf->MoveKinematic({0, 2.03f, kShelfZ - 0.26f * (std::sin(phase) + 1) * 0.5f});
        table.Steps(1);
        deepest = std::max(deepest, table.DeepestOverlap());
    }
    EXPECT_LE(deepest, kMaxOverlap);
    float front = shelf->position().z - 0.2f;
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(table.medals[i]->position().z, front - TableFixture::kRadius + 0.002f) << "medal " << i << " is ahead of the shelf";
        EXPECT_LT(table.medals[i]->position().z, RowZ(i) - 0.15f) << "medal " << i << " was pushed";
        EXPECT_NEAR(table.medals[i]->position().y, 2.0075f, 0.002f);
    }
}

// A medal gone still on the shelf top near its front edge, or on the table against its front
// face, then the shelf creeping more slowly than a neighbour has to move to wake a medal:
// backwards along the stroke, as it does round the end of a stroke, or sideways. At the contact
// with the top it moves only along the face.
struct CreepCase {
    const char* name;
    Vec3 step;  // shelf motion per frame
};

class MedalAtCreepingShelf : public ::testing::TestWithParam<CreepCase> {
protected:
    static constexpr float kTopY = 2.06f, kFrontZ = -0.05f;

    void Build(Vec3 medalAt) {
        table = std::make_unique<TableFixture>([&](Scene& s, TableFixture& t) {
            GameObject& o = TableFixture::AddBox(s, "Shelf", {0, 2.03f, kFrontZ + 0.25f}, {0.6f, 0.06f, 0.5f});
            shelf = &o.AddComponent<Rigidbody>();
            shelf->SetKinematic(true);
            medal = &t.AddMedal(s, medalAt);
        });
        table->Seconds(1.0f);
        start = shelf->position();
    }
    void Creep(int frame) {
        shelf->MoveKinematic(start + GetParam().step * static_cast<float>(frame));
        table->Steps(1);
    }

    std::unique_ptr<TableFixture> table;
    Rigidbody* shelf = nullptr;
    Rigidbody* medal = nullptr;
    Vec3 start{};
};

TEST_P(MedalAtCreepingShelf, OnTopItWakesRidesAlongAndNeverSinksIn) {
    Build({0, kTopY + TableFixture::kHalfThickness, kFrontZ + 0.035f});
    ASSERT_TRUE(medal->IsSleeping());
    const Vec3 offset = medal->position() - start;
    bool woken = false;
    float deepest = 0;
    for (int i = 1; i <= 40; ++i) {
        Creep(i);
        woken = woken || !medal->IsSleeping();
        if (medal->position().z > shelf->position().z - 0.25f) {
            deepest = std::max(deepest, TableFixture::BelowTop(*medal) - (kTopY - TableFixture::kTop));
        }
    }
    EXPECT_TRUE(woken) << "the shelf slides under it";
    EXPECT_LE(deepest, kMaxOverlap) << "below the shelf top";
    Vec3 slip = medal->position() - shelf->position() - offset;
    EXPECT_LT(glm::length(slip), 0.1f * glm::length(GetParam().step * 40.0f))
        << "left behind by " << slip.x << " " << slip.y << " " << slip.z;
}

TEST_P(MedalAtCreepingShelf, AgainstItsFrontItWakesAndStaysOutside) {
    Build({0, TableFixture::kTop + TableFixture::kHalfThickness, kFrontZ - TableFixture::kRadius});
    ASSERT_TRUE(medal->IsSleeping());
    bool woken = false;
    float deepest = 0;
    for (int i = 1; i <= 40; ++i) {
        Creep(i);
        woken = woken || !medal->IsSleeping();
        float front = shelf->position().z - 0.25f;
        if (medal->position().y < kTopY) deepest = std::max(deepest, medal->position().z + TableFixture::kRadius - front);
    }
    EXPECT_TRUE(woken) << "the shelf slides along it";
    EXPECT_LE(deepest, kMaxOverlap) << "inside the shelf's front";
    EXPECT_LE(TableFixture::BelowTop(*medal), kMaxOverlap);
}

INSTANTIATE_TEST_SUITE_P(Directions, MedalAtCreepingShelf,
                         ::testing::Values(CreepCase{"Backwards", {0, 0, 0.0015f}},
                                           CreepCase{"Sideways", {0.0015f, 0, 0}}),
                         [](const ::testing::TestParamInfo<CreepCase>& i) { return std::string(i.param.name); });

// Two layers of medals settled on the table, the setting of the next two tests.
void LayPile(Scene& s, TableFixture& t) {
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 7; ++j) {
                float offset = layer * 0.045f;
                t.AddMedal(s, {-0.3f + i * 0.092f + offset, 2.0075f + layer * 0.016f, -0.3f + j * 0.092f + offset});
            }
        }
    }
}

TEST(MedalPile, AFastMedalShotIntoItPassesThroughNothing) {
    TableFixture table(LayPile);
    table.Seconds(1.5f);
    Rigidbody& shot = table.AddMedal({0.02f, 2.1f, -0.45f}, AngleAxis(5, {1, 0, 0}), {0, 2.0f, 2.75f});
    float deepest = 0;
    for (int i = 0; i < 80; ++i) {
        table.Steps(1);
        deepest = std::max(deepest, table.DeepestOverlap());
    }
    EXPECT_LE(deepest, 0.004f);
    EXPECT_GT(shot.position().y, TableFixture::kTop);
    for (Rigidbody* m : table.medals) EXPECT_LT(TableFixture::BelowTop(*m), kMaxOverlap);
}

TEST(MedalPile, ASleepingPileWakesWhenAMedalLandsOnIt) {
    TableFixture table(LayPile);
    table.Seconds(2.0f);
    ASSERT_TRUE(table.AllAsleep());
    Rigidbody& landing = table.AddMedal({0.023f, 2.12f, 0.021f}, AngleAxis(30, {1, 0, 0}), {0, -1.0f, 0});
    int woken = 0;
    for (int i = 0; i < 10; ++i) {
        table.Steps(1);
        for (Rigidbody* m : table.medals) woken += m != &landing && !m->IsSleeping();
    }
    EXPECT_GT(woken, 0) << "the medals it hits take up its weight";
    table.Seconds(3.0f);
    EXPECT_TRUE(table.AllAsleep());
    EXPECT_LE(table.DeepestOverlap(), kMaxOverlap);
    EXPECT_GT(landing.position().y, 2.0075f + 0.016f + 0.012f) << "it lies on the pile, not in it";
}

// Forty medals tumbling onto each other, tilted and spinning: the solver shuffles its rows, and
// the pile it builds must depend on nothing but the start (not on where the bodies lie in
// memory), or a replay or a saved table would not come out as it went.
void TumbleHeap(Scene& s, TableFixture& t) {
    for (int i = 0; i < 40; ++i) {
        const float x = -0.12f + 0.03f * static_cast<float>(i % 9), z = -0.1f + 0.025f * static_cast<float>(i % 7);
        t.AddMedal(s, {x, 2.03f + 0.02f * static_cast<float>(i), z}, AngleAxis(static_cast<float>(i * 37 % 80), {1, 0, 1}),
                   {0.0f, -0.5f, 0.0f});
    }
}

TEST(MedalPile, ATumblingHeapFallsTheSameEveryTimeAndComesToRest) {
    std::vector<Vec3> first;
    std::vector<Quat> firstTurn;
    for (int run = 0; run < 2; ++run) {
        // The second run's bodies are allocated after the first's are freed, elsewhere in memory.
        std::vector<int> spacer(run * 1000 + 1);
        TableFixture table(TumbleHeap);
        table.Seconds(4.0f);
        for (std::size_t i = 0; i < table.medals.size(); ++i) {
            const Rigidbody& m = *table.medals[i];
            if (run == 0) {
                first.push_back(m.position());
                firstTurn.push_back(m.rotation());
                continue;
            }
            EXPECT_EQ(m.position(), first[i]) << "medal " << i;
            EXPECT_EQ(m.rotation(), firstTurn[i]) << "medal " << i;
        }
        EXPECT_TRUE(table.AllStill());
        EXPECT_LE(table.DeepestOverlap(), kMaxOverlap);
        for (Rigidbody* m : table.medals) EXPECT_LT(TableFixture::BelowTop(*m), kMaxOverlap);
    }
}

// A medal lying flat shares one friction patch with the table; the patch alone has to stop it
// turning about the vertical, and sliding friction alone has to stop it sliding.
TEST(MedalFriction, AFlatMedalStopsTurningAndSliding) {
    TableFixture table([](Scene& s, TableFixture& t) {
        t.AddMedal(s, {-0.2f, TableFixture::kTop + TableFixture::kHalfThickness, 0}).SetAngularVelocity({0, 20, 0});
        t.AddMedal(s, {0.2f, TableFixture::kTop + TableFixture::kHalfThickness, 0}, kIdentityRotation, {0.3f, 0, 0});
    });
    table.Seconds(0.5f);
    EXPECT_LT(std::fabs(table.medals[0]->angularVelocity().y), 0.5f) << "angular damping alone leaves 17 rad/s";
    EXPECT_LT(glm::length(table.medals[1]->velocity()), 0.01f);
    EXPECT_NEAR(table.medals[1]->position().x, 0.2f + 0.3f * 0.3f / (2 * 0.25f * 9.81f), 0.01f)
        << "it slides as far as friction 0.5 x 0.5 lets it";
    EXPECT_LE(table.DeepestOverlap(), kMaxOverlap);
}

TEST(MedalContactGeometry, AFlatMedalOnABoxGetsFourPointsThatStayPut) {
    PhysicsSettings settings;
    btTransform box;
    box.setIdentity();
    box.setOrigin(btVector3(0, 1.75f, 0));
    auto contacts = [&](float x) {
        MedalCylinder m{btVector3(x, 2.0075f - 0.0003f, 0), btVector3(0, 1, 0), btVector3(1, 0, 0), 0.045f, 0.0075f};
        MedalContactSet out;
        CollideMedalBox(m, box, btVector3(1, 0.25f, 1), 0.005f, settings, out);
        return out;
    };
    MedalContactSet a = contacts(0), b = contacts(0.0001f);
    ASSERT_EQ(a.count, 4);
    ASSERT_EQ(b.count, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a.points[i].distance, -0.0003f, 1e-5f);
        EXPECT_NEAR(a.points[i].normalOnOther.y(), 1.0f, 1e-5f);
        EXPECT_LT((a.points[i].pointOnOther - b.points[i].pointOnOther).length(), 0.0002f) << "point " << i;
    }
}

// A medal tipping over the table's front edge, its centre 2.5 cm past the edge and its face 0.1 mm
// clear of it where it crosses the edge's middle, leaning a little sideways as medals do. The table is a box far larger than a medal:
// tilted sideways, the far ends of its edge stand above the medal's face, and the contact must
// still be found at the edge, not under the part of the medal that hangs in the air.
TEST(MedalContactGeometry, AMedalOverTheEdgeOfABoxTouchesOnlyTheEdge) {
    PhysicsSettings settings;
    btTransform box;
    box.setIdentity();
    box.setOrigin(btVector3(0, 1.75f, 0));
    const btVector3 edge(0, 2.0f, -1.0f);
    for (float sideways : {0.0f, 0.5f, -0.5f, 2.0f}) {
        SCOPED_TRACE(sideways);
        const float pitch = 10.0f * SIMD_RADS_PER_DEG;
        btMatrix3x3 lean(btQuaternion(btVector3(0, 0, 1), sideways * SIMD_RADS_PER_DEG));
        btVector3 axis = lean * btVector3(0, std::cos(pitch), -std::sin(pitch));
        btVector3 forward = lean * btVector3(0, -std::sin(pitch), -std::cos(pitch));
        MedalCylinder m{edge + axis * (TableFixture::kHalfThickness + 0.0001f) + forward * 0.025f, axis,
                        lean * btVector3(1, 0, 0), TableFixture::kRadius, TableFixture::kHalfThickness};
        MedalContactSet out;
        CollideMedalBox(m, box, btVector3(1, 0.25f, 1), 0.005f, settings, out);
        ASSERT_GT(out.count, 0);
        for (int i = 0; i < out.count; ++i) {
            const MedalContactPoint& p = out.points[i];
            EXPECT_GE(p.pointOnOther.z(), -1.0f - 1e-4f) << "point " << i << " is off the box";
            EXPECT_LE(p.pointOnOther.y(), 2.0f + 1e-4f) << "point " << i << " is above the box";
            const btVector3 face = m.center - axis * TableFixture::kHalfThickness;
            EXPECT_NEAR(p.distance, (face - p.pointOnOther).dot(axis), 1e-5f) << "point " << i;
        }
    }
}

}  // namespace
}  // namespace medal
