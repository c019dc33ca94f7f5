/*
 * Checks how medals and balls on the table go into the save and come back from it. The tests
 * either write a record into the save folder before the boot or fill the lists of fieldData before
 * the restore has run, then step until ArrangeObject::arrangeCompleted and look at the active
 * objects of the pool. Booting with laidOut set to false leaves the restore still to come, which
 * the tests that edit the record in memory or save early depend on. Sending a loss of focus makes
 * the game write its files.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "FieldFiles.h"
#include "TableFixture.h"
#include "core/records/RecordJson.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "pusher/ArrangeObject.h"
#include "pusher/BallRotate.h"
#include "pusher/ObjectPooling.h"
#include "pusher/Pusher.h"
#include "pusher/PusherMain.h"

namespace medal {
namespace {

using testing::FieldFile;
using testing::Layers;
using testing::Piece;
using testing::SaveFolder;
using testing::TableFixture;

TEST(Snapshot, FirstStartLaysTheFreshGridAndOnlyThenStartsTheShelf) {
    SaveFolder folder;
    TableFixture table(folder.path(), false);
    Pusher& shelf = table.Get<Pusher>();
    table.StepFrames(1);
    // A shelf that moved before the medals were laid would push into a half-built grid.
    EXPECT_FALSE(shelf.moveFlag);
    EXPECT_TRUE(table.StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    EXPECT_TRUE(shelf.moveFlag);
    const std::vector<Rigidbody*> medals = table.ActiveMedals();
    ASSERT_EQ(medals.size(), 56u);
    // Seven rows of eight, in pool order: k = 0 lies at x -0.35, z -0.35, and k = 55 at x 0.35, z
    // 0.25.
    for (int k = 0; k < 56; ++k) {
        const Vec3 p = medals[static_cast<std::size_t>(k)]->transform().position();
        EXPECT_FLOAT_EQ(p.x, (k % 8) * 0.1f - 0.35f);
        EXPECT_FLOAT_EQ(p.y, 2.02f);
        EXPECT_FLOAT_EQ(p.z, (k / 8) * 0.1f - 0.35f);
    }
    // The grid is laid without going through the record, which stays empty until the game saves.
    EXPECT_TRUE(table.save().fieldData.m_pos.empty());
}

// A saved medal height and whether a medal at that height comes back.
struct BandCase {
    float y;
    bool restored;
};

class MedalBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(MedalBand, OnlyMedalsStrictlyInsideTheBandComeBack) {
    SaveFolder folder;
    // The second medal lies well inside the band and comes back in every case, so a count of 2 or
    // 1 tells what happened to the first.
    folder.Write(FieldData::FILE_NAME, FieldFile({{{0.0f, GetParam().y, -0.2f}}, {{0.2f, 2.0076f, -0.2f}}}));
    TableFixture table(folder.path());
    EXPECT_EQ(table.ActiveMedals().size(), GetParam().restored ? 2u : 1u);
}

// The limits 1.9 and 2.2 are themselves refused, while 1.95 and 2.19 just inside them are kept.
INSTANTIATE_TEST_SUITE_P(Heights, MedalBand,
                         ::testing::Values(BandCase{2.25f, false}, BandCase{1.95f, true}, BandCase{1.9f, false},
                                           BandCase{2.2f, false}, BandCase{2.19f, true}));

// A saved ball height, the balls expected on the table, and how many the hopper should owe after
// the restore.
struct BallCase {
    float y;
    int onTable;
    int owedMore;
};

class BallBand : public ::testing::TestWithParam<BallCase> {};

TEST_P(BallBand, BallOnTheRailIsOwedAgainAndOneFarBelowIsGone) {
    SaveFolder folder;
    folder.Write(FieldData::FILE_NAME, FieldFile({{{0.0f, 2.0076f, -0.2f}}}, {{{0.1f, GetParam().y, -0.1f}}}));
    PusherData pusher;
    // Starting from nothing owed makes the payout after the boot equal to what the restore added.
    pusher.ballPayout = 0;
    pusher.loadFlag = true;
    folder.Write(PusherData::FILE_NAME, WriteRecord(pusher));
    TableFixture table(folder.path());
    EXPECT_EQ(table.main().ballCount, GetParam().onTable);
    EXPECT_EQ(ObjectPooling::I()->ActiveBallCount(), GetParam().onTable);
    EXPECT_EQ(table.pusherData().ballPayout, GetParam().owedMore);
    // In the cases without a ball on the table, every pool entry is inactive and the loop checks
    // nothing.
    for (Rigidbody* ball : ObjectPooling::I()->ballObjList) {
        if (!ball->gameObject().activeSelf()) continue;
        // Back on the table it takes its table shape at once, and stays in the physics world.
        const BallRotate& roll = *ball->gameObject().GetComponent<BallRotate>();
        EXPECT_TRUE(roll.tableShape->activeSelf());
        EXPECT_FALSE(roll.sphereCollider->enabled());
        table.StepSeconds(0.5f);
        // In half a second a ball without a working shape would fall through the table, so a
        // height still near the saved 2.04 shows that the swap of shapes left it something to rest
        // on.
        EXPECT_NEAR(ball->transform().position().y, 2.04f, 0.01f);
    }
}

// The two heights above the band give one ball owed and none on the table. At -60 the ball is
// neither restored nor owed, and 2.04 is an ordinary resting height.
INSTANTIATE_TEST_SUITE_P(Heights, BallBand,
                         ::testing::Values(BallCase{2.3f, 0, 1}, BallCase{2.25f, 0, 1}, BallCase{-60.0f, 0, 0},
                                           BallCase{2.04f, 1, 0}));

TEST(Snapshot, NonNumericComponentsReadAsZero) {
    SaveFolder folder;
    TableFixture table(folder.path(), false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    FieldData& field = table.save().fieldData;
    // Only the broken component turns to zero: the medal keeps x = 0.1 and gets z = 0. A NaN let
    // through to the physics would spread to whatever the medal touches.
    field.m_pos = {{0.1f, 2.0076f, nan}};
    field.m_rot = {{inf, 0.0f, 0.0f}};
    field.m_vel = {{nan, 0.0f, -inf}};
    field.m_rotVel = {{0.0f, nan, 0.0f}};
    ASSERT_TRUE(table.StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    const std::vector<Rigidbody*> medals = table.ActiveMedals();
    ASSERT_EQ(medals.size(), 1u);
    const Vec3 p = medals[0]->transform().position();
    EXPECT_FLOAT_EQ(p.x, 0.1f);
    EXPECT_FLOAT_EQ(p.z, 0.0f);
    EXPECT_EQ(medals[0]->velocity(), Vec3(0.0f));
    EXPECT_EQ(medals[0]->angularVelocity(), Vec3(0.0f));
}

TEST(Snapshot, DamagedListsOfDifferentLengthsRestoreOnlyWhatAllFourHold) {
    SaveFolder folder;
    TableFixture table(folder.path(), false);
    FieldData& field = table.save().fieldData;
    field.m_pos = {{0.0f, 2.0076f, -0.2f}, {0.2f, 2.0076f, -0.2f}, {0.3f, 2.0076f, 0.0f}};
    // Two rotations for three positions, so the third medal has no complete set and is dropped
    // instead of being given a made-up rotation.
    field.m_rot = {Vec3(0.0f), Vec3(0.0f)};
    field.m_vel = {Vec3(0.0f), Vec3(0.0f), Vec3(0.0f)};
    field.m_rotVel = {Vec3(0.0f), Vec3(0.0f), Vec3(0.0f)};
    ASSERT_TRUE(table.StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    EXPECT_EQ(table.ActiveMedals().size(), 2u);
}

TEST(Snapshot, SavingBeforeTheRestoreEndsKeepsTheRecordUnapplied) {
    SaveFolder folder;
    const std::string saved = FieldFile({{{0.0f, 2.0076f, -0.2f}}, {{0.2f, 2.0076f, -0.1f}}, {{-0.2f, 2.0076f, 0.0f}}});
    folder.Write(FieldData::FILE_NAME, saved);
    TableFixture table(folder.path(), false);
    table.StepFrames(1);
    ASSERT_FALSE(ArrangeObject::arrangeCompleted);
    // The restore has not ended, so the table does not yet hold the three medals. A save taken
    // from the table now would lose them, which is why the record has to be written back as it was
    // read.
    table.engine().SendApplicationFocus(false);
    FieldData written;
    ASSERT_TRUE(ReadRecord(written, folder.Read(FieldData::FILE_NAME)).ok());
    FieldData expected;
    ASSERT_TRUE(ReadRecord(expected, saved).ok());
    EXPECT_EQ(written, expected);

    ASSERT_TRUE(table.StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    // From here on the save is taken from the table itself, and the same three medals must be
    // found there.
    table.engine().SendApplicationFocus(false);
    ASSERT_TRUE(ReadRecord(written, folder.Read(FieldData::FILE_NAME)).ok());
    EXPECT_EQ(written.m_pos.size(), 3u);
}

TEST(Snapshot, SaveQuitAndStartPutsEveryMedalBackWhereItWas) {
    SaveFolder folder;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    float phase = 0.0f;
    {
        TableFixture first(folder.path());
        first.pusherData().medalPayout = 60;  // a stream of medals tumbling onto the table
        first.StepSeconds(3.0f);
        // What is still owed would be paid before the restore on the next start.
        first.pusherData().medalPayout = 0;
        first.engine().SendApplicationFocus(false);
        for (Rigidbody* medal : first.ActiveMedals()) {
            // Medals still in the air above the table are not kept.
            const float y = medal->transform().position().y;
            // The same strict limits as the restore uses. Without the filter, the list would hold
            // medals that the second table never gets.
            if (y <= ArrangeObject::MEDAL_BAND_LOW || y >= ArrangeObject::MEDAL_BAND_HIGH) continue;
            positions.push_back(medal->transform().position());
            rotations.push_back(medal->transform().rotation());
        }
        phase = first.pusherData().pusherPos;
    }
    TableFixture again(folder.path());
    const std::vector<Rigidbody*> medals = again.ActiveMedals();
    // The loop below pairs medals by index, which works only if both tables list the kept medals
    // in the same order and number.
    ASSERT_EQ(medals.size(), positions.size());
    EXPECT_EQ(again.pusherData().pusherPos, phase);
    for (std::size_t k = 0; k < medals.size(); ++k) {
        // Positions go through the file bit for bit; rotations through Euler angles in degrees.
        EXPECT_EQ(medals[k]->transform().position(), positions[k]) << k;
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // product is the cosine of half the angle between the two, so a bound of 1 - 1e-6 allows
        // about 0.16 degrees.
        const float dot = std::fabs(glm::dot(medals[k]->transform().rotation(), rotations[k]));
        EXPECT_GT(dot, 1.0f - 1e-6f) << k;
    }
}

TEST(Snapshot, MedalSavedInMidSlideCarriesOnTheSameWay) {
    SaveFolder folder;
    // One medal sliding across an empty table, nowhere near the shelf.
    folder.Write(FieldData::FILE_NAME, FieldFile({{{-0.2f, 2.0076f, 0.1f}, Vec3(0.0f), {0.5f, 0.0f, -0.9f}}}));
    Vec3 savedVelocity;
    Vec3 later;
    {
        TableFixture first(folder.path());
        first.StepPhysics(4);
        first.engine().SendApplicationFocus(false);
        savedVelocity = first.ActiveMedals().at(0)->velocity();
        // The medal starts at a speed of about 1.03, from 0.5 along x and 0.9 along z. It must
        // still be moving at the save, or carrying on the same way would prove nothing.
        ASSERT_GT(glm::length(savedVelocity), 0.3f);
        // The first table runs on after its save to give the reference: where the medal is eight
        // steps later.
        first.StepPhysics(8);
        later = first.ActiveMedals().at(0)->transform().position();
    }
    TableFixture again(folder.path());
    Rigidbody& medal = *again.ActiveMedals().at(0);
    EXPECT_EQ(medal.velocity(), savedVelocity);
    // Eight steps from the saved state, as in the first run, so both positions belong to the same
    // moment.
    again.StepPhysics(8);
    EXPECT_LT(glm::length(medal.transform().position() - later), 0.002f);
}

}  // namespace
}  // namespace medal
