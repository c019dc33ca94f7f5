/*
 * Compiles a vertex and a fragment shader, links them into one program and sets vector and matrix
 * uniforms by location. Build stops at the first stage that fails and puts the program's name, the
 * stage and the driver's log into the error. It needs a current GL context, as does the
 * destructor.
 */
#include "platform/desktop/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace medal {

namespace {

// Returns 0 on failure, which GL does not use as a shader name, with the driver's message in
// `log`; the caller owns a shader that is returned.
GLuint Compile(GLenum stage, const char* source, std::string& log) {
    const GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048];
        glGetShaderInfoLog(s, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    std::string log;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        // The vertex shader has already compiled by now and would leak without this.
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048];
        glGetProgramInfoLog(id_, sizeof buffer, nullptr, buffer);
        error = std::string(name) + " link: " + buffer;
        // The failed program stays in id_, so the destructor still deletes it.
        return false;
    }
    return true;
}

void GlProgram::Set(GLint l, const Vec2& v) { glUniform2fv(l, 1, glm::value_ptr(v)); }
void GlProgram::Set(GLint l, const Vec3& v) { glUniform3fv(l, 1, glm::value_ptr(v)); }
void GlProgram::Set(GLint l, const Vec4& v) { glUniform4fv(l, 1, glm::value_ptr(v)); }
// GL_FALSE means no transposing: glm stores matrices column by column, as GL expects.
void GlProgram::Set(GLint l, const Mat4& v) { glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(v)); }

}  // namespace medal
