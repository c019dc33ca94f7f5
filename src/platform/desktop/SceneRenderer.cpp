/*
 * Draws the 3D scene into an off-screen target: a shadow map for the key light, then for each
 * camera its opaque batches, its blended batches and its particles. Init must have succeeded
 * before Draw, as it builds the three programs and looks up their uniforms. Draw settles the light
 * once per frame and passes it to each DrawCamera. Instance matrices and particles are written to
 * the cache's stream buffer in one block per pass, and the draws then walk that block in the order
 * it was written. The shadow matrix and a ready flag carry the shadow pass's result over to the
 * cameras.
 */
#include "platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderWorld.h"
#include "platform/ui/Letterbox.h"

namespace medal {

namespace {

// The shadow map is bound once per camera and must survive all its material changes, so materials
// use the other two units.
constexpr int kShadowUnit = 0;
constexpr int kTextureUnit = 1;
constexpr int kEmissionUnit = 2;
// Four vec4 per particle: position and size, colour, velocity and angle, shape. The vertex
// shader's inputs 1 to 4 follow the same order.
constexpr int kParticleFloats = 16;

// Places instanced mesh vertices in the world, the shadow map and the camera's view. Dividing the
// normal by the squared length of each matrix column works because the columns are perpendicular:
// with a scale of 2 the column has length 2 and squared length 4, so the normal is scaled by 2 / 4
// = 1/2, as an inverse-transpose would do. A sheared model matrix would break that. vShadow needs
// no division by w, since the light's projection is orthographic.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    mat3 m = mat3(aModel);
    // Inverse-transpose of rotation times scale, without inverting a matrix per vertex.
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / scale2);
    vWorld = world.xyz;
    // Bitmaps are stored top row first while v = 0 means the bottom of the image.
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
    vShadow = (uShadowMatrix * world).xyz;
    gl_Position = uViewProjection * world;
}
)";

// Lights a pixel with one directional light, a sky-to-ground ambient, a highlight, a made-up
// reflection and emission; the result may exceed 1 and is left for the bloom pass. The alpha of
// the emission texture serves as the height for the relief. Smoothness 0 to 1 gives a highlight
// exponent from 2 to 4096. The shadow's strength counts fully against direct light and half
// against ambient: at 0.8 a fully covered point keeps 0.2 of the direct light and 0.6 of the
// ambient.
const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowStrength;
uniform float uShadowRadius;
uniform float uShadowBias;
uniform sampler2DShadow uShadowMap;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform float uMetallic;
uniform float uSmoothness;
uniform float uRelief;
uniform int uHasTexture;
uniform int uHasEmissionTexture;
uniform sampler2D uTexture;
uniform sampler2D uEmissionTexture;
uniform vec2 uEmissionTexel;
out vec4 fragColor;

// The arcade hall reflected in glossy parts: a dark room whose ceiling carries rows of light
// tubes across the cabinet, and a neon band around the horizon whose hue changes around the
// room. Metal reads as metal by what it mirrors: flat medals across the table each catch a
// different part of a tube, their rims the band. No atan or exp: this runs for every glossy pixel.
vec3 Environment(vec3 d, float rough) {
    vec3 c = mix(uGround, uSky, smoothstep(-0.4, 0.7, d.y));
    float sharp = 1.0 - 0.7 * rough;
    // Where the direction meets the ceiling, in tube spacings along the hall.
    float along = d.z / max(d.y, 0.2) * 2.2;
    float tube = smoothstep(mix(0.2, 0.8, sharp), 1.0, cos(along * 6.2831853));
    c += vec3(1.7, 1.5, 1.2) * tube * smoothstep(0.25, 0.6, d.y) * sharp;
    float band = max(0.0, 1.0 - abs(d.y - 0.12) * 4.0);
    band *= band;
    vec3 neon = 0.5 + 0.5 * cos(vec3(0.0, 2.1, 4.2) + (d.x * 3.0 + d.z * 2.0) * 2.5);
    c += neon * band * 1.4 * (1.0 - 0.5 * rough);
    return c;
}

