/*
 * Puts the static clock state, shared by all callers, back to its start values.
 */
#include "platform/Time.h"

namespace medal {

void Time::Reset() {
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    fixedDeltaTime_ = 0.02f;
    frameCount_ = 0;
    time_ = 0.0;
    realtime_ = 0.0;
    inFixedStep_ = false;
}

}  // namespace medal
