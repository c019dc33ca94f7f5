/*
 * Turns pointer states into per-frame press and release flags.
 */
#include "platform/Input.h"

namespace medal {

void Input::SetPointer(bool held, Vec2 designPosition) {
    position_ = designPosition;
    // Only a change sets a flag; press and release within one frame set both.
    if (held && !held_) down_ = true;
    if (!held && held_) up_ = true;
    held_ = held;
}

void Input::EndFrame() {
    down_ = false;
    up_ = false;
    for (bool& k : keys_) k = false;
    typed_.clear();
}

void Input::Reset() {
    EndFrame();
    held_ = false;
    position_ = Vec2{0.0f};
}

}  // namespace medal
