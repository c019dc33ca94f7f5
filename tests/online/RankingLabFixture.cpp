/*
 * Boots the app for a test and drives it frame by frame. The constructor installs the cloud
 * service, seeds the random numbers, loads the lab scene and waits for the save data; after that a
 * test can step, press and upload. Waiting goes through StepUntil, which runs frames so that the
 * game can take in answers arriving on other threads. The cloud object is borrowed and has to
 * outlive the fixture.
 */
#include "online/RankingLabFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "app/RankingLabScene.h"
#include "app/SceneRegistry.h"
#include "core/SaveLoad.h"
#include "app/ResidentObject.h"
#include "online/CloudApp.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace medal::test {

RankingLabFixture::RankingLabFixture(const std::filesystem::path& saveFolder, CloudService& cloud) {
    // Installed before anything boots, so that code asking for the service during start-up gets
    // this one.
    CloudService::Use(&cloud);
    Random::Seed(27);
    for (SceneEntry& entry : AppScenes()) engine_.scenes().Register(std::move(entry.info));
    CreateResidentObject(saveFolder);
    engine_.scenes().LoadScene(RankingLabSceneEntry().info.index);
    engine_.scenes().ApplyPendingLoad();
    StepUntil([] { return SaveLoad::I() && SaveLoad::I()->allLoadFlag; });
    // Set after loading has finished, so that the loaded data cannot replace it.
    SaveLoad::I()->mydata.userName = "テスト";
}

RankingLabFixture::~RankingLabFixture() { CloudService::Use(nullptr); }

RankingLabGame& RankingLabFixture::game() {
    // Looked up again on each call, and valid only while the lab scene is the active one.
    return *engine_.scenes().activeScene()->FindObjectOfType<RankingLabGame>();
}

void RankingLabFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
}

bool RankingLabFixture::StepUntil(const std::function<bool()>& done, float wallSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
    // The condition is tested before the deadline and before the first frame, so one that already
    // holds returns true without stepping.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine_.RunFrame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

UiPressResult RankingLabFixture::Press(std::string_view path) {
    GameObject* object = UiTestDriver::Find(path);
    Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    // Has to be read before the press, since the control may be hidden or gone afterwards.
    const bool reachable = control && object->activeInHierarchy() && control->IsInteractable();
    const long long clicks = UiEventSystem::clickCount();
    UiPressResult result = UiTestDriver::Press(engine_, path);
    // A button that hides itself is forgotten by the event system as it goes; the click count
    // still shows that it was pressed.
    if (!result.clicked && reachable && UiEventSystem::clickCount() == clicks + 1) result = {true, {}};
    return result;
}

bool RankingLabFixture::Upload(const RankingScore& score) {
    RankingUploader& up = uploader();
    up.scoreSource = [score] { return score; };
    up.StartRoutine(up.StartUploadData());
    // Relies on uploadFlg being up once StartRoutine returns; otherwise the wait would end at once
    // and report success. After an error or a time-out the flag is still up, which gives false.
    StepUntil([&] { return !up.uploadFlg || up.errorMessageText->enabled(); });
    return !up.uploadFlg;
}

void StoreServiceAddress(const std::filesystem::path& saveFolder, const std::string& url) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Earlier content is replaced.
    std::ofstream(saveFolder / "settings.json") << nlohmann::json{{CloudApp::kServiceAddressSetting, url}}.dump();
}

}  // namespace medal::test
