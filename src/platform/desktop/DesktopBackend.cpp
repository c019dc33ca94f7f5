/*
 * Joins the window, the renderer and the game's input into one frame cycle. Each frame runs
 * PollEvents(), Render() and EndFrame() in that order: the first stamps the start of the frame,
 * and the last measures the work from that stamp, adapts the scene's resolution and sleeps until
 * the next frame is due. The times EndFrame() stores are recorded by the following PollEvents(),
 * when the full period is known.
 */
#include "platform/desktop/DesktopBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/SceneManager.h"
#include "platform/desktop/PngWriter.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Letterbox.h"
#include "platform/ui/RectTransform.h"

namespace medal {

// On failure returns null with the reason in `error`. The window is opened before the renderer is
// set up, since that needs its OpenGL context.
std::unique_ptr<DesktopBackend> DesktopBackend::Create(const DesktopSettings& settings, std::string& error) {
    std::unique_ptr<DesktopBackend> b(new DesktopBackend());
    b->window_ = DesktopWindow::Open(settings, error);
    if (!b->window_) return nullptr;
    b->renderer_ = std::make_unique<GlRenderer>();
    std::string why;
    if (!b->renderer_->Init(settings.render, why)) {
        error = "the OpenGL driver rejected the renderer: " + why;
        return nullptr;
    }
    b->nextFrame_ = std::chrono::steady_clock::now();
    return b;
}

// The renderer goes first, while the window it draws into still exists.
DesktopBackend::~DesktopBackend() { renderer_.reset(); }

Vec2 DesktopBackend::ToDesign(int windowX, int windowY) const {
    int w = 0, h = 0;
    // Mouse events come in window units, so this takes the window's size and not the drawable
    // size, which can be larger on a high-density display.
    window_->Size(w, h);
    return Letterbox::Fit(Vec2(w, h)).WindowToDesign(Vec2(windowX, windowY));
}

// Compares the focused field with SDL's text input state once a frame, so a field need not tell
// the backend when it gains or loses focus.
void DesktopBackend::FollowTextFocus() {
    InputField* field = InputField::focused();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive()) return;
    // The input method shows its candidates next to the field being typed into.
    int w = 0, h = 0;
    window_->Size(w, h);
    const Letterbox box = Letterbox::Fit(Vec2(w, h));
    const UiRect r = RectTransform::Placement(field->gameObject()).canvasRect();
    const Vec2 a = box.DesignToWindow({r.min.x, r.max.y});
    const Vec2 b = box.DesignToWindow({r.max.x, r.min.y});
    // Taking the minimum and the absolute difference gives a proper rectangle although the y axis
    // may flip between design and window.
    SDL_Rect rect{static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                  static_cast<int>(std::abs(b.x - a.x)), static_cast<int>(std::abs(b.y - a.y))};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

AppEvents DesktopBackend::PollEvents() {
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier frame to measure. Later ones pair the time since the last call
    // with the busy time and budget that EndFrame() stored for that same frame.
    if (started_) {
        const float periodMs = std::chrono::duration<float, std::milli>(now - frameStart_).count();
        frameTimes_.Add(periodMs, lastBusyMs_, lastBudgetMs_);
    }
    frameStart_ = now;
    started_ = true;
    AppEvents events;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    // Set before the events are read, so that whatever handles them sees this frame's size.
    Screen::SetSize(w, h);
    FollowTextFocus();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Quitting also reports lost focus, so the caller gets both signals in the same
                // frame.
                events.focusLost = true;
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focusGained = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    Input::SetPointer(e.type == SDL_MOUSEBUTTONDOWN, ToDesign(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                Input::MovePointer(ToDesign(e.motion.x, e.motion.y));
                break;
            case SDL_KEYDOWN:
                // A held key acts once; otherwise holding F11 would keep flipping the window in
                // and out of full screen.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    Input::PressKey(Key::Back);
                } else if (e.key.keysym.sym == SDLK_F11) {
                    window_->ToggleFullscreen();
                    Input::PressKey(Key::Fullscreen);
                } else if (InputField* field = InputField::focused()) {
                    // Only editing keys are handled here. The characters themselves arrive as
                    // SDL_TEXTINPUT, already composed by the keyboard layout or input method.
                    if (e.key.keysym.sym == SDLK_BACKSPACE) field->Backspace();
                    if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) field->Blur();
                }
                break;
            case SDL_TEXTEDITING:
                // Text still being composed is only shown to the field; the finished text follows
                // as SDL_TEXTINPUT.
                if (InputField* field = InputField::focused()) field->SetComposition(e.edit.text);
                break;
            case SDL_TEXTINPUT:
                Input::TypeText(e.text.text);
                break;
            default:
                break;
        }
    }
    return events;
}

void DesktopBackend::Render(SceneManager& scenes) {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    // Glyphs are rasterised at the pixel size they are shown at, so text stays sharp in any window.
    FontLibrary::I().SetRasterScale(Letterbox::Fit(Vec2(w, h)).scale);
    renderer_->Render(scenes, w, h);
}

// Call after Render(). A targetFrameRate of zero or less means no limit: no sleep, no budget and
// no change of scene resolution.
void DesktopBackend::EndFrame(int targetFrameRate) {
    // A swap that waits for the display's refresh is not work: the frame's time ends before it.
    // Without that wait the swap is where a software rasteriser finishes the frame, so it counts.
    const bool synced = window_->syncedToDisplay();
    auto workEnd = std::chrono::steady_clock::now();
    window_->Swap();
    const auto now = std::chrono::steady_clock::now();
    if (!synced) workEnd = now;
    lastBusyMs_ = std::chrono::duration<float, std::milli>(workEnd - frameStart_).count();
    lastBudgetMs_ = targetFrameRate > 0 ? 1000.0f / static_cast<float>(targetFrameRate) : 0.0f;
    if (targetFrameRate <= 0) {
        // Keeps the schedule at the present, so a limit set later starts from here and not from an
        // old deadline.
        nextFrame_ = now;
        return;
    }
    // The next frame's scene is drawn at the size this one's time asks for.
    resolution_.FrameTimed(lastBusyMs_ / 1000.0f, lastBudgetMs_ / 1000.0f);
    renderer_->SetSceneScale(resolution_.scale());
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    // Counts from the last deadline, not from now, so that small oversleeps do not add up. At 50
    // frames a second the deadlines stay 20 ms apart even if one sleep ends 1 ms late.
    nextFrame_ += period;
    // A frame that ran long starts the schedule afresh instead of rushing the next ones.
    if (nextFrame_ < now) {
        nextFrame_ = now;
        return;
    }
    std::this_thread::sleep_until(nextFrame_);
}

bool DesktopBackend::SaveScreenshot(const std::string& pngPath, std::string& error) {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    // Reads back the frame already drawn and does not render a new one, so it fails before the
    // first Render().
    if (!renderer_->ReadLastFrame(rgba, w, h)) {
        error = "no frame has been drawn yet";
        return false;
    }
    return PngWriter::Write(pngPath, w, h, rgba, error);
}

}  // namespace medal
