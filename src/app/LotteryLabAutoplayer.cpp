/*
 * Copies the lottery lab's figures into the run's JSON report. Report looks for the lab in the
 * active scene and adds nothing if there is none; Write needs only the figures, so it can be used
 * without a scene.
 */
#include "app/LotteryLabAutoplayer.h"

#include "app/LotteryLab.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace medal {

void LotteryLabAutoplayer::Report(nlohmann::json& report) {
    Scene* scene = Engine::current().scenes().activeScene();
    const LotteryLab* lab = scene ? scene->FindObjectOfType<LotteryLab>() : nullptr;
    if (lab) Write(lab->figures(), report);
}

void LotteryLabAutoplayer::Write(const LotteryLabFigures& f, nlohmann::json& report) {
    report["drops"] = f.drops;
    report["rested_in_pocket"] = f.restedInPocket;
    report["rest_s_max"] = f.restSecondsMax;
    report["left_dish"] = f.leftDish;
    report["stuck_rescued"] = f.stuckRescued;
    report["unresolved"] = f.unresolved;
    report["pocket_hits"] = f.pocketHits;
}

}  // namespace medal
