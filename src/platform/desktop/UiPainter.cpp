/*
 * Turns a list of coloured, optionally textured quads into vertices, streams them in one write and
 * draws them blended. Init builds the program and vertex array and must succeed before Draw. Draw
 * points the attributes at the streamed data, grows the shared index buffer if needed and calls
 * Flush for each run of neighbouring quads with the same texture. Flush relies on the program,
 * vertex array and blend state Draw has set.
 */
#include "platform/desktop/UiPainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/Letterbox.h"

namespace medal {

namespace {

constexpr int kFloatsPerVertex = 8;  // position, uv, colour

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    // Bitmaps are stored top row first while v = 0 means the bottom of the image.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Mode 0: flat colour; 1: the texture's one channel is coverage (glyphs); 2: an RGBA sprite.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) c.a *= texture(uTexture, vUv).r;
    else if (uMode == 2) c *= texture(uTexture, vUv);
    fragColor = c;
}
)";

}  // namespace

UiPainter::~UiPainter() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool UiPainter::Init(std::string& error) {
    if (!program_.Build("ui", kVertex, kFragment, error)) return false;
    program_.Use();
    GlProgram::Set(program_.Locate("uTexture"), 0);
    projectionAt_ = program_.Locate("uProjection");
    modeAt_ = program_.Locate("uMode");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
    // The vertex array records this binding, so binding vao_ brings ibo_ back; EnsureIndices
    // uploads through it and needs vao_ bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
    return true;
}

void UiPainter::EnsureIndices(std::size_t quads) {
    if (quads <= indexQuads_) return;
    // Makes room for double the request: 100 quads build indices for 200, and later lists up to
    // that size return above.
    indexQuads_ = quads * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    for (std::uint32_t q = 0; q < indexQuads_; ++q) {
        const std::uint32_t b = q * 4;
        // Quad 1 has b = 4 and gives triangles 4 5 6 and 4 6 7, which fits the corner order Draw
        // writes, going around the quad.
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void UiPainter::Draw(const UiDrawList& list, GpuCache& cache, RenderStats& stats) {
    if (list.quads.empty()) return;
    vertices_.clear();
    for (const UiQuad& q : list.quads) {
        const Vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
        const Vec2 uvs[4] = {q.uvMin, {q.uvMax.x, q.uvMin.y}, q.uvMax, {q.uvMin.x, q.uvMax.y}};
        for (int i = 0; i < 4; ++i) {
            vertices_.insert(vertices_.end(), {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, q.color.r,
                                               q.color.g, q.color.b, q.color.a});
        }
    }
    const std::size_t base = cache.stream().Write(vertices_.data(), vertices_.size() * sizeof(float));
    glBindVertexArray(vao_);
    // buffer() is read after Write, which may have replaced the buffer; the attributes are set on
    // each Draw because base moves.
    glBindBuffer(GL_ARRAY_BUFFER, cache.stream().buffer());
    constexpr auto kStride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(base));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(base + 2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(base + 4 * sizeof(float)));
    EnsureIndices(list.quads.size());

    program_.Use();
    const Vec2 design = Letterbox::kDesignSize;
    GlProgram::Set(projectionAt_, glm::ortho(0.0f, design.x, 0.0f, design.y, -1.0f, 1.0f));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes a source factor of GL_ONE so coverage adds up: 0.5 over an opaque 1 leaves 0.5 +
    // 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t runStart = 0;
    // The extra step at i == size closes the last run. Textures A A B flush (0, 2) at i = 2 and
    // (2, 1) at i = 3; A B A stays three runs, since merging would change which quad covers which.
    for (std::size_t i = 1; i <= list.quads.size(); ++i) {
        if (i == list.quads.size() || list.quads[i].texture != list.quads[runStart].texture) {
            Flush(list.quads[runStart].texture, runStart, i - runStart, cache, stats);
            runStart = i;
        }
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiPainter::Flush(const Bitmap* texture, std::size_t firstQuad, std::size_t quads, GpuCache& cache,
                      RenderStats& stats) {
    int mode = 0;
    if (texture) {
        mode = texture->channels == 1 ? 1 : 2;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, cache.TextureFor(*texture, TextureUse::Interface));
    }
    GlProgram::Set(modeAt_, mode);
    // With an index buffer bound, the last argument is a byte offset into it: firstQuad 2 starts
    // at 2 * 6 * 4 = 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstQuad * 6 * sizeof(std::uint32_t)));
    ++stats.drawCalls;
}

}  // namespace medal