// Lit share of the point from the shadow map: two near taps (each filtered over 2 x 2 texels)
// give the soft edge, two wide ones how much stands over the point, which darkens the ambient
// like baked occlusion. Few taps, because a software rasteriser pays for each one per pixel.
vec2 Shadow(vec3 p) {
    if (uShadowStrength <= 0.0) return vec2(1.0);
    float depth = p.z - uShadowBias;
    float wideDepth = depth - 4.0 * uShadowBias;
    float near = texture(uShadowMap, vec3(p.xy + vec2(0.7, 0.3) * uShadowRadius, depth));
    near += texture(uShadowMap, vec3(p.xy - vec2(0.7, 0.3) * uShadowRadius, depth));
    float wide = texture(uShadowMap, vec3(p.xy + vec2(-1.2, 2.8) * uShadowRadius, wideDepth));
    wide += texture(uShadowMap, vec3(p.xy - vec2(-1.2, 2.8) * uShadowRadius, wideDepth));
    return vec2(near, wide) * 0.5;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    if (uRelief > 0.0 && uHasEmissionTexture != 0) {
        float hl = texture(uEmissionTexture, vUv - vec2(uEmissionTexel.x, 0.0)).a;
        float hr = texture(uEmissionTexture, vUv + vec2(uEmissionTexel.x, 0.0)).a;
        float hd = texture(uEmissionTexture, vUv - vec2(0.0, uEmissionTexel.y)).a;
        float hu = texture(uEmissionTexture, vUv + vec2(0.0, uEmissionTexel.y)).a;
        // Tangent frame from screen derivatives, so any mesh with UVs can carry a relief.
        vec3 dp1 = dFdx(vWorld), dp2 = dFdy(vWorld);
        vec2 duv1 = dFdx(vUv), duv2 = dFdy(vUv);
        vec3 dp2perp = cross(dp2, n), dp1perp = cross(n, dp1);
        vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
        vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
        float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
        vec2 slope = vec2(hr - hl, hu - hd) * uRelief * 6.0;
        n = normalize(n - (t * slope.x + b * slope.y) * scale);
    }
    vec4 base = uBaseColor;
    if (uHasTexture != 0) {
        vec4 t = texture(uTexture, vUv);
        base *= vec4(t.rgb * t.rgb, t.a);  // near enough to the display curve, and cheap
    }
    vec3 emission = uEmission;
    if (uHasEmissionTexture != 0) {
        vec3 e = texture(uEmissionTexture, vUv).rgb;
        emission *= e * e;
    }

    vec3 v = normalize(uEye - vWorld);
    vec3 l = -uLightDirection;
    vec3 h = normalize(l + v);
    float ndl = max(dot(n, l), 0.0);
    float ndv = max(dot(n, v), 1e-3);
    vec2 shade = Shadow(vShadow);
    float lit = mix(1.0, shade.x, uShadowStrength);
    float occlusion = mix(1.0, shade.y, 0.5 * uShadowStrength);

    float rough = 1.0 - uSmoothness;
    float shininess = exp2(11.0 * uSmoothness + 1.0);
    vec3 f0 = mix(vec3(0.04), base.rgb, uMetallic);
    vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - ndv, 5.0) * (1.0 - rough);
    vec3 diffuseColor = base.rgb * (1.0 - uMetallic);
    vec3 hemisphere = mix(uGround, uSky, n.y * 0.5 + 0.5);

    vec3 direct = uLightColor * ndl * lit;
    vec3 diffuse = diffuseColor * (direct + hemisphere * occlusion);
    float highlight = (shininess + 8.0) / 25.0 * pow(max(dot(n, h), 0.0), shininess);
    vec3 specular = direct * f0 * highlight;
    vec3 reflection = Environment(reflect(-v, n), rough) * fresnel * occlusion * mix(1.0, 0.35, rough);
    fragColor = vec4(diffuse + specular + reflection + emission, base.a);
}
)";

