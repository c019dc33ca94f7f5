/*
 * Owns a framebuffer with its attachments and recreates them when the requested size or format
 * changes. Ensure builds a colour target and EnsureShadow a depth-only one; both drop the old
 * objects through Release and finish in Complete, which checks the result and leaves the default
 * framebuffer bound. Callers therefore need Bind before drawing.
 */
#include "platform/desktop/GlTarget.h"

namespace medal {

GlTarget::~GlTarget() { Release(); }

void GlTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) {
        // Textures and renderbuffers have separate names in GL, so depthIsTexture_ must still
        // describe the object that depth_ was generated as.
        if (depthIsTexture_) {
            glDeleteTextures(1, &depth_);
        } else {
            glDeleteRenderbuffers(1, &depth_);
        }
    }
    // Zeroed names make a second Release do nothing and force the next Ensure to rebuild.
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// Checks whatever framebuffer is bound, so it must run while fbo_ still is. A failure releases
// everything, and the next request starts from nothing.
bool GlTarget::Complete() {
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Release();
    return ok;
}

bool GlTarget::Ensure(int width, int height, GLenum colorFormat, bool depth) {
    if (fbo_ && width == width_ && height == height_ && colorFormat == format_) return true;
    Release();
    width_ = width;
    height_ = height;
    format_ = colorFormat;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    const GLenum type = colorFormat == GL_RGBA8 ? GL_UNSIGNED_BYTE : GL_HALF_FLOAT;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), width, height, 0, GL_RGBA, type,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    if (depth) {
        depthIsTexture_ = false;
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    return Complete();
}

bool GlTarget::EnsureShadow(int size) {
    if (fbo_ && size == width_ && format_ == GL_DEPTH_COMPONENT24) return true;
    Release();
    width_ = height_ = size;
    format_ = GL_DEPTH_COMPONENT24;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    depthIsTexture_ = true;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float white[4] = {1, 1, 1, 1};  // outside the map counts as lit
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, white);
    // Sampling now returns the outcome of "reference <= stored depth" instead of the depth itself;
    // with linear filtering, neighbouring outcomes are blended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With no colour attachment, GL 3.3 counts the framebuffer as incomplete unless both buffers
    // are set to none.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    return Complete();
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

}  // namespace medal
