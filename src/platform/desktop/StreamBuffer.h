#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstddef>

namespace medal {

// Vertex data that changes every frame (instance matrices, particles, the interface's quads),
// written without the driver re-specifying or copying a buffer. The buffer is split into one
// region per frame in flight; a frame appends to its own region while the GPU may still read the
// two before it. Where the driver can map a buffer for good (GL 4.4 buffer storage) the data is
// copied straight into it; elsewhere it is written with glBufferSubData into the same storage.
// The buffer is made again, larger, only when a frame needs more than a region holds.
class StreamBuffer {
public:
    StreamBuffer();
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Moves to the next region, first waiting for the GPU to be done with it (it normally is).
    void BeginFrame();
    // Marks where the GPU's reading of this frame's region ends.
    void EndFrame();
    // Copies `bytes` into this frame's region and returns their byte offset in buffer(), which is
    // bound to GL_ARRAY_BUFFER on return. Offsets are aligned for any vertex attribute.
    std::size_t Write(const void* data, std::size_t bytes);
    GLuint buffer() const { return buffer_; }

private:
    static constexpr int kRegions = 3;
    void Allocate(std::size_t regionBytes);
    void Release();

    bool persistent_ = false;
    GLuint buffer_ = 0;
    unsigned char* mapped_ = nullptr;
    std::size_t regionBytes_ = 0;
    std::size_t used_ = 0;  // of the current region
    int region_ = 0;
    std::array<GLsync, kRegions> fences_{};
};

}  // namespace medal