// Uses locations 0 and 3 as the lit shader does, so the same vertex arrays serve both passes. The
// shadow pass hands its light matrix in as uViewProjection.
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Writes no colour: the depth that rasterising stores is the whole result.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Spreads a quad around each particle's centre. Corners run from -1 to 1, so the size is half the
// quad's height. iShape holds the aspect in x, the stretch per unit of speed in y and the tumble
// switch in z. A stretched particle lies along its velocity: size 0.01 at speed 2 with stretch
// 0.04 has a half length of 0.01 + 0.08 = 0.09. The others face the camera, turned by their angle
// in degrees.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iVelocityAngle;
layout(location = 4) in vec4 iShape;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraForward;
out vec2 vCorner;
out vec4 vColor;
void main() {
    float size = iPositionSize.w;
    vec3 velocity = iVelocityAngle.xyz;
    float speed = length(velocity);
    vec3 right;
    vec3 up;
    if (iShape.y > 0.0 && speed > 1e-3) {
        up = velocity / speed * (size + speed * iShape.y);
        right = normalize(cross(velocity, uCameraForward)) * size * iShape.x;
    } else {
        float a = radians(iVelocityAngle.w);
        vec3 r = cos(a) * uCameraRight + sin(a) * uCameraUp;
        vec3 u = -sin(a) * uCameraRight + cos(a) * uCameraUp;
        // Confetti tumbles: its width shrinks and grows as if the card turned over.
        right = r * size * iShape.x * mix(1.0, abs(cos(a * 1.7)), iShape.z);
        up = u * size;
    }
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(iPositionSize.xyz + aCorner.x * right + aCorner.y * up, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
uniform int uSoft;
out vec4 fragColor;
void main() {
    float a = uSoft != 0 ? smoothstep(1.0, 0.1, length(vCorner)) : 1.0;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Where the key light's shadow map looks from, and how far it reaches.
Mat4 ShadowMatrix(const Light& light) {
    const Vec3 dir = glm::normalize(light.direction());
    // Keeps the orthographic box from collapsing to zero width, which would put infinities into
    // the matrix.
    const float extent = std::max(light.shadowExtent, 0.01f);
    // lookAt needs an up vector that is not parallel to the view, so a light shining almost
    // straight up or down takes the Z axis.
    const Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // The eye stands two extents in front of the centre and the far plane lies four extents from
    // the eye, so the centre sits about halfway in depth. With extent 1, casters up to nearly 2
    // units on the light's side and 2 units beyond the centre are covered.
    const Vec3 eye = light.shadowCentre - dir * extent * 2.0f;
    const Mat4 view = glm::lookAt(eye, light.shadowCentre, up);
    const Mat4 proj = glm::ortho(-extent, extent, -extent, extent, 0.01f, extent * 4.0f);
    return proj * view;
}

}  // namespace

// The key light's values, worked out once per frame and shared by its cameras. The defaults are
// what a world without a key light is drawn with: no direct light and no shadow, but a dim ambient
// so that shapes stay visible.
struct SceneRenderer::FrameLight {
    Vec3 direction{0, -1, 0};
    Vec3 color{0.0f};
    Vec3 sky{0.3f};
    Vec3 ground{0.1f};
    float shadowStrength = 0.0f;
    float shadowRadius = 0.0f;  // in shadow-map UV units
};

// The names are still 0 when Init did not get as far as creating them. The GL context must be
// current.
SceneRenderer::~SceneRenderer() {
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
    if (particleCorners_) glDeleteBuffers(1, &particleCorners_);
}

void SceneRenderer::LocateUniforms() {
    // The values are assigned by position, so this order must match the fields of the uniform
    // structs. Linking fixes the locations, hence the call after the programs are built.
    const GlProgram& p = lit_;
    litAt_ = {p.Locate("uViewProjection"), p.Locate("uShadowMatrix"), p.Locate("uUvTransform"), p.Locate("uEye"),
              p.Locate("uLightDirection"), p.Locate("uLightColor"), p.Locate("uSky"), p.Locate("uGround"),
              p.Locate("uShadowStrength"), p.Locate("uShadowRadius"), p.Locate("uShadowBias"),
              p.Locate("uBaseColor"), p.Locate("uEmission"), p.Locate("uMetallic"), p.Locate("uSmoothness"),
              p.Locate("uRelief"), p.Locate("uHasTexture"), p.Locate("uHasEmissionTexture"),
              p.Locate("uEmissionTexel")};
    depthViewProjectionAt_ = depthOnly_.Locate("uViewProjection");
    particleAt_ = {particle_.Locate("uViewProjection"), particle_.Locate("uCameraRight"),
                   particle_.Locate("uCameraUp"), particle_.Locate("uCameraForward"), particle_.Locate("uSoft")};
}

bool SceneRenderer::Init(const RenderSettings& settings, std::string& error) {
    settings_ = settings;
    if (!lit_.Build("lit", kLitVertex, kLitFragment, error) ||
        !depthOnly_.Build("shadow", kDepthVertex, kDepthFragment, error) ||
        !particle_.Build("particle", kParticleVertex, kParticleFragment, error)) {
        return false;
    }
    if (!shadowMap_.EnsureShadow(settings.shadowMapSize)) {
        error = "the shadow map's framebuffer is not supported";
        return false;
    }
    LocateUniforms();
    // Sampler units are stored in the program, so setting them once is enough, but it must be in
    // use while they are set.
    lit_.Use();
    GlProgram::Set(lit_.Locate("uShadowMap"), kShadowUnit);
    GlProgram::Set(lit_.Locate("uTexture"), kTextureUnit);
    GlProgram::Set(lit_.Locate("uEmissionTexture"), kEmissionUnit);

    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    // Two triangles that make up one quad, as six corners without an index buffer.
    const float corners[12] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenBuffers(1, &particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Inputs 1 to 4 advance once per particle. Their pointers are left to DrawParticles, because
    // the place in the stream changes from draw to draw.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::Draw(const RenderWorld& world, GlTarget& target, float sceneScale, GpuCache& cache,
                         RenderStats& stats) {
    // Squared, so a relief fades faster than the picture shrinks: at half scale it keeps a quarter
    // of its strength.
    reliefScale_ = sceneScale * sceneScale;
    const bool smallShadow = sceneScale < settings_.smallShadowScale;
    // With the default settings a scene scale of 0.5 lies below 0.75 and takes a 512 map instead
    // of 1024.
    const int shadowSize = smallShadow ? settings_.shadowMapSize / 2 : settings_.shadowMapSize;
    const bool shadowMapOk = shadowMap_.EnsureShadow(shadowSize);
    target.Bind();
    // glClear obeys both the scissor box and the depth mask, so what earlier drawing left behind
    // would limit the clears below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Clearing a full-size float picture is not free in software: skip it when the first camera
    // clears all of it anyway.
    const auto& cameras = world.cameras();
    // The camera's own clear is enough only if it fills colour and its rectangle reaches all four
    // edges. With no camera at all the target is still cleared to black.
    const bool covered = !cameras.empty() && cameras.front()->clearFlags == CameraClear::SolidColor &&
                         cameras.front()->rect.x <= 0.0f && cameras.front()->rect.y <= 0.0f &&
                         cameras.front()->rect.x + cameras.front()->rect.width >= 1.0f &&
                         cameras.front()->rect.y + cameras.front()->rect.height >= 1.0f;
    if (!covered) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    FrameLight light;
    // Reset each frame, so that a map from an earlier frame is not used once the light is gone or
    // casts no shadow.
    shadowReady_ = false;
    if (const Light* key = world.keyLight()) {
        light.direction = glm::normalize(key->direction());
        light.color = Vec3(key->color) * key->intensity;
        light.sky = Vec3(key->ambientSky);
        light.ground = Vec3(key->ambientGround);
        if (key->shadowStrength > 0.0f && shadowMapOk) {
            DrawShadowMap(world, *key, smallShadow, cache, stats);
            light.shadowStrength = std::clamp(key->shadowStrength, 0.0f, 1.0f);
            // Turns a softness in world units into a share of the map, which is two extents wide:
            // 0.02 at extent 1 becomes 0.01, about 10 texels of a 1024 map.
            light.shadowRadius = key->shadowSoftness / (2.0f * std::max(key->shadowExtent, 0.01f));
        }
    }
    // Later cameras draw over earlier ones. The shadow pass may have bound its own framebuffer, so
    // DrawCamera binds the target anew.
    for (const Camera* camera : cameras) DrawCamera(*camera, world, light, target, cache, stats);
}

// Writes the matrices of a whole queue at once, opaque batches first and blended ones after, and
// returns the block's byte offset in the stream. Draws find their matrices by counting instances
// in this same order: after opaque batches of 3 and 2 instances the first blended one starts at
// instance 5, 320 bytes into the block.
std::size_t SceneRenderer::UploadInstances(const RenderQueue& queue, GpuCache& cache) {
    instanceData_.clear();
    for (const auto* list : {&queue.opaque(), &queue.blended()}) {
        for (const DrawBatch* b : *list) {
            for (const DrawInstance& i : b->instances) {
                // glm keeps the 16 floats together, column after column, which is the layout
                // PointInstances describes to GL.
                const float* m = &i.model[0][0];
                instanceData_.insert(instanceData_.end(), m, m + 16);
            }
        }
    }
    return cache.stream().Write(instanceData_.data(), instanceData_.size() * sizeof(float));
}

void SceneRenderer::DrawShadowMap(const RenderWorld& world, const Light& light, bool small, GpuCache& cache,
                                  RenderStats& stats) {
    // Kept in a member because each camera needs it again to look points up in the map.
    shadowMatrix_ = ShadowMatrix(light);
    shadowQueue_.BuildForShadow(shadowMatrix_, world.renderers(), small);
    const std::size_t base = UploadInstances(shadowQueue_, cache);
    shadowMap_.Bind();
    // Works because Draw has switched depth writes on.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Front faces only: half the fill of both, which a software rasteriser feels. The light's
    // view is not mirrored like a camera's, so counter-clockwise is front here.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    // Pushes the stored depths away from the light, more so on steep faces, in addition to the
    // bias the lit shader subtracts, so that lit faces do not shade themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depthOnly_.Use();
    GlProgram::Set(depthViewProjectionAt_, shadowMatrix_);
    DrawBatches(shadowQueue_.opaque(), base, 0, cache, stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowReady_ = true;
}

// `base` is the byte offset of the queue's block in the stream, and `first` is the instance within
// it at which the first of these batches begins.
void SceneRenderer::DrawBatches(std::span<const DrawBatch* const> batches, std::size_t base, std::size_t first,
                                GpuCache& cache, RenderStats& stats) {
    for (const DrawBatch* b : batches) {
        // BindMaterial sets uniforms of the lit program, so batches drawn with another program in
        // use must come without a material.
        if (b->material) BindMaterial(*b->material, cache);
        // This may upload the mesh, which unbinds the vertex array at its end, so the bind has to
        // follow it.
        const GpuMesh& gpu = cache.MeshFor(*b->mesh);
        glBindVertexArray(gpu.vao);
        // OpenGL 3.3 has no draw call that starts at a given instance, so the matrix pointers are
        // moved instead, 64 bytes per instance.
        cache.PointInstances(base + first * sizeof(float) * 16);
        const auto count = static_cast<GLsizei>(b->instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
        first += b->instances.size();
        ++stats.drawCalls;
        stats.instances += count;
        // Ten instances of a mesh with 36 indices add 120 triangles.
        stats.triangles += count * gpu.indexCount / 3;
    }
    glBindVertexArray(0);
}

// Expects the lit program to be in use. Each material sets all of its values, except that those
// belonging to a missing texture are switched off by a flag.
void SceneRenderer::BindMaterial(const Material& m, GpuCache& cache) {
    const LitUniforms& u = litAt_;
    GlProgram::Set(u.baseColor, m.baseColor);
    GlProgram::Set(u.emission, Vec3(m.emission()));
    GlProgram::Set(u.metallic, m.metallic);
    GlProgram::Set(u.smoothness, std::clamp(m.smoothness, 0.0f, 1.0f));
    // The shader multiplies the UVs by xy and then adds zw.
    GlProgram::Set(u.uvTransform, Vec4(m.textureScale, m.textureOffset));
    GlProgram::Set(u.hasTexture, m.texture ? 1 : 0);
    if (m.texture) {
        // The unit is chosen before TextureFor runs, because an upload binds the texture to the
        // active unit and would otherwise push the shadow map off its own.
        glActiveTexture(GL_TEXTURE0 + kTextureUnit);
        glBindTexture(GL_TEXTURE_2D, cache.TextureFor(*m.texture, TextureUse::Material));
    }
    GlProgram::Set(u.hasEmissionTexture, m.emissionTexture ? 1 : 0);
    // A relief drawn on fewer pixels than it was made for only sparkles: it flattens with the
    // picture's scale.
    GlProgram::Set(u.relief, m.emissionTexture ? m.reliefStrength * reliefScale_ : 0.0f);
    if (m.emissionTexture) {
        glActiveTexture(GL_TEXTURE0 + kEmissionUnit);
        glBindTexture(GL_TEXTURE_2D, cache.TextureFor(*m.emissionTexture, TextureUse::Material));
        GlProgram::Set(u.emissionTexel, Vec2(1.0f / std::max(m.emissionTexture->width, 1),
                                             1.0f / std::max(m.emissionTexture->height, 1)));
    }
}

void SceneRenderer::DrawCamera(const Camera& camera, const RenderWorld& world, const FrameLight& light,
                               GlTarget& target, GpuCache& cache, RenderStats& stats) {
    const ViewportRect& r = camera.rect;
    const int x = static_cast<int>(std::lround(r.x * target.width()));
    const int y = static_cast<int>(std::lround(r.y * target.height()));
    // The right edge is rounded and the left one subtracted, so neighbouring views meet without a
    // gap or an overlap. On a target 101 wide two halves become 0 to 51 and 51 to 101; rounding
    // each width would give 51 twice.
    const int w = static_cast<int>(std::lround((r.x + r.width) * target.width())) - x;
    const int h = static_cast<int>(std::lround((r.y + r.height) * target.height())) - y;
    if (w <= 0 || h <= 0) return;
    target.Bind();
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // A clear ignores the viewport; the scissor box is what confines it to this camera's
    // rectangle.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClear::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours already drawn, while the fresh depth puts this camera's objects in
        // front of them.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    const Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    const Vec3 eye = camera.transform().position();
    viewQueue_.BuildForView(viewProjection, eye, camera.cullingMask, world.renderers());
    const std::size_t base = UploadInstances(viewQueue_, cache);

    const LitUniforms& u = litAt_;
    lit_.Use();
    GlProgram::Set(u.viewProjection, viewProjection);
    GlProgram::Set(u.eye, eye);
    GlProgram::Set(u.lightDirection, light.direction);
    GlProgram::Set(u.lightColor, light.color);
    GlProgram::Set(u.sky, light.sky);
    GlProgram::Set(u.ground, light.ground);
    const bool shadows = shadowReady_ && light.shadowStrength > 0.0f;
    // Shadow-map UVs and depth in 0..1.
    const Mat4 toTexture = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    // The light's matrix yields -1 to 1, and halving then adding 0.5 maps that to the 0 to 1 a
    // texture lookup takes.
    GlProgram::Set(u.shadowMatrix, toTexture * shadowMatrix_);
    // At 0 the shader returns before it samples the map, so an old matrix or map has no effect.
    GlProgram::Set(u.shadowStrength, shadows ? light.shadowStrength : 0.0f);
    GlProgram::Set(u.shadowRadius, light.shadowRadius);
    GlProgram::Set(u.shadowBias, settings_.shadowBias);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.depth());

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The camera's view is mirrored (see Camera), which turns counter-clockwise faces clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    DrawBatches(viewQueue_.opaque(), base, 0, cache, stats);

    // The blended matrices follow all opaque ones in the block, so their count is where the
    // blended draws begin.
    std::size_t first = 0;
    for (const DrawBatch* b : viewQueue_.opaque()) first += b->instances.size();
    glEnable(GL_BLEND);
    // Blended surfaces are still tested against the opaque depth but write none, so they do not
    // hide one another or the particles drawn after them.
    glDepthMask(GL_FALSE);
    for (const DrawBatch* b : viewQueue_.blended()) {
        if (b->material->blend == BlendMode::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        // Drawn one batch at a time in the queue's order, since the blend function can change
        // between batches.
        DrawBatches({&b, 1}, base, first, cache, stats);
        first += b->instances.size();
    }
    // Relies on the state set above: blending on, depth tested but not written.
    DrawParticles(world, camera, viewProjection, cache, stats);
    // Puts back depth writes, blending, culling and winding, so that later passes do not inherit
    // this camera's mirrored setup.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void SceneRenderer::DrawParticles(const RenderWorld& world, const Camera& camera,
                                  const Mat4& viewProjection, GpuCache& cache, RenderStats& stats) {
    // Gathers the particles of all visible emitters into one block. The drawing loop below must
    // visit the emitters in the same order and with the same layer test, or its offsets would
    // point at other emitters' particles; the empty ones it also skips add nothing to the block.
    particleData_.clear();
    for (const ParticleEmitter* e : world.emitters()) {
        if (!camera.Sees(e->gameObject().layer)) continue;
        const ParticleSettings& s = e->settings;
        for (const Particle& p : e->particles()) {
            const Color c = e->ColorOf(p);
            // One particle in the order the vertex shader reads it; the last float only fills up
            // the fourth vec4.
            particleData_.insert(particleData_.end(),
                                 {p.position.x, p.position.y, p.position.z, e->SizeOf(p), c.r, c.g,
                                  c.b, c.a, p.velocity.x, p.velocity.y, p.velocity.z, p.angle, s.aspect,
                                  s.stretchWithSpeed ? 0.04f : 0.0f, s.spin > 0.0f ? 1.0f : 0.0f, 0.0f});
        }
    }
    if (particleData_.empty()) return;
    const std::size_t base = cache.stream().Write(particleData_.data(), particleData_.size() * sizeof(float));

    const Transform& t = camera.transform();
    const ParticleUniforms& u = particleAt_;
    particle_.Use();
    GlProgram::Set(u.viewProjection, viewProjection);
    GlProgram::Set(u.cameraRight, t.right());
    GlProgram::Set(u.cameraUp, t.up());
    GlProgram::Set(u.cameraForward, t.forward());
    // DrawCamera left culling on, and a quad laid along its velocity may show either side to the
    // camera.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(particleVao_);
    // The pointers set below refer to whichever buffer is bound now, so this must be the stream
    // and not the corners.
    glBindBuffer(GL_ARRAY_BUFFER, cache.stream().buffer());
    std::size_t first = 0;
    for (const ParticleEmitter* e : world.emitters()) {
        if (!camera.Sees(e->gameObject().layer) || e->particles().empty()) continue;
        // Any mode other than Transparent is drawn as additive, and with the soft round falloff
        // instead of a plain quad.
        const bool additive = e->settings.blend != BlendMode::Transparent;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        GlProgram::Set(u.soft, additive ? 1 : 0);
        for (GLuint i = 0; i < 4; ++i) {
            // Moves the four inputs to this emitter's first particle: after 100 particles they
            // start 100 * 64 = 6400 bytes into the block.
            glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, kParticleFloats * sizeof(float),
                                  reinterpret_cast<void*>(base + (first * kParticleFloats + 4 * i) * sizeof(float)));
        }
        const auto count = static_cast<GLsizei>(e->particles().size());
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
        first += e->particles().size();
        ++stats.drawCalls;
        stats.particles += count;
    }
    glBindVertexArray(0);
}

}  // namespace medal
