/*
 * Builds an OpenGL program from two shader sources and owns it until destruction. The constructor
 * compiles both, links them and throws a runtime_error with the driver's log on failure, so a
 * finished object holds a linked program. It needs a current context.
 */
#include "desktop/ShaderProgram.h"

#include <stdexcept>

#include "desktop/GlHeaders.h"

namespace ma::desktop {

namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // OpenGL only marks attached shaders for deletion, so they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        // A constructor that throws never reaches its destructor, so the program is deleted here.
        glDeleteProgram(id_);
        throw std::runtime_error(std::string("shaders do not link: ") + log);
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

int ShaderProgram::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use, which glUniform calls silently ignore.
    return glGetUniformLocation(id_, name);
}

void ShaderProgram::Use() const {
    glUseProgram(id_);
}

}  // namespace ma::desktop
