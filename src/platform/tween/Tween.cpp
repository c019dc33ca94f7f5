/*
 * Sets how a tween eases: a curve function, while present, wins over the named ease, so choosing
 * an ease clears it.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"

namespace medal {

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* n = node()) {
        n->ease = ease;
        n->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (TweenNode* n = node()) n->curve = std::move(curve);
    return *this;
}

}  // namespace medal
