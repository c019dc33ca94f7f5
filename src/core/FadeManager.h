#pragma once
#include <functional>

#include "core/SceneType.h"
#include "platform/Singleton.h"

namespace medal {

class Canvas;
class Image;

// Changes scenes behind a full-screen cover: the cover fades in, the next scene loads, the cover
// fades out. Knows which scene is active and whether a change is under way.
class FadeManager : public Singleton<FadeManager> {
public:
    Image* fadeImage = nullptr;  // its alpha is the cover; it catches every touch while a fade runs
    Canvas* mainCanvas = nullptr;
    SceneType activeScene = SceneType::Null;
    bool fadeFlag = false;
    // Set by the menu banner: shows it (true) or hides it (false) before a scene loads.
    std::function<void(bool)> showMenuBanner;

    // Ignored while another fade runs. The waits are game time, the fades real time.
    void StartFade(SceneType toScene, float inWait, float outWait, float inTime, float outTime);
    void OnActiveSceneChanged(int prevScene, int nextScene);

    void Start() override;

private:
    Routine<> Fade(SceneType toScene, float inWait, float outWait, float inTime, float outTime);
    Routine<> LoadScene(SceneType toScene);
    Routine<> FadeCover(float alpha, float seconds);

    bool changeFlag = false;
};

}  // namespace medal
