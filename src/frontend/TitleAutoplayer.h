#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Autoplayer.h"
#include "core/SceneType.h"
#include "core/records/OptionData.h"
#include "platform/Math.h"
#include "platform/ui/FingerTap.h"

namespace medal {

// Walks the whole front end as a new player would, through the screen: closes the daily event
// window that opens by itself, opens it again, resets the medals, enters the pusher, opens the
// menu and each window it offers, moves every option slider and toggles the medal design, tries
// the locked items and the jackpot resets, meets the edge confirmation and cancels it, saves the
// options and returns to the title. Each window can be captured as it stands open.
class TitleAutoplayer : public Autoplayer {
public:
    TitleAutoplayer();
    void Frame() override;
    void Report(nlohmann::json& report) override;

private:
    using Step = std::function<bool()>;

    // Presses a slider at `fraction` of its length and lets go; true once it is let go.
    bool TapSlider(const std::string& path, float fraction);
    static bool Interactable(const std::string& path);
    static bool Active(const std::string& path);

    void Add(Step step) { steps_.push_back(std::move(step)); }
    // Asked by a running step: runs `step` right after it, before the rest of the walk.
    void Then(Step step) { then_.push_back(std::move(step)); }
    void AddTap(const std::string& path) { Add([this, path] { return finger_.On(path); }); }
    void AddWait(std::function<bool()> until) { Add(std::move(until)); }
    // Waits for the window's button to come alive, counts the window and captures it.
    void AddWindow(const std::string& readyButton, const std::string& shot);
    void AddCapture(const std::string& shot);
    void AddOptionWalk();
    void AddSceneWait(SceneType scene);

    std::vector<Step> steps_;
    std::vector<Step> then_;
    std::size_t next_ = 0;
    FingerTap finger_;
    int idleFrames_ = 0;
    int windowsOpened_ = 0;
    int sceneChanges_ = 0;
    SceneType lastScene_ = SceneType::Null;
    OptionData optionsAtStart_;
    bool optionsTaken_ = false;
    bool unlockCaptured_ = false;  // the first unlock window is captured, the others are alike
    std::array<bool, 50> achievementsAtStart_{};
};

}  // namespace medal
