#pragma once
#include <memory>
#include <string>

#include "platform/desktop/DesktopSettings.h"

struct SDL_Window;

namespace medal {

// The SDL window with its OpenGL 3.3 core context. Opening fails with one readable reason when
// there is no display or no GL; a display-less start that SDL quietly turned into off-screen
// drawing succeeds but leaves a notice.
class DesktopWindow {
public:
    static std::unique_ptr<DesktopWindow> Open(const DesktopSettings& settings, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    const std::string& notice() const { return notice_; }
    // Size in points (what mouse positions use) and in pixels (what GL draws).
    void Size(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;
    void ToggleFullscreen();
    void Swap();
    // True when a swap waits for the display's refresh.
    bool syncedToDisplay() const { return synced_; }

private:
    DesktopWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string notice_;
    bool synced_ = false;
};

}  // namespace medal
