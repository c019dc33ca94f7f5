#pragma once
#include <string>

namespace medal {

class FrameTimes;
class SceneManager;

// What the window and the operating system told the app since the last frame.
struct AppEvents {
    bool quit = false;        // the window was closed
    bool focusLost = false;
    bool focusGained = false;
};

// The outside world of the frame loop: window, input devices and drawing. Headless runs the same
// loop with none of them.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Reads window and input events into Input.
    virtual AppEvents PollEvents() = 0;
    virtual void Render(SceneManager& scenes) = 0;
    // Waits out the rest of the frame for the frame-rate cap; headless returns at once.
    virtual void EndFrame(int targetFrameRate) = 0;
    // Writes the last rendered frame; false with a reason when there is none to write.
    virtual bool SaveScreenshot(const std::string& pngPath, std::string& error) = 0;
    // How long the frames took, where they are drawn and paced; none headless.
    virtual const FrameTimes* frameTimes() const { return nullptr; }
};

}  // namespace medal
