/*
 * Turns the gathered scene into one finished picture and copies it into the window. Render draws
 * the 3D scene into the floating-point target, lets the bloom pass write the result to the display
 * target, paints the interface over it and blits that between black bars. The cache's BeginFrame
 * must come before the draws and its EndFrame after the last one, because they share its stream
 * buffer. The display target outlives the frame, which is what ReadLastFrame reads.
 */
#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/render/UiDrawSource.h"
#include "platform/ui/Letterbox.h"

namespace medal {

bool GlRenderer::Init(const RenderSettings& settings, std::string& error) {
    cache_ = std::make_unique<GpuCache>();
    // Stops at the first part that fails, so the error holds that part's reason.
    return scene_.Init(settings, error) && bloom_.Init(settings, error) && ui_.Init(error);
}

void GlRenderer::Render(const SceneManager& scenes, int windowWidth, int windowHeight) {
    // The passes add to these counts as they draw, so they start from zero each frame.
    stats_ = {};
    cache_->BeginFrame();
    const Letterbox box = Letterbox::Fit(Vec2(windowWidth, windowHeight));
    const float scale = Screen::renderScale();
    // A 720 x 1280 viewport at render scale 0.5 gives a 360 x 640 picture; a scene scale of 0.5
    // then draws the scene at 180 x 320. The minimum of 1 keeps a tiny window from asking for an
    // empty texture.
    const int w = std::max(1, static_cast<int>(std::lround(box.viewportSize.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(box.viewportSize.y * scale)));
    const int sceneW = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * sceneScale_)));
    const int sceneH = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * sceneScale_)));
    if (!hdr_.Ensure(sceneW, sceneH, GL_RGBA16F, true) || !display_.Ensure(w, h, GL_RGBA8, false)) return;

    stats_.sceneWidth = sceneW;
    stats_.sceneHeight = sceneH;
    world_.Gather(scenes);
    scene_.Draw(world_, hdr_, sceneScale_, *cache_, stats_);
    if (sceneW == w && sceneH == h) {
        bloom_.Apply(hdr_, display_, stats_);
    } else {
        // A scene drawn smaller is finished (glow, tone curve, vignette) at its own size and only
        // then scaled up: the finishing shader is the dearest per pixel after the scene's, and
        // at half size it would otherwise run on four times the scene's pixels.
        if (!finished_.Ensure(sceneW, sceneH, GL_RGBA8, false)) return;
        bloom_.Apply(hdr_, finished_, stats_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, finished_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, display_.framebuffer());
        glBlitFramebuffer(0, 0, sceneW, sceneH, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    // The passes before leave other framebuffers bound; the interface must land on the full-size
    // picture, over the finished scene.
    display_.Bind();
    for (UiDrawSource* source : world_.uiSources()) ui_.Draw(source->drawList(), *cache_, stats_);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, display_.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    const int x = static_cast<int>(std::lround(box.viewportMin.x));
    const int y = static_cast<int>(std::lround(box.viewportMin.y));
    const int vw = static_cast<int>(std::lround(box.viewportSize.x));
    const int vh = static_cast<int>(std::lround(box.viewportSize.y));
    // Only bars beside the picture need clearing: a software rasteriser pays for every pixel.
    if (x > 0 || y > 0 || vw < windowWidth || vh < windowHeight) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Equal sizes copy pixel for pixel; the linear filter is for a picture that has to be
    // stretched or shrunk.
    glBlitFramebuffer(0, 0, w, h, x, y, x + vw, y + vh, GL_COLOR_BUFFER_BIT,
                      w == vw && h == vh ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    cache_->EndFrame();
    // Runs after the draws, so whatever this frame used carries the current frame number and
    // stays.
    cache_->Collect();
    hasFrame_ = true;
}

bool GlRenderer::ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!hasFrame_) return false;
    width = display_.width();
    height = display_.height();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, display_.framebuffer());
    // Rows are packed without padding, which is what the size of the buffer assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // GL returns the bottom row first, so the rows are turned over: at height 3, output row 0
        // comes from row 2 and output row 2 from row 0.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return true;
}

}  // namespace medal
