#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace medal {

// The prepared open and close animations of a window, played by id on the window's visual root
// ("MainWindow"): "SHOW" grows it from nothing, "CLOSE" shrinks it away, each over 0.1 s, and each
// reports its end through its clip's onEnd (where ShowWindowCompleted / CloseWindowCompleted go).
class WindowAnimation : public Component {
public:
    struct Clip {
        std::string id;
        float fromScale;
        float toScale;
        float duration;  // seconds
        Ease ease;
        std::function<void()> onEnd;
    };
    static constexpr const char* kShow = "SHOW";
    static constexpr const char* kClose = "CLOSE";

    std::vector<Clip> clips{{kShow, 0.0f, 1.0f, 0.1f, Ease::Linear, {}},
                            {kClose, 1.0f, 0.0f, 0.1f, Ease::Linear, {}}};
    // true: runs on real time, for windows opened while the game is paused.
    bool realTime = false;

    Clip* Find(std::string_view id);
    // Starts the clip from its beginning, cutting short whichever clip was playing (whose end is
    // then not reported). False when there is no clip of that id.
    bool Restart(std::string_view id);
    bool isPlaying() const { return tween_.IsPlaying(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    Tween tween_;
};

}  // namespace medal
