/*
 * Plays a simulated table to a jackpot along a given way in, then checks the win, its counters and
 * the pour. A case first opens the chance that holds the jackpot, through a clun pocket, a premium
 * hole or a ticket, then sends the ball into the winning pocket by calling BallIn directly.
 * Between those steps the helpers step the table until its flags show the ball in play. They share
 * the fixture's one table and its PusherData. The super jackpot takes both stages in a single
 * helper, the other jackpots in two.
 */
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "core/records/JPType.h"
#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "pusher/ClunChance.h"
#include "pusher/ClunTrigger.h"
#include "pusher/DirectJPChance.h"
#include "pusher/PMCGauge.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/premium/PMCMain.h"
#include "pusher/premium/PMCTrigger.h"
#include "pusher/premium/PMJPCMain.h"
#include "pusher/premium/PMJPCTrigger.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/premium/SJPCTrigger.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

// How the table gets into the lottery that holds the jackpot.
enum class Path { ClunPocket, Ticket, PremiumHole };

struct PathCase {
    JPType jackpot;
    Path path;
};

// Uses the enum values as array indexes, so both tables must keep the order of their enums and
// gain a string with a new enumerator. Path::PremiumHole is 2, so a case on that path ends in
// FromThePremiumChance.
std::string CaseName(const ::testing::TestParamInfo<PathCase>& info) {
    static constexpr const char* kTypes[] = {"Gold", "Silver", "Super", "Premium", "Bingo", "Orvel"};
    static constexpr const char* kPaths[] = {"FromTheClun", "FromATicket", "FromThePremiumChance"};
    return std::string(kTypes[static_cast<int>(info.param.jackpot)]) + kPaths[static_cast<int>(info.param.path)];
}

// A played table led to each jackpot along one of its ways in, the pockets scripted as the
// physics would report them: the jackpot is won, counted by where its chance came from, and the
// jackpot hopper pours it.
class JackpotPath : public ::testing::TestWithParam<PathCase> {
protected:
    SaveFolder folder;
    // Members are built in this order and destroyed in reverse: the folder has to exist before the
    // table takes its path, and the references below need the finished table.
    TableFixture table{folder.path()};
    JPCMain& jpc = table.Get<JPCMain>();
    PMJPCMain& pmjpc = table.Get<PMJPCMain>();
    SJPCMain& sjpc = table.Get<SJPCMain>();

    // The double-rise time is static, so a value left by an earlier test in the same process would
    // otherwise carry over into this table.
    void SetUp() override { PMCGauge::doubleUpTime = 0.0f; }

    PusherData& pusher() { return table.pusherData(); }
    GameObject& JpcBall() { return jpc.ballBody->gameObject(); }
    bool TableFree() { return !table.main().eventFlag && !table.main().lotteryFlag; }

