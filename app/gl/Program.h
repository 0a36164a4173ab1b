#pragma once

#include <map>

#include "app/Prelude.h"
#include "app/gl/GlObject.h"

namespace app {

/// A GLSL 3.30 program. Setting a uniform that it does not have does nothing.
class Program {
public:
    /// A program that fails to build logs why and is not `valid`.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    bool valid() const { return valid_; }
    void Use() const { glUseProgram(program_); }

    // These act on the program in use.
    void Set(std::string_view uniform, int value) { glUniform1i(Locate(uniform), value); }
    void Set(std::string_view uniform, float value) { glUniform1f(Locate(uniform), value); }
    void Set(std::string_view uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, glm::ivec4 value) { glUniform4iv(Locate(uniform), 1, &value.x); }
    void Set(std::string_view uniform, Color value) {
        glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
    }
    void Set(std::string_view uniform, const Mat4& value) {
        glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    void Attach(GLenum stage, const std::string& source);
    GLint Locate(std::string_view uniform);

    GlObject program_{GlObject::Kind::Program};
    std::map<std::string, GLint, std::less<>> locations_;
    bool valid_ = false;
};

}  // namespace app
