#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "platform/Math.h"

namespace medal {

// A linked vertex and fragment shader with its uniform locations looked up once.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `name` appears in the error when a stage fails to compile or the link fails.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(id_); }

    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, const Vec2& v);
    void Set(const char* uniform, const Vec3& v);
    void Set(const char* uniform, const Vec4& v);
    void Set(const char* uniform, const Mat4& v);

private:
    GLint Location(const char* uniform);

    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace medal
