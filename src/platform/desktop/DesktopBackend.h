#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/FrameTimes.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/render/DynamicResolution.h"

namespace medal {

// The desktop's window, mouse and keyboard, and GL drawing. The left mouse button is the touch,
// Esc the phone's back button, F11 toggles full screen; closing the window first reports lost
// focus (so the game saves) and then asks to quit.
class DesktopBackend : public Backend {
public:
    // Null with a one-line reason when no window or no OpenGL 3.3 can be had.
    static std::unique_ptr<DesktopBackend> Create(const DesktopSettings& settings, std::string& error);
    ~DesktopBackend() override;

    // Non-empty when the window works but cannot be seen (no display: drawn off screen).
    const std::string& notice() const { return window_->notice(); }
    const RenderStats& stats() const { return renderer_->stats(); }

    bool headless() const override { return false; }
    AppEvents PollEvents() override;
    void Render(SceneManager& scenes) override;
    void EndFrame(int targetFrameRate) override;
    bool SaveScreenshot(const std::string& pngPath, std::string& error) override;
    const FrameTimes* frameTimes() const override { return &frameTimes_; }

private:
    DesktopBackend() = default;
    Vec2 ToDesign(int windowX, int windowY) const;
    // Runs the system's text input (and its input method) only while a text field has the focus.
    void FollowTextFocus();

    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;  // after the window: freed while its context lives
    std::chrono::steady_clock::time_point nextFrame_;
    // A frame runs from reading its events to the end of its swap; the wait for the frame-rate
    // cap comes after.
    std::chrono::steady_clock::time_point frameStart_;
    bool started_ = false;
    float lastBusyMs_ = 0.0f;
    float lastBudgetMs_ = 0.0f;
    DynamicResolution resolution_;
    FrameTimes frameTimes_;
};

}  // namespace medal
