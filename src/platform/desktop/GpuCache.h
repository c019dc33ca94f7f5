#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "platform/Bitmap.h"
#include "platform/desktop/StreamBuffer.h"
#include "platform/render/Mesh.h"

namespace medal {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    std::uint32_t version = 0;
    long long lastUsed = 0;
};

enum class TextureUse {
    Material,   // repeats (for scrolling) and mip-maps (medal faces seen small)
    Interface,  // clamped, no mip-maps: sprites and the glyph atlas drawn near 1:1
};

// GPU copies of CPU meshes and bitmaps, uploaded on first use and again when their version
// changes, freed when unused for a while (their owners may be gone).
class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    void BeginFrame();
    // After the frame's last draw.
    void EndFrame();
    // The mesh's vertex array; its instance matrices (locations 3 to 6) are pointed at the
    // stream's data with PointInstances before each draw.
    const GpuMesh& MeshFor(const Mesh& mesh);
    GLuint TextureFor(const Bitmap& bitmap, TextureUse use);
    // Frees what was not used in the last frames.
    void Collect();

    // Every frame's changing vertex data: instance matrices, particles, interface quads.
    StreamBuffer& stream() { return stream_; }
    // Points the bound vertex array's instance matrices at the stream, `byteOffset` in.
    void PointInstances(std::size_t byteOffset) const;

private:
    struct TextureKey {
        const Bitmap* bitmap;
        TextureUse use;
        bool operator==(const TextureKey&) const = default;
    };
    struct TextureKeyHash {
        std::size_t operator()(const TextureKey& k) const {
            return std::hash<const void*>()(k.bitmap) ^ static_cast<std::size_t>(k.use);
        }
    };
    struct GpuTexture {
        GLuint id = 0;
        std::uint32_t version = 0;
        int width = 0, height = 0, channels = 0;
        long long lastUsed = 0;
    };

    void Upload(GpuMesh& gpu, const Mesh& mesh);
    static void Upload(GpuTexture& gpu, const Bitmap& bitmap, TextureUse use);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<TextureKey, GpuTexture, TextureKeyHash> textures_;
    StreamBuffer stream_;
    long long frame_ = 0;
};

}  // namespace medal
