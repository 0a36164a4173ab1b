/*
 * Compiles two shader stages, links them and remembers where the uniforms are. A stage that does
 * not compile is logged and still attached; valid_ is decided by the link alone.
 */
#include "app/gl/Program.h"

namespace app {
namespace {
constexpr int kLogSize = 2048;
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    valid_ = linked == GL_TRUE;
    if (valid_) return;
    char log[kLogSize] = "";
    glGetProgramInfoLog(program_, kLogSize, nullptr, log);
    Log::Error("A shader does not link: ", log);
}

void Program::Attach(GLenum stage, const std::string& source) {
    // GLSL wants the version line before all else, so it is put here, ahead of any defines that
    // the source begins with.
    const char* pieces[] = {"#version 330 core\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[kLogSize] = "";
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
        Log::Error("A shader does not compile: ", log);
    }
    glAttachShader(program_, shader);
    // An attached shader is only marked for deletion and goes once the program lets go of it.
    glDeleteShader(shader);
}

GLint Program::Locate(std::string_view uniform) {
    if (const auto known = locations_.find(uniform); known != locations_.end()) return known->second;
    const std::string name(uniform);
    // A missing uniform is remembered too, as -1, which glUniform calls ignore.
    return locations_[name] = glGetUniformLocation(program_, name.c_str());
}

}  // namespace app
