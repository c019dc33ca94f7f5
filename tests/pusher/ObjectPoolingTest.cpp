/*
 * Watches the medal pool's size as medals are taken, hidden and frozen. Saved fields of 450 medals
 * are written before the table is built, because the table loads them while it starts, and the
 * pool is fetched only after that. Medals go back to the pool by being deactivated, so the list's
 * size and the active count are checked separately.
 */
#include <gtest/gtest.h>

#include "FieldFiles.h"
#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/ObjectPooling.h"

namespace medal {
namespace {

using testing::FieldFile;
using testing::Layers;
using testing::SaveFolder;
using testing::TableFixture;

TEST(Pool, SnapshotOfFourHundredFiftyMedalsGrowsThePoolAndHidingTrimsIt) {
    SaveFolder folder;
    folder.Write(FieldData::FILE_NAME, FieldFile(Layers(5)));
    TableFixture table(folder.path());
    ObjectPooling& pool = *ObjectPooling::I();
    EXPECT_EQ(pool.medalObjList.size(), 450u);
    EXPECT_EQ(pool.ActiveMedalCount(), 450);

    // Hidden with 450 in use: nothing to trim.
    pool.HideMedal();
    EXPECT_EQ(pool.medalObjList.size(), 450u);
    EXPECT_EQ(pool.ActiveMedalCount(), 0);

    for (int i = 0; i < 250; ++i) pool.CreateMedal({0.0f, 5.0f + i, 0.0f}, kIdentityRotation);
    // This time 250 were in use, so the pool is cut from 450 to 300.
    pool.HideMedal();
    EXPECT_EQ(pool.medalObjList.size(), 300u);
    table.StepFrames(1);  // the dropped medals are freed at the end of the frame
}

TEST(Pool, FreezingWithFewInUseDropsOnlySpareMedals) {
    SaveFolder folder;
    folder.Write(FieldData::FILE_NAME, FieldFile(Layers(5)));
    TableFixture table(folder.path());
    ObjectPooling& pool = *ObjectPooling::I();
    std::vector<Rigidbody*> medals = table.ActiveMedals();
    // Leaves 250 in use and 200 spare. Freezing drops 150 of the spares, which the medals list may
    // still point to, so the checks below ask for the active ones again.
    for (std::size_t i = 0; i < 200; ++i) medals[i]->gameObject().SetActive(false);
    pool.FreezeMedal();
    EXPECT_EQ(pool.medalObjList.size(), 300u);
    EXPECT_EQ(pool.ActiveMedalCount(), 250);
    for (Rigidbody* medal : table.ActiveMedals()) EXPECT_TRUE(medal->isKinematic());
    pool.ResumMedal();
    for (Rigidbody* medal : table.ActiveMedals()) EXPECT_FALSE(medal->isKinematic());
}

TEST(Pool, TakingAndReturningMedalsMakesNothingNew) {
    SaveFolder folder;
    TableFixture table(folder.path());
    ObjectPooling& pool = *ObjectPooling::I();
    const std::size_t made = pool.medalObjList.size();
    for (int round = 0; round < 3; ++round) {
        std::vector<Rigidbody*> taken;
        // All 200 are held at once before any goes back, so each round needs 200 different medals.
        // No frame runs in between, so sharing one position does no harm.
        for (int i = 0; i < 200; ++i) taken.push_back(&pool.CreateMedal({0.0f, 6.0f, 0.0f}, kIdentityRotation));
        for (Rigidbody* medal : taken) medal->gameObject().SetActive(false);
    }
    EXPECT_EQ(pool.medalObjList.size(), made);
}

}  // namespace
}  // namespace medal
