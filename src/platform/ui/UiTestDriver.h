#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace medal {

class Engine;
class GameObject;

// What came of pressing a control by name.
struct UiPressResult {
    bool clicked = false;
    std::string reason;  // why not, when not clicked

    explicit operator bool() const { return clicked; }
};

// Plays the pointer like a finger in headless runs, frame by frame through the real hit-testing.
class UiTestDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 30.0f;

    // An object by path, starting at any object of the active scene, then of the resident scene:
    // "MainWindow/OkButton" finds the OK button of the first active MainWindow.
    static GameObject* Find(std::string_view path);
    // Whether the object at `path` is shown; whether the control there is shown and usable now.
    static bool Shown(std::string_view path);
    static bool Usable(std::string_view path);
    // Presses the control at `path` at the centre of its rectangle and releases it a frame later.
    // Reports a click only when the press really reached that control.
    static UiPressResult Press(Engine& engine, std::string_view path);
    static void Tap(Engine& engine, Vec2 point);
    // Holds the pointer down at `from`, moves it to `to` over `steps` frames and lets go.
    static void Drag(Engine& engine, Vec2 from, Vec2 to, int steps = 5);
    // "Canvas/MainWindow/OkButton"
    static std::string PathOf(const GameObject& object);
};

}  // namespace medal
