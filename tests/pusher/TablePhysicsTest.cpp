#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include <LinearMath/btTransform.h>

#include "TableFixture.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/physics/MedalContact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/AutoEntry.h"
#include "pusher/Pusher.h"
#include "pusher/PusherAutoplayer.h"
#include "pusher/PusherLayout.h"
#include "pusher/PusherMain.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

constexpr const PusherLayout& L = kPusherLayout;
constexpr const PieceLayout& P = kPieceLayout;
constexpr float kMaxOverlap = 0.0015f;  // a tenth of a medal's thickness

// The autoplayer's minute: auto entry, held shots at changing places, the hopper's stream.
class PlayedTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new SaveFolder;
        table = new TableFixture(folder->path());
        table->pusherData().medalPayout = 80;  // the hopper pours in as well
        // Only the pile is played here: no slot spin or chance adds to what the hopper owes.
        table->main().eventFlag = true;
        PusherAutoplayer player;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            player.Frame();
            table->StepFrames(1);
        }
        Input::SetPointer(false, Input::pointerPosition());
        player.Report(report);
    }
    static void TearDownTestSuite() {
        delete table;
        delete folder;
    }

    static SaveFolder* folder;
    static TableFixture* table;
    static nlohmann::json report;
};
SaveFolder* PlayedTable::folder = nullptr;
TableFixture* PlayedTable::table = nullptr;
nlohmann::json PlayedTable::report;

TEST_F(PlayedTable, EveryMedalIsOnTheTableOrLeftThroughOneWayOut) {
    EXPECT_GT(report["medals_shot"].get<int>(), 100) << report.dump();
    EXPECT_EQ(report["medals_paid"].get<int>(), 80);
    EXPECT_GT(report["medals_won"].get<int>(), 0);
    EXPECT_EQ(report["medals_stray"].get<int>(), 0);
    EXPECT_EQ(report["medals_unaccounted"].get<int>(), 0) << report.dump();
    EXPECT_EQ(report["wallet_unaccounted"].get<int>(), 0) << report.dump();
}

// Lowest point of a medal below its centre, from its tilt.
float Reach(const Quat& rotation) {
    // The medal's own upright axis in world space. Its y is the cosine of the tilt: 1 or -1 when
    // the medal lies flat, 0 when it stands on its rim.
    const Vec3 axis = rotation * Vec3(0.0f, 1.0f, 0.0f);
    // Rounding can push y * y slightly above 1, and the root of a negative number would make every
    // later comparison false.
    const float sine = std::sqrt(std::max(0.0f, 1.0f - axis.y * axis.y));
    // Flat, the reach is half the thickness; on the rim, it is the full radius. The absolute value
    // makes it the same whichever face is up.
    return P.medalThickness * 0.5f * std::fabs(axis.y) + P.medalRadius * sine;
}

TEST_F(PlayedTable, NothingHasPassedThroughTheTableTheShelfOrTheWalls) {
    const Pusher& shelf = table->Get<Pusher>();
    // The transform is at the middle of the shelf and the front faces smaller z, so half the depth
    // is taken off.
    const float shelfFront = shelf.transform().position().z - L.shelfDepth * 0.5f;
    for (Rigidbody* medal : table->ActiveMedals()) {
        const Vec3 p = medal->transform().position();
        SCOPED_TRACE(::testing::Message() << "medal at " << p.x << ", " << p.y << ", " << p.z);
        // A medal landing tilted digs its rim in for a step; one at rest may not.
        const bool resting = glm::length(medal->velocity()) < 0.05f;
        // For a medal on the move only the centre is checked, which still catches one that has
        // sunk right through.
        const float low = p.y - (resting ? Reach(medal->transform().rotation()) : 0.0f);
        // A medal within a radius of the front edge may be tipping over it with its centre below
        // the table top, so it is left out. The shelf check below leaves the same margin at the
        // shelf's front.
        const bool overTable = std::fabs(p.x) < L.halfWidth && p.z > L.frontZ + P.medalRadius;
        if (overTable) {
            EXPECT_GT(low, L.tableTop - kMaxOverlap);
        }
        if (overTable && p.z > shelfFront + P.medalRadius) {
            EXPECT_GT(low, L.tableTop + L.shelfHeight - kMaxOverlap);
        }
        // Beyond the side walls only where the sides are open.
        if (p.z > L.sideWallFrontZ + P.medalRadius) {
            EXPECT_LT(std::fabs(p.x), L.halfWidth + P.medalRadius);
        }
        EXPECT_LT(p.z, L.backWallZ + P.medalRadius + 0.01f);
    }
}

