#pragma once
#include <epoxy/gl.h>

#include <string>

#include "platform/Math.h"

namespace medal {

// A linked vertex and fragment shader. Its users look their uniforms' locations up once, after
// building it, and set values by location: a frame builds no names and searches no tables.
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

    // -1 for a uniform the shader does not have (or that the compiler removed); setting it is
    // then ignored by GL.
    GLint Locate(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

    // The program must be in use.
    static void Set(GLint location, int v) { glUniform1i(location, v); }
    static void Set(GLint location, float v) { glUniform1f(location, v); }
    static void Set(GLint location, const Vec2& v);
    static void Set(GLint location, const Vec3& v);
    static void Set(GLint location, const Vec4& v);
    static void Set(GLint location, const Mat4& v);

private:
    GLuint id_ = 0;
};

}  // namespace medal
