#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "TableFixture.h"

namespace medal {
namespace {

using testing::TableFixture;

constexpr float kMaxOverlap = 0.0015f;  // a tenth of a medal's thickness
constexpr float kShelfTop = 2.06f;
// Front face of a back wall that stands on the shelf top; the shelf slides on under it.
constexpr float kWallZ = 0.15f;
constexpr float kOnShelfY = kShelfTop + TableFixture::kHalfThickness;

// A medal lying on a kinematic shelf that strokes as the pusher's does, in front of a back wall.
class CarriedMedal : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_unique<TableFixture>([&](Scene& s, TableFixture& t) {
            GameObject& o = TableFixture::AddBox(s, "Shelf", {0, 2.03f, 0}, {0.6f, 0.06f, 0.5f});
            shelf = &o.AddComponent<Rigidbody>();
            shelf->SetKinematic(true);
            TableFixture::AddBox(s, "BackWall", {0, kShelfTop + 0.101f, kWallZ + 0.05f}, {0.6f, 0.2f, 0.1f});
            medal = &t.AddMedal(s, {0, kOnShelfY, 0});
        });
        table->Seconds(1.0f);
        start = shelf->position();
    }

    // One step of a stroke forward and back, 0.13 long at 2 rad/s, starting at rest.
    void Stroke() {
        ++frame;
        float z = -0.065f * (1.0f - std::cos(2.0f * TableFixture::kStep * static_cast<float>(frame)));
        shelf->MoveKinematic(start + Vec3(0, 0, z));
        table->Steps(1);
    }
    // Strokes until the medal has been carried asleep through a whole step in which it moved.
    bool StrokeUntilCarried(int maxSteps) {
        for (int i = 0; i < maxSteps; ++i) {
            bool asleep = medal->IsSleeping();
            Vec3 before = medal->position();
            Stroke();
            if (asleep && medal->IsSleeping() && glm::length(medal->position() - before) > 0.001f) return true;
        }
        return false;
    }
    Vec3 OffsetOnShelf() const { return medal->position() - shelf->position(); }

    std::unique_ptr<TableFixture> table;
    Rigidbody* shelf = nullptr;
    Rigidbody* medal = nullptr;
    Vec3 start{};
    int frame = 0;
};

TEST_F(CarriedMedal, RidesAsleepWhereItLiesOnTheShelf) {
    ASSERT_TRUE(medal->IsSleeping());
    const Vec3 offset = OffsetOnShelf();
    ASSERT_TRUE(StrokeUntilCarried(60)) << "still on the shelf, it is carried";
    int asleep = 0;
    const int strokes = 2 * static_cast<int>(3.1416f / TableFixture::kStep);
    for (int i = 0; i < strokes; ++i) {
        Stroke();
        asleep += medal->IsSleeping();
        ASSERT_LE(TableFixture::BelowTop(*medal) - (kShelfTop - TableFixture::kTop), kMaxOverlap) << "step " << i;
    }
    EXPECT_GT(asleep, strokes * 9 / 10) << "a whole stroke turns slowly enough for friction to hold it";
    Vec3 slip = OffsetOnShelf() - offset;
    EXPECT_LT(glm::length(slip), 0.002f) << "slipped " << slip.x << " " << slip.y << " " << slip.z;
}

TEST_F(CarriedMedal, WakesAtTheBackWallAndStaysInFrontOfIt) {
    ASSERT_TRUE(StrokeUntilCarried(60));
    // The shelf goes back under the wall, 0.27 at 0.09 per s: the medal meets the wall half way.
    const Vec3 from = shelf->position();
    bool asleepAtWall = false;
    float deepest = 0;
    for (int i = 1; i <= 100; ++i) {
        shelf->MoveKinematic(from + Vec3(0, 0, 0.0027f * static_cast<float>(i)));
        table->Steps(1);
        float into = medal->position().z + TableFixture::kRadius - kWallZ;
        deepest = std::max(deepest, into);
        asleepAtWall = asleepAtWall || (into > -0.0005f && medal->IsSleeping());
    }
    EXPECT_FALSE(asleepAtWall) << "the wall holds it back, so it cannot ride";
    EXPECT_LE(deepest, kMaxOverlap) << "into the wall";
    EXPECT_NEAR(medal->position().z, kWallZ - TableFixture::kRadius, 0.002f) << "left behind at the wall";
    EXPECT_NEAR(medal->position().y, kOnShelfY, kMaxOverlap) << "still on the shelf top";
}

TEST_F(CarriedMedal, WakesWhenAMedalLandsOnItAndHoldsItUp) {
    ASSERT_TRUE(StrokeUntilCarried(60));
    const Vec3 at = medal->position();
    Rigidbody& landing = table->AddMedal({at.x + 0.01f, at.y + 0.08f, at.z}, AngleAxis(10, {1, 0, 0}), {0, -1.0f, 0});
    bool woken = false;
    float deepest = 0;
    for (int i = 0; i < 40; ++i) {
        Stroke();
        woken = woken || !medal->IsSleeping();
        deepest = std::max(deepest, TableFixture::Overlap(*medal, landing));
    }
    EXPECT_TRUE(woken) << "it takes up the weight of what lands on it";
    EXPECT_LE(deepest, 0.004f) << "while landing";
    // The shelf stops and both come to rest, the landed one on the other.
    table->Seconds(2.0f);
    EXPECT_TRUE(table->AllAsleep());
    EXPECT_LE(table->DeepestOverlap(), kMaxOverlap);
    EXPECT_GT(landing.position().y, medal->position().y + 2 * TableFixture::kHalfThickness - kMaxOverlap)
        << "it lies on the medal, not in it";
    EXPECT_NEAR(medal->position().y, kOnShelfY, kMaxOverlap) << "still on the shelf top";
}

TEST_F(CarriedMedal, MadeKinematicWhileCarriedItStaysWhereItIsAndFallsAgainWhenMadeDynamic) {
    ASSERT_TRUE(StrokeUntilCarried(60));
    medal->SetKinematic(true);
    const Vec3 held = medal->position();
    for (int i = 0; i < 10; ++i) Stroke();
    EXPECT_LT(glm::length(medal->position() - held), 1e-6f) << "the shelf no longer carries it";
    EXPECT_GT(glm::length(shelf->position() - start), 0.001f) << "while the shelf moved on";
    medal->SetKinematic(false);
    for (int i = 0; i < 40; ++i) Stroke();
    EXPECT_LE(TableFixture::BelowTop(*medal) - (kShelfTop - TableFixture::kTop), kMaxOverlap);
    EXPECT_NEAR(medal->position().y, kOnShelfY, kMaxOverlap) << "dynamic again, it lies on the shelf top";
}

}  // namespace
}  // namespace medal
