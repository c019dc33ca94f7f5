#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace medal {

enum class Key { Back, Fullscreen, Count };

// Pointer (left mouse button or a finger), keys and typed text of the current frame. Positions are
// in design units (720 x 1280, origin bottom-left). Backends and tests feed it; components read it.
class Input {
public:
    static bool pointerDown() { return down_; }   // pressed this frame
    static bool pointerHeld() { return held_; }
    static bool pointerUp() { return up_; }       // released this frame
    static Vec2 pointerPosition() { return position_; }
    static bool KeyDown(Key k) { return keys_[static_cast<int>(k)]; }
    // Text typed this frame (UTF-8), for input fields.
    static std::string_view typedText() { return typed_; }

    static void SetPointer(bool held, Vec2 designPosition);
    static void MovePointer(Vec2 designPosition) { position_ = designPosition; }
    static void PressKey(Key k) { keys_[static_cast<int>(k)] = true; }
    static void TypeText(std::string_view utf8) { typed_.append(utf8); }

    // Called by the engine once a frame is over, so that what a backend or a test fed in before
    // the frame is seen by the whole of it.
    static void EndFrame();
    static void Reset();

private:
    static inline bool down_ = false;
    static inline bool held_ = false;
    static inline bool up_ = false;
    static inline Vec2 position_{0.0f};
    static inline bool keys_[static_cast<int>(Key::Count)] = {};
    static inline std::string typed_;
};

}  // namespace medal
