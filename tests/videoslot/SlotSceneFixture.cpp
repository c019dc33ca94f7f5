#include "SlotSceneFixture.h"

#include "core/SceneType.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VS_RewardAd.h"

namespace medal::test {

SlotSceneFixture::SlotSceneFixture(DaylyEvent::Week today) : AppDriver(20270103, 60.0f), day(today) {
    VS_RewardAd::ResetRewardCount();
    FixWeekday(day);
}

SlotSceneFixture::~SlotSceneFixture() { VS_RewardAd::ResetRewardCount(); }

void SlotSceneFixture::WriteFile(std::string_view name, std::string_view text) const { folder_.Write(name, text); }

void SlotSceneFixture::Load() {
    Boot(folder_.path(), SceneType::VideoSlot, beforeScene);
    // The weekday is looked up on the title; a game started straight in the scene reads it now.
    DaylyEvent::I()->week = day;
    StepUntil([this] { return save().allLoadFlag && !main().gameFlag; }, 5.0f);
    StepFrames(30);
}

VS_Main& SlotSceneFixture::main() { return *engine().scenes().activeScene()->FindObjectOfType<VS_Main>(); }

}  // namespace medal::test
