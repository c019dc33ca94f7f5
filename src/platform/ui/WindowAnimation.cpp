#include "platform/ui/WindowAnimation.h"

#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace medal {

WindowAnimation::Clip* WindowAnimation::Find(std::string_view id) {
    for (Clip& c : clips)
        if (c.id == id) return &c;
    return nullptr;
}

bool WindowAnimation::Restart(std::string_view id) {
    Clip* clip = Find(id);
    if (!clip) return false;
    tween_.Kill();
    Transform& tf = transform();
    tf.localScale = Vec3{clip->fromScale};
    const std::size_t index = static_cast<std::size_t>(clip - clips.data());
    tween_ = TweenManager::I()
                 .Scale(tf, clip->toScale, clip->duration)
                 .SetEase(clip->ease)
                 .SetUpdate(realTime)
                 .SetTarget(this)
                 .OnComplete([this, index] {
                     // Looked up again: the clip list may have changed while the clip played.
                     if (index < clips.size() && clips[index].onEnd) clips[index].onEnd();
                 });
    return true;
}

// An animation cut off by hiding or destroying its window does not report an end.
void WindowAnimation::OnDisable() { tween_.Kill(); }
void WindowAnimation::OnDestroy() { tween_.Kill(); }

}  // namespace medal