    // A clun chance whose ball falls into the pocket of `odds`.
    void ClunInto(ClunTrigger::ClunOdds odds) {
        ClunChance& clun = table.Get<ClunChance>();
        pusher().clunStep = 3;
        ASSERT_TRUE(table.StepUntil([&] { return clun.ballBody->gameObject().activeSelf(); }, 15.0f));
        for (ClunTrigger* pocket : clun.clunTriggers) {
            if (pocket->odds == odds) {
                pocket->BallIn(clun.ballBody->gameObject());
                return;
            }
        }
        // FAIL and ASSERT leave just this helper, not the test, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        FAIL() << "the clun has no such pocket";
    }
    // A premium chance whose ball falls into the hole of `odds`.
    void PremiumInto(PMCMain::Odds odds) {
        PMCMain& pmc = table.Get<PMCMain>();
        pusher().slotStockList.clear();
        pusher().pmcGauge = PMCGauge::GAUGE_MAX;
        ASSERT_TRUE(table.StepUntil([&] { return pmc.ballBody->gameObject().activeSelf(); }, 15.0f));
        for (PMCTrigger* hole : pmc.pmcTriggers) {
            if (hole->odds == odds) {
                hole->BallIn(pmc.ballBody->gameObject());
                return;
            }
        }
        FAIL() << "the premium plates have no such hole";
    }
    void IntoJackpotChance(Path path) {
        pusher().medalPayout = 0;
        if (path == Path::Ticket) {
            table.Get<DirectJPChance>().AddJackpotChance(DirectJPChance::JPC_Type::JPC);
        } else {
            ASSERT_NO_FATAL_FAILURE(ClunInto(ClunTrigger::ClunOdds::_JPC));
        }
        ASSERT_TRUE(table.StepUntil([&] { return jpc.acceptsBall(); }, 30.0f)) << "no jackpot chance";
    }
    // The third SJPC step of the clun, the premium chance's SJPC hole, or a ticket; then a
    // multiplier pocket hands the ball to the inner ring's super jackpot pocket.
    void WinTheSuperJackpot(Path path) {
        pusher().medalPayout = 0;
        switch (path) {
            case Path::ClunPocket:
                pusher().sjpStep = 2;
                ASSERT_NO_FATAL_FAILURE(ClunInto(ClunTrigger::ClunOdds::_SJPC));
                break;
            case Path::PremiumHole: ASSERT_NO_FATAL_FAILURE(PremiumInto(PMCMain::Odds::SJPC)); break;
            case Path::Ticket: table.Get<DirectJPChance>().AddJackpotChance(DirectJPChance::JPC_Type::SJPC); break;
        }
        ASSERT_TRUE(table.StepUntil([&] { return sjpc.lotteryFlag && sjpc.ballBody->gameObject().activeSelf(); }, 40.0f))
            << "no super jackpot chance";
        GameObject& ball = sjpc.ballBody->gameObject();
        // The loop ends with break, not return: after the X2 pocket the same ball still has to be
        // scripted into the inner ring.
        for (SJPCTrigger* p : sjpc.sjpcTriggers_outSide) {
            if (p->odds == SJPCOdds::X2) {
                p->BallIn(ball);
                break;
            }
        }
        table.StepSeconds(1.5f);  // the kick sends the ball on to the inner ring
        for (SJPCTrigger* p : sjpc.sjpcTriggers_inSide) {
            if (p->odds == SJPCOdds::SJP) {
                p->BallIn(ball);
                return;
            }
        }
        FAIL() << "the inner ring has no super jackpot pocket";
    }
    // Returns a reference, so it cannot use FAIL, which needs a void function. ADD_FAILURE marks
    // the test as failed, and the first pocket is handed back so that the caller still has an
    // object to work on.
    JPCTrigger& RingPocket(JPCOdds odds) {
        for (JPCTrigger* p : jpc.jpcTriggers) {
            if (p->odds == odds) return *p;
        }
        ADD_FAILURE() << "the ring has no such pocket";
        return *jpc.jpcTriggers[0];
    }
    // The premium chance's ball into its premium jackpot hole, or a premium jackpot ticket.
    void IntoPremiumJackpotChance(Path path) {
        pusher().medalPayout = 0;
        pusher().slotStockList.clear();
        if (path == Path::Ticket) {
            table.Get<DirectJPChance>().AddJackpotChance(DirectJPChance::JPC_Type::PMJPC);
        } else {
            ASSERT_NO_FATAL_FAILURE(PremiumInto(PMCMain::Odds::PMJPC));
        }
        ASSERT_TRUE(table.StepUntil([&] { return pmjpc.lotteryFlag && pmjpc.ballBody->gameObject().activeSelf(); }, 30.0f))
            << "no premium jackpot chance";
    }
    // Three jackpot pockets climb the ladder; the shots are then used up on the smallest pocket.
    void ClimbThePremiumLadder() {
        pmjpc.ballBody->SetKinematic(true);  // only the scripted pockets are hit
        GameObject& ball = pmjpc.ballBody->gameObject();
        // Plays one lap. A hit closes the pockets until the ball has passed the return zone, so
        // without the OnTriggerEnter call the second hit would count nothing. The first pocket
        // with these odds then takes the ball.
        const auto hit = [&](PMJPCMain::Odds odds) {
            pmjpc.OnTriggerEnter(*ball.GetComponent<SphereCollider>());  // round through the return
            for (PMJPCTrigger* p : pmjpc.pmjpcTriggers) {
                if (p->odds == odds) {
                    p->BallIn(ball);
                    break;
                }
            }
            table.StepSeconds(0.5f);
        };
        // Jackpot pockets use no shot, so these three leave ballCount as it was. The loop after
        // them reads ballCount because the number of shots depends on the day: five normally,
        // seven on a Saturday.
        for (int k = 0; k < 3; ++k) hit(PMJPCMain::Odds::JP);
        while (!pmjpc.endFlag && pmjpc.ballCount > 0) hit(PMJPCMain::Odds::_10);
    }
    // Up the Orvel levels through Next pockets to the first level whose ring has the jackpot.
    void ClimbToTheOrvelJackpot() {
        RingPocket(JPCOdds::Orvel).BallIn(JpcBall());
        for (int level = 0; level < 3; ++level) {
            ASSERT_TRUE(table.StepUntil([&] { return jpc.acceptsBall(); }, 15.0f)) << "level " << level;
            // Keeps the first Next pocket found but goes on looking, since a jackpot pocket later
            // in the list must win over it.
            JPCTrigger* next = nullptr;
            for (JPCTrigger* p : jpc.jpcTriggers) {
                const OrvelOdds odds = p->orvelOdds[static_cast<std::size_t>(level)];
                if (odds == OrvelOdds::JP) {
                    p->BallIn(JpcBall());
                    return;
                }
                if (odds == OrvelOdds::Next && !next) next = p;
            }
            ASSERT_NE(next, nullptr) << "level " << level << " has neither the jackpot nor Next";
            next->BallIn(JpcBall());
        }
        FAIL() << "no Orvel level holds the jackpot";
    }
    // Three lines at once: row 2, column 2 and a diagonal all wait for square 5.
    void CompleteThreeBingoLines() {
        // Square 5 is left out, so the single ball below finishes the three lines together. The
        // squares are set before the Bingo pocket is hit, so the bingo opens with them marked.
        for (const int square : {4, 6, 7, 8, 1, 9, 12, 17, 0, 14, 19}) pusher().squaresFlag[static_cast<std::size_t>(square)] = true;
        RingPocket(JPCOdds::Bingo).BallIn(JpcBall());
        ASSERT_TRUE(table.StepUntil([&] { return jpc.acceptsBall(); }, 15.0f));
        // The pocket is chosen by its position in the list, not by its odds: index 5 stands for
        // square 5.
        jpc.jpcTriggers[5]->BallIn(JpcBall());
    }
};