// How a played pile lies once everything stops: the mean drift of its medals over 5 s, the share
// of them that moved less than a millimetre, and the deepest overlap of two of them.
struct RestFigures {
    double meanDrift = 0.0;
    double stillShare = 0.0;
    float deepest = 0.0f;
};

RestFigures LetRest(TableFixture& table) {
    AutoEntry::I()->autoEntryFlag = false;
    table.Get<Pusher>().moveFlag = false;
    table.StepSeconds(3.0f);
    std::vector<Rigidbody*> medals = table.ActiveMedals();
    std::vector<Vec3> before;
    for (Rigidbody* m : medals) before.push_back(m->transform().position());
    table.StepSeconds(5.0f);
    RestFigures f;
    int still = 0;
    for (std::size_t i = 0; i < medals.size(); ++i) {
        const float drift = glm::length(medals[i]->transform().position() - before[i]);
        f.meanDrift += drift;
        still += drift < 0.001f;
    }
    f.meanDrift /= static_cast<double>(medals.size());
    f.stillShare = static_cast<double>(still) / static_cast<double>(medals.size());

    const PhysicsSettings& settings = table.scene().physics().settings();
    auto shape = [](Rigidbody* m) {
        const Vec3 p = m->transform().position();
        const Quat q = m->transform().rotation();
        return MedalCylinder::FromTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)),
                                            P.medalRadius, P.medalThickness * 0.5f);
    };
    for (std::size_t i = 0; i < medals.size(); ++i) {
        for (std::size_t j = i + 1; j < medals.size(); ++j) {
            const Vec3 pi = medals[i]->transform().position(), pj = medals[j]->transform().position();
            if (glm::length(pi - pj) > 2.0f * P.medalRadius + 0.01f) continue;
            MedalContactSet contacts;
            CollideMedalMedal(shape(medals[i]), shape(medals[j]), 0.001f, settings, contacts);
            for (int k = 0; k < contacts.count; ++k) f.deepest = std::max(f.deepest, -contacts.points[k].distance);
        }
    }
    return f;
}

// The pile is chaotic: whether one played pile has a stack fall over once the shelf stops, or a
// medal wedged against a wall's corner that keeps rocking, turns on the last rounding of its fall,
// and of 24 piles that differed only in the solver's order a third had one or the other. So the
// stillness is judged over piles of three lengths of play, each its own pile, as the table bench
// judges it over its seeds; no pile may sink two medals into each other.
TEST(PlayedTables, MedalsAtRestLieStillAndDoNotSinkIntoEachOther) {
    constexpr float kPlayedSeconds[] = {60.0f, 50.0f, 70.0f};
    double drift = 0.0, still = 0.0;
    for (float seconds : kPlayedSeconds) {
        SCOPED_TRACE(::testing::Message() << seconds << " s of play");
        SaveFolder folder;
        TableFixture table(folder.path());
        table.pusherData().medalPayout = 80;
        table.main().eventFlag = true;  // only the pile is played: no slot spin or chance pays into it
        PusherAutoplayer player;
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            player.Frame();
            table.StepFrames(1);
        }
        Input::SetPointer(false, Input::pointerPosition());
        const RestFigures f = LetRest(table);
        EXPECT_LT(f.deepest, kMaxOverlap) << "deepest overlap of two resting medals, m";
        drift += f.meanDrift / std::size(kPlayedSeconds);
        still += f.stillShare / std::size(kPlayedSeconds);
    }
    EXPECT_LT(drift, 0.0005) << "mean drift in 5 s, m";
    EXPECT_GE(still, 0.95) << "share of the medals that moved less than 1 mm in 5 s";
}

}  // namespace
}  // namespace medal
