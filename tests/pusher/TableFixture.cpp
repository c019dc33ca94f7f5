#include "TableFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/SceneRegistry.h"
#include "core/SceneType.h"
#include "app/ResidentObject.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/ArrangeObject.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"
#include "pusher/ShotMedal.h"

namespace medal::testing {

namespace {
constexpr std::uint64_t kSeed = 20260301;
}

SaveFolder::SaveFolder() {
    std::random_device device;
    path_ = std::filesystem::path(::testing::TempDir()) / ("medal-pusher-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

SaveFolder::~SaveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void SaveFolder::Write(std::string_view name, std::string_view text) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string SaveFolder::Read(std::string_view name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TableFixture::TableFixture(const std::filesystem::path& saveFolder, bool laidOut) {
    Random::Seed(kSeed);
    // The shot count towards the next silver-jackpot rise lives as long as the process, as the
    // game wants; a table booted here starts from zero like a freshly started game.
    ShotMedal::shotCount = 0;
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
    CreateResidentObject(saveFolder);
    engine_.scenes().LoadScene(static_cast<int>(SceneType::Pusher));
    engine_.scenes().ApplyPendingLoad();
    if (laidOut) {
        EXPECT_TRUE(StepUntil([] { return ArrangeObject::arrangeCompleted; }));
    }
}

TableFixture::~TableFixture() = default;

void TableFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

bool TableFixture::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0.0f; t < maxSeconds; t += kFrame) {
        if (done()) return true;
        engine_.RunFrame(kFrame);
    }
    return done();
}

void TableFixture::StepPhysics(int steps) {
    const long long until = engine_.physicsSteps() + steps;
    while (engine_.physicsSteps() < until) engine_.RunFrame(kFrame);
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
    main().ledger = TableLedger{};
}

}  // namespace medal::testing
