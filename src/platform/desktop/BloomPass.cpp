/*
 * Draws the glow and the final picture as a series of full-screen passes. Apply() shrinks the
 * scene step by step into levels_, adds each small level back into the next larger one, and then
 * mixes the largest with the scene into the display target. Init() must succeed first, with the
 * OpenGL context current, because it builds the three programs and the uniform locations that
 * Apply() relies on.
 */
#include "platform/desktop/BloomPass.h"

#include <algorithm>

namespace medal {

namespace {

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3),
// one triangle that covers the screen, with vUv running from 0 to 1 across the visible part.
const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Four bilinear taps around the point average a 4 x 4 block of the larger picture; the first
// step also keeps only what is brighter than the threshold, with a soft knee.
const char* kDownFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform int uPrefilter;
uniform float uThreshold;
uniform float uKnee;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
    c *= 0.25;
    if (uPrefilter != 0) {
        float brightness = max(c.r, max(c.g, c.b));
        float soft = clamp(brightness - uThreshold + uKnee, 0.0, 2.0 * uKnee);
        soft = soft * soft / (4.0 * uKnee + 1e-4);
        float keep = max(soft, brightness - uThreshold) / max(brightness, 1e-4);
        c *= keep;
    }
    fragColor = vec4(c, 1.0);
}
)";

// The four taps sit half a source texel off the centre, which smooths the blocks of the smaller
// picture as it is enlarged. Their average leaves an evenly lit area at its brightness.
const char* kUpFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv + uTexel * vec2(-0.5, -0.5)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(0.5, -0.5)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(-0.5, 0.5)).rgb;
    c += texture(uSource, vUv + uTexel * vec2(0.5, 0.5)).rgb;
    fragColor = vec4(c * 0.25, 1.0);
}
)";

// Glow and exposure apply to linear light, before the tone curve squeezes it into 0 to 1; gamma
// comes last. In a corner dot(d, d) is 0.5, so uVignette is the share of light lost there; the
// middle of an edge loses half that share.
const char* kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uExposure;
uniform float uVignette;
out vec4 fragColor;
vec3 Filmic(vec3 x) {
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
void main() {
    vec3 c = texture(uScene, vUv).rgb + texture(uBloom, vUv).rgb * uBloomIntensity;
    c = Filmic(c * uExposure);
    vec2 d = vUv - 0.5;
    c *= 1.0 - uVignette * dot(d, d) * 2.0;
    fragColor = vec4(pow(c, vec3(1.0 / 2.2)), 1.0);
}
)";

}  // namespace

BloomPass::~BloomPass() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Call once: each call appends levels and creates a vertex array.
bool BloomPass::Init(const RenderSettings& settings, std::string& error) {
    settings_ = settings;
    if (!down_.Build("bloom down", kFullScreenVertex, kDownFragment, error) ||
        !up_.Build("bloom up", kFullScreenVertex, kUpFragment, error) ||
        !composite_.Build("composite", kFullScreenVertex, kCompositeFragment, error)) {
        return false;
    }
    // The core profile draws nothing without a bound vertex array, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &emptyVao_);
    for (int i = 0; i < std::max(1, settings.bloomLevels); ++i) levels_.push_back(std::make_unique<GlTarget>());
    downAt_ = {down_.Locate("uTexel"), down_.Locate("uPrefilter"), down_.Locate("uThreshold"), down_.Locate("uKnee")};
    upTexelAt_ = up_.Locate("uTexel");
    compositeAt_ = {composite_.Locate("uBloomIntensity"), composite_.Locate("uExposure"),
                    composite_.Locate("uVignette")};
    // A uniform is set on the program in use, hence Use() before each group. The texture units
    // never change, so they are set here once and Apply() only binds textures to units 0 and 1.
    down_.Use();
    GlProgram::Set(down_.Locate("uSource"), 0);
    up_.Use();
    GlProgram::Set(up_.Locate("uSource"), 0);
    composite_.Use();
    GlProgram::Set(composite_.Locate("uScene"), 0);
    GlProgram::Set(composite_.Locate("uBloom"), 1);
    return true;
}

void BloomPass::FullScreen(RenderStats& stats) {
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

void BloomPass::Apply(const GlTarget& scene, GlTarget& display, RenderStats& stats) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    int w = scene.width(), h = scene.height();
    const GlTarget* source = &scene;
    down_.Use();
    // With threshold 1 and knee 0.5, the glow starts at brightness 0.5, keeps about an eighth of
    // the light at 1.0 and a third at 1.5; from there on it is the excess over the threshold.
    GlProgram::Set(downAt_.threshold, settings_.bloomThreshold);
    GlProgram::Set(downAt_.knee, std::max(settings_.bloomKnee, 1e-3f));
    // Counts the levels filled in this frame. If a target cannot be made, the later steps work
    // with those before it.
    std::size_t used = 0;
    for (auto& level : levels_) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        // Packed floats: half the memory traffic of RGBA16F, and glow needs no alpha.
        if (!level->Ensure(w, h, GL_R11F_G11F_B10F, false)) break;
        level->Bind();
        glBindTexture(GL_TEXTURE_2D, source->color());
        // The texel size is that of the picture being read, not of the level being drawn.
        GlProgram::Set(downAt_.texel, Vec2(1.0f / source->width(), 1.0f / source->height()));
        // Only the first step cuts at the threshold; repeating the cut would dim the glow at every
        // level.
        GlProgram::Set(downAt_.prefilter, used == 0 ? 1 : 0);
        FullScreen(stats);
        source = level.get();
        ++used;
        if (w == 1 && h == 1) break;
    }
    up_.Use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    // With four levels filled, this adds 3 into 2, 2 into 1 and 1 into 0, so level 0 ends up
    // holding the glow of every size. With one or none it does not run.
    for (std::size_t i = used; i-- > 1;) {
        levels_[i - 1]->Bind();
        glBindTexture(GL_TEXTURE_2D, levels_[i]->color());
        GlProgram::Set(upTexelAt_, Vec2(1.0f / levels_[i]->width(), 1.0f / levels_[i]->height()));
        FullScreen(stats);
    }
    // The composite must overwrite the display target, not add to what it held.
    glDisable(GL_BLEND);

    display.Bind();
    composite_.Use();
    // Without a filled level the glow is weighted zero, and the scene is bound below in its place
    // so that the sampler still has a texture.
    GlProgram::Set(compositeAt_.bloomIntensity, used > 0 ? settings_.bloomIntensity : 0.0f);
    GlProgram::Set(compositeAt_.exposure, settings_.exposure);
    GlProgram::Set(compositeAt_.vignette, settings_.vignette);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.color());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, used > 0 ? levels_[0]->color() : scene.color());
    FullScreen(stats);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

}  // namespace medal
