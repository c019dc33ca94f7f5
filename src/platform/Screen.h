#pragma once

namespace medal {

// The window's drawable area and the resolution the game asks to be rendered at. A lower render
// resolution is drawn into a smaller picture and scaled up to the window, which keeps tall
// windows cheap to fill; headless runs have a screen of 0 x 0.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Asks for the picture to be rendered at this size for the current screen; the share of the
    // screen is kept when the window is resized later.
    static void SetResolution(int renderWidth, int renderHeight);
    // Render size as a share of the screen, in (0, 1].
    static float renderScale() { return renderScale_; }

    // Backends report the drawable size every frame.
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static void Reset() {
        width_ = 0;
        height_ = 0;
        renderScale_ = 1.0f;
    }

private:
    static inline int width_ = 0;
    static inline int height_ = 0;
    static inline float renderScale_ = 1.0f;
};

}  // namespace medal
