#pragma once
#include <epoxy/gl.h>

namespace medal {

// An off-screen picture: one colour texture and, when asked, a depth buffer (a texture, so the
// shadow map can be sampled).
class GlTarget {
public:
    GlTarget() = default;
    ~GlTarget();
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    // Makes the target `width` x `height`, keeping it when it already is; false if the driver
    // refuses the combination.
    bool Ensure(int width, int height, GLenum colorFormat, bool depth);
    // A depth-only target whose depth texture compares, for hardware-filtered shadow lookups.
    bool EnsureShadow(int size);
    void Bind() const;

    GLuint framebuffer() const { return fbo_; }
    GLuint color() const { return color_; }
    GLuint depth() const { return depth_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    bool Complete();

    GLuint fbo_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    bool depthIsTexture_ = false;
    int width_ = 0;
    int height_ = 0;
    GLenum format_ = 0;
};

}  // namespace medal
