/*
 * Creates and deletes OpenGL objects by kind, and sets up textures, renderbuffers and vertex
 * attributes. The kind is kept beside the name because each kind has its own delete call. The
 * texture and renderbuffer helpers work through OpenGL's binding points, so they replace whatever
 * was bound there.
 */
#include "app/gl/GlObject.h"

namespace app {

GlObject::GlObject(Kind kind) : kind_(kind) {
    switch (kind) {
        // clang-format off
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
            // clang-format on
    }
}

// A moved-from object holds the name 0, which OpenGL's delete calls ignore.
GlObject::~GlObject() {
    switch (kind_) {
        // clang-format off
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
            // clang-format on
    }
}

GlObject CreateTexture(GLenum internalFormat, int width, int height, GLenum format, const void* bytes) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows come without padding. At the default alignment of 4, a one-byte texture 3 pixels wide
    // would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With null `bytes` this only reserves storage, whose contents are undefined until written.
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, bytes);
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    return texture;
}

void AttachRenderbuffer(GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format, int samples,
                        int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

// The vertex array bound now records the attribute along with the current array buffer, so both
// must be bound beforehand.
void DeclareAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace app