TEST_P(JackpotPath, TheJackpotIsWonCountedByItsWayInAndPoured) {
    const PathCase& c = GetParam();
    // First stage: open the chance. Super is missing here because WinTheSuperJackpot opens its own
    // chance in the second stage, and a ring chance opened first would only get in its way.
    if (c.jackpot == JPType::Premium) {
        ASSERT_NO_FATAL_FAILURE(IntoPremiumJackpotChance(c.path));
    } else if (c.jackpot != JPType::Super) {
        ASSERT_NO_FATAL_FAILURE(IntoJackpotChance(c.path));
    }
    switch (c.jackpot) {
        case JPType::Gold: RingPocket(JPCOdds::GoldJP).BallIn(JpcBall()); break;
        case JPType::Silver: RingPocket(JPCOdds::SilverJP).BallIn(JpcBall()); break;
        case JPType::Bingo: ASSERT_NO_FATAL_FAILURE(CompleteThreeBingoLines()); break;
        case JPType::Orvel: ASSERT_NO_FATAL_FAILURE(ClimbToTheOrvelJackpot()); break;
        case JPType::Premium: ClimbThePremiumLadder(); break;
        case JPType::Super: ASSERT_NO_FATAL_FAILURE(WinTheSuperJackpot(c.path)); break;
        default: FAIL() << "no path scripted for this jackpot";
    }
    table.StepFrames(1);
    const TableTally& tally = table.main().tally;
    const std::size_t type = static_cast<std::size_t>(c.jackpot);
    EXPECT_TRUE(pusher().jpFlag);
    EXPECT_EQ(pusher().getJPType, c.jackpot);
    EXPECT_EQ(tally.jackpotsWon[type], 1);
    const bool super = c.jackpot == JPType::Super;
    switch (c.path) {
        case Path::ClunPocket: EXPECT_EQ(super ? tally.sjpFromClun : tally.jpcFromClun, 1); break;
        case Path::Ticket: EXPECT_EQ(tally.directTickets, 1); break;
        case Path::PremiumHole:
            // For the premium jackpot the way in is the premium chance's PMJPC pocket, so its
            // count comes from the pocket list, indexed by the odds.
            EXPECT_EQ(super ? tally.sjpFromPremium : tally.pmcPockets[static_cast<std::size_t>(PMCMain::Odds::PMJPC)], 1);
            break;
    }
    // Copied, not referenced: this is the amount at the moment of the win, which the pour is
    // measured against below.
    const long long value = tally.jackpotValues[type];
    EXPECT_GT(value, 0);
    // The chance ends and the jackpot hopper starts pouring what was won.
    ASSERT_TRUE(table.StepUntil([&] { return tally.jpPoured > 0; }, 60.0f));
    // Medals poured and medals still owed must add up to the win at whatever moment the wait
    // stops. With a win of 500 and 3 poured, jpPayout has to be 497.
    EXPECT_EQ(tally.jpPoured + pusher().jpPayout, value);
}

INSTANTIATE_TEST_SUITE_P(JackpotChance, JackpotPath,
                         ::testing::Values(PathCase{JPType::Gold, Path::ClunPocket}, PathCase{JPType::Gold, Path::Ticket},
                                           PathCase{JPType::Silver, Path::ClunPocket},
                                           PathCase{JPType::Silver, Path::Ticket},
                                           PathCase{JPType::Bingo, Path::ClunPocket},
                                           PathCase{JPType::Bingo, Path::Ticket},
                                           PathCase{JPType::Orvel, Path::ClunPocket},
                                           PathCase{JPType::Orvel, Path::Ticket}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(SuperJackpotChance, JackpotPath,
                         ::testing::Values(PathCase{JPType::Super, Path::ClunPocket},
                                           PathCase{JPType::Super, Path::PremiumHole},
                                           PathCase{JPType::Super, Path::Ticket}),
                         CaseName);

// ClunPocket does not belong in this list: IntoPremiumJackpotChance would play it through the
// premium hole, and the counter check would then look at the clun.
INSTANTIATE_TEST_SUITE_P(PremiumJackpotChance, JackpotPath,
                         ::testing::Values(PathCase{JPType::Premium, Path::PremiumHole},
                                           PathCase{JPType::Premium, Path::Ticket}),
                         CaseName);

}  // namespace
}  // namespace medal
