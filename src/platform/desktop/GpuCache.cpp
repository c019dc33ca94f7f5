/*
 * Keeps GL copies of meshes and bitmaps and hands them out for drawing. MeshFor and TextureFor
 * look an entry up, upload it when it is new or its source has changed, and stamp it with the
 * current frame number. BeginFrame advances that number, and Collect deletes the entries whose
 * stamp has grown too old. Instance matrices live in the shared stream buffer instead, and
 * PointInstances aims a mesh's vertex array at them. All of it, the destructor included, needs the
 * GL context to be current.
 */
#include "platform/desktop/GpuCache.h"

#include <cstddef>

namespace medal {

namespace {
// Kept this long after its last use: long enough that a window closed and opened again does not
// upload its sprites anew, short enough that a previous scene's meshes go soon after a load.
constexpr long long kKeepFrames = 300;
}

GpuCache::GpuCache() = default;

GpuCache::~GpuCache() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
}

void GpuCache::BeginFrame() {
    ++frame_;
    stream_.BeginFrame();
}

void GpuCache::EndFrame() { stream_.EndFrame(); }

// The reference stays valid while other meshes are added, since an unordered_map does not move its
// elements; it ends when Collect erases the entry.
const GpuMesh& GpuCache::MeshFor(const Mesh& mesh) {
    GpuMesh& gpu = meshes_[mesh.id()];
    // A new entry has vao 0, which forces the first upload whatever the mesh's version is.
    if (!gpu.vao || gpu.version != mesh.version()) Upload(gpu, mesh);
    gpu.lastUsed = frame_;
    return gpu;
}

// Reuses the GL names on a later upload, so only the contents are replaced. It leaves no vertex
// array bound, so a caller must bind the one it wants afterwards.
void GpuCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ibo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // The index buffer's binding is stored in the bound vertex array, so this has to happen before
    // that array is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // A mat4 attribute takes four consecutive locations, one per column, here 3 to 6. The divisor
    // of 1 moves them on once per instance instead of once per vertex.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(3 + i);
        glVertexAttribDivisor(3 + i, 1);
    }
    PointInstances(0);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.version = mesh.version();
}

// Changes whichever vertex array is bound, so the mesh's array must be bound first. Each matrix is
// 64 bytes and its columns lie 16 apart: with an offset of 128, location 3 reads from byte 128 and
// location 4 from byte 144.
void GpuCache::PointInstances(std::size_t byteOffset) const {
    glBindBuffer(GL_ARRAY_BUFFER, stream_.buffer());
    constexpr auto kStride = static_cast<GLsizei>(sizeof(float) * 16);
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<void*>(byteOffset + sizeof(float) * 4 * i));
    }
}

// The use is part of the key, so one bitmap drawn both as a material and in the interface has two
// textures with their own filtering and wrapping.
GLuint GpuCache::TextureFor(const Bitmap& bitmap, TextureUse use) {
    GpuTexture& gpu = textures_[{&bitmap, use}];
    if (!gpu.id || gpu.version != bitmap.version || gpu.width != bitmap.width ||
        gpu.height != bitmap.height || gpu.channels != bitmap.channels) {
        Upload(gpu, bitmap, use);
    }
    gpu.lastUsed = frame_;
    return gpu.id;
}

void GpuCache::Upload(GpuTexture& gpu, const Bitmap& bitmap, TextureUse use) {
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // GL otherwise expects rows aligned to 4 bytes, which would skew one-channel bitmaps whose
    // width is no multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool coverage = bitmap.channels == 1;
    // A bitmap that is empty or has fewer bytes than its size calls for becomes a single white
    // texel, so no read goes past its pixels.
    const bool valid = bitmap.width > 0 && bitmap.height > 0 &&
                       bitmap.pixels.size() >= static_cast<std::size_t>(bitmap.width) *
                                                   bitmap.height * bitmap.channels;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, valid ? bitmap.width : 1,
                 valid ? bitmap.height : 1, 0, coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                 valid ? bitmap.pixels.data() : white);
    const bool material = use == TextureUse::Material;
    if (material) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, material ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = material ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The bitmap's own size is recorded even when the white texel took its place; otherwise
    // TextureFor would see a difference and upload again at each call.
    gpu.version = bitmap.version;
    gpu.width = bitmap.width;
    gpu.height = bitmap.height;
    gpu.channels = bitmap.channels;
}

void GpuCache::Collect() {
    std::erase_if(meshes_, [this](auto& entry) {
        const GpuMesh& m = entry.second;
        // An entry last used in frame 100 survives up to frame 400 and is deleted in frame 401.
        if (frame_ - m.lastUsed <= kKeepFrames) return false;
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        return true;
    });
    std::erase_if(textures_, [this](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
        glDeleteTextures(1, &entry.second.id);
        return true;
    });
}

}  // namespace medal
