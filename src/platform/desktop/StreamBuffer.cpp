/*
 * Streams per-frame vertex data through one buffer cut into equal regions used in rotation.
 * BeginFrame steps to the next region and waits on the fence left there, each Write appends at
 * used_ and returns an offset, and EndFrame leaves a new fence. A write that does not fit makes
 * Allocate replace the whole buffer, so an offset belongs to the buffer() read right after its own
 * Write.
 */
#include "platform/desktop/StreamBuffer.h"

#include <algorithm>
#include <cstring>

namespace medal {

namespace {
constexpr std::size_t kAlignment = 64;
constexpr std::size_t kFirstRegionBytes = 256 * 1024;  // the table's instances and screen fit
constexpr GLuint64 kFenceWaitNs = 1'000'000'000;        // a frame in flight never takes longer
}  // namespace

StreamBuffer::StreamBuffer()
    : persistent_(epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage")) {
    Allocate(kFirstRegionBytes);
}

StreamBuffer::~StreamBuffer() { Release(); }

void StreamBuffer::Release() {
    for (GLsync& f : fences_) {
        if (f) glDeleteSync(f);
        f = nullptr;
    }
    if (!buffer_) return;
    if (mapped_) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glUnmapBuffer(GL_ARRAY_BUFFER);
        mapped_ = nullptr;
    }
    glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
}

void StreamBuffer::Allocate(std::size_t regionBytes) {
    // Draws already issued keep reading the old storage: GL frees it once they are done.
    Release();
    regionBytes_ = regionBytes;
    const auto total = static_cast<GLsizeiptr>(regionBytes_ * kRegions);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (persistent_) {
        const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
        glBufferStorage(GL_ARRAY_BUFFER, total, nullptr, flags);
        mapped_ = static_cast<unsigned char*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, total, flags));
        persistent_ = mapped_ != nullptr;
    }
    if (!persistent_) glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
    // Release dropped the fences, so a frame that grows midway carries on in region 0 of the new
    // storage, and EndFrame fences that region.
    region_ = 0;
    used_ = 0;
}

void StreamBuffer::BeginFrame() {
    region_ = (region_ + 1) % kRegions;
    used_ = 0;
    GLsync& fence = fences_[static_cast<std::size_t>(region_)];
    if (!fence) return;
    // The flush bit submits the fence if it is still queued; without it the wait could be for a
    // command the GPU has not received.
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kFenceWaitNs);
    glDeleteSync(fence);
    fence = nullptr;
}

void StreamBuffer::EndFrame() {
    GLsync& fence = fences_[static_cast<std::size_t>(region_)];
    if (fence) glDeleteSync(fence);
    fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

std::size_t StreamBuffer::Write(const void* data, std::size_t bytes) {
    // Rounds up to a multiple of 64 within the region: used_ 100 gives 163 / 64 * 64 = 128.
    const std::size_t start = (used_ + kAlignment - 1) / kAlignment * kAlignment;
    if (start + bytes > regionBytes_) {
        // A larger frame than any before: twice what it needs, so growing stays rare.
        Allocate(std::max(regionBytes_, (start + bytes) * 2));
        // used_ is 0 again and the region now holds at least twice `bytes`, so the recursion goes
        // one level deep.
        return Write(data, bytes);
    }
    const std::size_t offset = static_cast<std::size_t>(region_) * regionBytes_ + start;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (persistent_) {
        std::memcpy(mapped_ + offset, data, bytes);
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    }
    used_ = start + bytes;
    return offset;
}

}  // namespace medal
