#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace app {

/// Owns the name of an OpenGL object. The context must outlive it.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    ~GlObject();

    operator GLuint() const { return name_; }

private:
    Kind kind_;
    GLuint name_ = 0;
};

/// Makes a texture, left bound, that is filtered and does not repeat.
GlObject CreateTexture(GLenum internalFormat, int width, int height, GLenum format, const void* bytes);

/// Gives `framebuffer`'s `attachment` the renderbuffer `storage`, made anew with `samples` samples of
/// `format` (none for a plain one). Leaves both bound.
void AttachRenderbuffer(GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format, int samples,
                        int width, int height);

/// Declares `floats` floats at `offset` of the bound buffer's vertices as the attribute at `location`.
void DeclareAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

}  // namespace app
