#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/BloomPass.h"
#include "platform/desktop/GlTarget.h"
#include "platform/desktop/GpuCache.h"
#include "platform/desktop/RenderSettings.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/UiPainter.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderWorld.h"

namespace medal {

class SceneManager;

// The whole GL picture of a frame, drawn at the letterboxed design area's pixel size times the
// render scale: the scene (at its own share of that size when frames run late) with its glow and
// tone curve, scaled up to the picture, then the UI on top; finally copied into the window with
// black bars.
// The finished picture is kept, so a screenshot can be taken after the frame was shown.
class GlRenderer {
public:
    bool Init(const RenderSettings& settings, std::string& error);
    // The window's drawable is `windowWidth` x `windowHeight` pixels.
    void Render(const SceneManager& scenes, int windowWidth, int windowHeight);
    const RenderStats& stats() const { return stats_; }
    // Share of the picture's size the 3D scene is drawn at, (0, 1]; the interface stays full size.
    void SetSceneScale(float scale) { sceneScale_ = scale; }
    // The last finished picture, RGBA rows top to bottom; false before the first frame.
    bool ReadLastFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);

private:
    std::unique_ptr<GpuCache> cache_;
    SceneRenderer scene_;
    BloomPass bloom_;
    UiPainter ui_;
    GlTarget hdr_;
    GlTarget display_;
    GlTarget finished_;  // the finished scene at its own size, while that is smaller than the picture
    RenderWorld world_;
    RenderStats stats_;
    float sceneScale_ = 1.0f;
    bool hasFrame_ = false;
};

}  // namespace medal
