/*
 * Brings up SDL video, a resizable window and an OpenGL 3.3 core context, and takes them down
 * again. Open works in a fixed order: SDL, the check of the video driver, the context attributes,
 * the window, the context, the version check and the swap interval, as the later steps build on
 * the earlier ones. A failure fills the error with a reason and returns null; once the object
 * exists, its destructor releases whatever was made so far. The other methods pass straight to SDL
 * with the window that Open stored.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace medal {

namespace {

constexpr const char* kTitle = "Medal Arcade";
constexpr const char* kHeadlessHint = "run with --headless to play without a window";

// A variable that exists but is empty counts as not set.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The largest 9:16 window that leaves room for the desktop's bars.
void DefaultSize(int& width, int& height) {
    // These stay in force when SDL cannot tell the display's usable area.
    width = 720;
    height = 1280;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    // With 1920 x 1040 usable points the height decides: 1040 * 0.92 / 1280 = 0.7475, which gives
    // a 538 x 956 window. The 1.0 keeps a large display from growing it past 720 x 1280.
    const float fit = std::min({1.0f, usable.w * 0.95f / 720.0f, usable.h * 0.92f / 1280.0f});
    width = std::max(180, static_cast<int>(720 * fit));
    height = std::max(320, static_cast<int>(1280 * fit));
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const DesktopSettings& settings, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); " + kHeadlessHint;
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used here. From this line on every
    // early return runs the destructor, which shuts SDL's subsystems down.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool asked = Set("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "dummy") == 0) {
        error = std::string("the 'dummy' video driver has no OpenGL; ") + kHeadlessHint;
        return nullptr;
    }
    if (driver && std::strcmp(driver, "offscreen") == 0 && !asked) {
        w->notice_ = std::string("no display found (DISPLAY is not set), so frames are drawn off "
                                 "screen and nothing is shown; set DISPLAY, or ") + kHeadlessHint;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn off screen first; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    int width = settings.windowWidth, height = settings.windowHeight;
    // One missing dimension replaces both, so a lone width or height is not kept.
    if (width <= 0 || height <= 0) DefaultSize(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + "); " + kHeadlessHint;
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("OpenGL 3.3 is not available (") + SDL_GetError() + "); " + kHeadlessHint;
        return nullptr;
    }
    // Needs the context that was just made current. The version comes as ten times the major
    // number plus the minor one, so 3.3 is 33.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available (the driver offers " +
                std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) +
                "); " + kHeadlessHint;
        return nullptr;
    }
    // Some drivers (software GL under a virtual X server) cannot change the swap interval; the
    // frame-rate cap still paces the loop, so this is not an error.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // Read back rather than copied from the settings, so it tells what the driver accepted.
    w->synced_ = SDL_GL_GetSwapInterval() != 0;
    return w;
}

DesktopWindow::~DesktopWindow() {
    // The reverse of the order of creation: the context goes while its window still exists, and
    // both go before the video subsystem.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void DesktopWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void DesktopWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace medal
