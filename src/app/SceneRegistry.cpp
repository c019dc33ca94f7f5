/*
 * Pairs the index, name, builder and physics step of each scene with a factory for its scripted
 * player. The game's own scenes are spelled out here with indices from SceneType, while the demo,
 * test and lab scenes supply finished entries through functions of their own. Nothing is built or
 * played here: the entries only carry functions for the caller to run later.
 */
#include "app/SceneRegistry.h"

#include "app/AdvertPreview.h"
#include "app/DemoScene.h"
#include "app/LotteryLabScene.h"
#include "app/RankingLabScene.h"
#include "app/TestTableScene.h"
#include "core/SceneType.h"
#include "core/StartScene.h"
#include "frontend/TitleAutoplayer.h"
#include "frontend/TitleScene.h"
#include "overcome/OvercomeAutoplayer.h"
#include "overcome/OvercomeLayout.h"
#include "overcome/OvercomeScene.h"
#include "pusher/PusherAutoplayer.h"
#include "pusher/PusherScene.h"
#include "strike/StrikeAutoplayer.h"
#include "strike/StrikeLayout.h"
#include "strike/StrikeScene.h"
#include "videoslot/VideoSlotAutoplayer.h"
#include "videoslot/VideoSlotScene.h"

namespace medal {

namespace {
// Seconds of game time per physics step: the menus barely use physics, the pusher table
// steps at 0.03 s.
constexpr float kMenuStep = 0.02f;
constexpr float kPusherStep = 0.03f;
}  // namespace

std::vector<SceneEntry> AppScenes() {
    std::vector<SceneEntry> scenes;
    // The empty braces leave autoplay an empty std::function, which must be tested before use
    // because calling it throws.
    scenes.push_back({{static_cast<int>(SceneType::Start), "Start", BuildStartScene, kMenuStep}, {}});
    scenes.push_back({{static_cast<int>(SceneType::Title), "Title", BuildTitleScene, kMenuStep},
                      [] { return std::make_unique<TitleAutoplayer>(); }});
    scenes.push_back({{static_cast<int>(SceneType::Pusher), "Pusher", BuildPusherScene, kPusherStep},
                      [] { return std::make_unique<PusherAutoplayer>(); }});
    // The step is read from a default StrikeLayout, so a change to that layout's value carries
    // over to this entry.
    scenes.push_back({{static_cast<int>(SceneType::Strike), "Strike", [](Scene& scene) { BuildStrikeScene(scene); },
                       StrikeLayout{}.fixedStep},
                      [] { return std::make_unique<StrikeAutoplayer>(); }});
    scenes.push_back({{static_cast<int>(SceneType::Overcome), "Overcome", BuildOvercomeScene, kOvercomeLayout.fixedStep},
                      [] { return std::make_unique<OvercomeAutoplayer>(); }});
    scenes.push_back({{static_cast<int>(SceneType::VideoSlot), "VideoSlot", BuildVideoSlotScene, kMenuStep},
                      [] { return std::make_unique<VideoSlotAutoplayer>(); }});
    // These entries choose their own index, such as 101 for TestTable and 110 for RankingLab, so a
    // new one must take a free number.
    scenes.push_back(DemoSceneEntry());
    scenes.push_back(TestTableSceneEntry());
    scenes.push_back(AdvertPreviewSceneEntry());
    scenes.push_back(LotteryLabSceneEntry());
    scenes.push_back(RankingLabSceneEntry());
    return scenes;
}

// Uses the same SceneType value as the Start entry above, so the two agree even if the enum is
// renumbered.
int StartSceneIndex() { return static_cast<int>(SceneType::Start); }

}  // namespace medal
