/*
 * Moves the camera between the table and the chance screens and checks what stops, what goes on
 * and what comes back. CameraMove changes the shelf, the medals, the physics step and gravity at
 * once, while the main screen fades over the following frames, so its alpha is read only after
 * stepping time. Each test builds a table on its own save folder, declared first so that it
 * outlives the table.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasGroup.h"
#include "pusher/CameraController.h"
#include "pusher/Pusher.h"
#include "pusher/PusherMain.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;
using Type = CameraController::CameraPositionType;

TEST(Camera, LeavingTheTableFreezesItAndComingBackResumesIt) {
    SaveFolder folder;
    TableFixture table(folder.path());
    CameraController& camera = table.Get<CameraController>();
    Pusher& shelf = table.Get<Pusher>();
    table.StepSeconds(0.5f);

    camera.CameraMove(Type::ClunChance);
    EXPECT_EQ(camera.currentPosType, Type::ClunChance);
    EXPECT_FALSE(shelf.moveFlag);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
    // Away from the table gravity is two thirds of its usual strength: 9.81 * 2 / 3 = 6.54.
    EXPECT_FLOAT_EQ(table.scene().physics().gravity().y, -6.54f);
    for (Rigidbody* medal : table.ActiveMedals()) EXPECT_TRUE(medal->isKinematic());
    EXPECT_FALSE(camera.mainScreenGroup->interactable);

    // Away from the table the hopper holds what it owes and the shelf stands still.
    table.pusherData().medalPayout = 10;
    const float phase = table.pusherData().pusherPos;
    table.StepSeconds(2.0f);
    EXPECT_EQ(table.pusherData().medalPayout, 10);
    EXPECT_FLOAT_EQ(table.pusherData().pusherPos, phase);
    EXPECT_LT(camera.mainScreenGroup->alpha, 0.01f);

    camera.CameraMove(Type::Pusher);
    EXPECT_TRUE(shelf.moveFlag);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(table.scene().physics().gravity().y, -9.81f);
    for (Rigidbody* medal : table.ActiveMedals()) EXPECT_FALSE(medal->isKinematic());
    // Payment resumes at once: the timers kept counting.
    table.StepFrames(1);
    // One frame pays a full pair, 10 - 2 = 8. A timer that had stood still during the absence
    // could have made the hopper wait first.
    EXPECT_EQ(table.pusherData().medalPayout, 8);
    table.StepSeconds(1.0f);
    EXPECT_TRUE(camera.mainScreenGroup->interactable);
    EXPECT_GT(camera.mainScreenGroup->alpha, 0.99f);
}

TEST(Camera, ReturningWithAPendingJackpotKeepsTheScreenHidden) {
    SaveFolder folder;
    TableFixture table(folder.path());
    CameraController& camera = table.Get<CameraController>();
    camera.CameraMove(Type::JPChance);
    table.StepSeconds(1.5f);
    // Set before the move back, because the return must find it pending. The shelf runs again, yet
    // the screen stays dark and locked.
    table.pusherData().jpFlag = true;
    camera.CameraMove(Type::Pusher);
    table.StepSeconds(1.5f);
    EXPECT_TRUE(table.Get<Pusher>().moveFlag);
    EXPECT_FALSE(camera.mainScreenGroup->interactable);
    EXPECT_LT(camera.mainScreenGroup->alpha, 0.01f);
}

TEST(Camera, MovesWithinAChanceChangeNothingAtTheTable) {
    SaveFolder folder;
    TableFixture table(folder.path());
    CameraController& camera = table.Get<CameraController>();
    // Goes straight from the table to a position inside a chance: the position is recorded, but
    // shelf and physics step keep their table values.
    camera.CameraMove(Type::SJPChance_In);
    EXPECT_EQ(camera.currentPosType, Type::SJPChance_In);
    EXPECT_TRUE(table.Get<Pusher>().moveFlag);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.03f);
}

}  // namespace
}  // namespace medal
