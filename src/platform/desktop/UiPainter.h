#pragma once
#include <string>
#include <vector>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GpuCache.h"
#include "platform/render/RenderStats.h"
#include "platform/ui/UiDrawList.h"

namespace medal {

// Draws the UI's quads over the finished 3D picture, in list order, one call per run of quads
// that share a texture.
class UiPainter {
public:
    UiPainter() = default;
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    bool Init(std::string& error);
    // The bound framebuffer's viewport must cover the design area.
    void Draw(const UiDrawList& list, GpuCache& cache, RenderStats& stats);

private:
    void Flush(const Bitmap* texture, std::size_t firstQuad, std::size_t quads, GpuCache& cache,
               RenderStats& stats);
    // Quads' corners share one index pattern, made again only when a list has more quads.
    void EnsureIndices(std::size_t quads);

    GlProgram program_;
    GLint projectionAt_ = -1;
    GLint modeAt_ = -1;
    GLuint vao_ = 0;
    GLuint ibo_ = 0;
    std::size_t indexQuads_ = 0;
    std::vector<float> vertices_;
};

}  // namespace medal
