#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlTarget.h"
#include "platform/desktop/RenderSettings.h"
#include "platform/render/RenderStats.h"

namespace medal {

// Turns the linear scene picture into the displayed one: parts brighter than the threshold bleed
// a glow around them (through a chain of ever smaller copies, cheap even in software), then
// exposure, a filmic tone curve, display gamma and a slight vignette.
class BloomPass {
public:
    BloomPass() = default;
    ~BloomPass();
    BloomPass(const BloomPass&) = delete;
    BloomPass& operator=(const BloomPass&) = delete;

    bool Init(const RenderSettings& settings, std::string& error);
    void Apply(const GlTarget& scene, GlTarget& display, RenderStats& stats);

private:
    void FullScreen(RenderStats& stats);

    RenderSettings settings_;
    struct DownUniforms { GLint texel, prefilter, threshold, knee; };
    struct CompositeUniforms { GLint bloomIntensity, exposure, vignette; };
    GlProgram down_;
    GlProgram up_;
    GlProgram composite_;
    DownUniforms downAt_{};
    GLint upTexelAt_ = -1;
    CompositeUniforms compositeAt_{};
    std::vector<std::unique_ptr<GlTarget>> levels_;
    GLuint emptyVao_ = 0;
};

}  // namespace medal
