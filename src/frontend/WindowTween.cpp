/*
 * Runs the scale tweens that open and close windows. Both directions go through ScaleTo, which
 * allows one tween per window at a time.
 */
#include "frontend/WindowTween.h"

#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace medal {

namespace {

Tween ScaleTo(GameObject& window, float scale, bool realTime, std::function<void()> done) {
    Transform& tf = window.transform();
    // A window reopened before it had closed starts over instead of fighting the old tween.
    TweenManager::I().Kill(&tf);
    // The target set here is the key that Kill looks for above; without it an old tween would go
    // on running.
    Tween tween = TweenManager::I().Scale(tf, scale, WindowTween::DURATION).SetEase(Ease::Linear).SetUpdate(realTime)
                      .SetTarget(&tf);
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

}  // namespace

Tween WindowTween::Open(GameObject& window, bool realTime, std::function<void()> done) {
    window.transform().localScale = Vec3{0.0f};
    window.SetActive(true);
    return ScaleTo(window, 1.0f, realTime, std::move(done));
}

Tween WindowTween::Close(GameObject& window, bool realTime, std::function<void()> done) {
    // The scale is not reset first, unlike in Open, so a half-open window shrinks from where it
    // stands.
    return ScaleTo(window, 0.0f, realTime, std::move(done));
}

}  // namespace medal
