/*
 * Shows one rewarded video as soon as its scene starts and keeps the results it reports. The
 * component registers as a listener before it asks for the show, so an ending cannot slip by
 * unheard, and it unregisters when destroyed. At the end of a run the autoplayer finds the
 * component in the active scene and copies its stored results, as text, into the report.
 */
#include "app/AdvertPreview.h"

#include <memory>

#include "ads/RewardedVideo.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"

namespace medal {

namespace {

constexpr int kSceneIndex = 103;

const char* ResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "Failed";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Finished: return "Finished";
    }
    return "";
}

// Watches the show to its end and reports how it ended.
class AdvertPreviewAutoplayer : public Autoplayer {
public:
    void Frame() override {}
    void Report(nlohmann::json& report) override {
        Scene* scene = Engine::current().scenes().activeScene();
        const AdvertPreview* preview = scene ? scene->FindObjectOfType<AdvertPreview>() : nullptr;
        // Without the component the key is left out altogether, while a show that has not ended
        // yet gives an empty array.
        if (!preview) return;
        nlohmann::json results = nlohmann::json::array();
        for (ShowResult result : preview->finishes) results.push_back(ResultName(result));
        report["advert_finishes"] = results;
    }
};

}  // namespace

void AdvertPreview::Start() {
    RewardedVideo* video = RewardedVideo::Current();
    if (!video) return;
    if (!video->IsInitialized()) video->Initialize(RewardedVideo::GAME_ID);
    video->AddListener(*this);
    video->Show(RewardedVideo::PLACEMENT_ID);
}

void AdvertPreview::OnDestroy() {
    // The video was handed a reference to this component, which must not stay registered once the
    // component is gone.
    if (RewardedVideo* video = RewardedVideo::Current()) video->RemoveListener(*this);
}

void AdvertPreview::OnVideoFinish(std::string_view, ShowResult result) { finishes.push_back(result); }

SceneEntry AdvertPreviewSceneEntry() {
    SceneEntry entry;
    entry.info.index = kSceneIndex;
    entry.info.name = "AdvertPreview";
    entry.info.build = [](Scene& scene) {
        scene.CreateObject("Main Camera").AddComponent<Camera>();
        scene.CreateObject("AdvertPreview").AddComponent<AdvertPreview>();
    };
    entry.autoplay = [] { return std::make_unique<AdvertPreviewAutoplayer>(); };
    return entry;
}

}  // namespace medal
