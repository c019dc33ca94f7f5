#include "TableFixture.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/ArrangeObject.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"
#include "pusher/ShotMedal.h"

namespace medal::testing {

TableFixture::TableFixture(const std::filesystem::path& saveFolder, bool laidOut) : AppDriver(20260301, 10.0f) {
    // The shot count towards the next silver-jackpot rise lives as long as the process, as the
    // game wants; a table booted here starts from zero like a freshly started game.
    ShotMedal::shotCount = 0;
    Boot(saveFolder, SceneType::Pusher);
    if (laidOut) {
        EXPECT_TRUE(StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    }
}

void TableFixture::StepPhysics(int steps) {
    const long long until = engine().physicsSteps() + steps;
    while (engine().physicsSteps() < until) engine().RunFrame(kFrame);
}

std::vector<Rigidbody*> TableFixture::ActiveMedals() {
    std::vector<Rigidbody*> out;
    for (Rigidbody* medal : ObjectPooling::I()->medalObjList)
        if (medal->gameObject().activeSelf()) out.push_back(medal);
    return out;
}

Rigidbody& TableFixture::PlaceMedal(const Vec3& at) { return ObjectPooling::I()->CreateMedal(at, kIdentityRotation); }

void TableFixture::ClearTable() {
    for (Rigidbody* medal : ObjectPooling::I()->medalObjList) medal->gameObject().SetActive(false);
    // Reset after the medals are switched off, so nothing that counted them on the way remains.
    main().ledger = TableLedger{};
}

}  // namespace medal::testing
