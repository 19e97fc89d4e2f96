/*
 * Draws recorded triangle lists with one shader program, one vertex buffer and a cache of
 * textures. The constructor sets the program, buffer, vertex layout and blending once, and `draw`
 * relies on that state still being current. For each frame `draw` drops the textures of bitmaps
 * that have died, uploads the vertices in one go, then lets `bind` choose a texture before each
 * draw call. The cache holds weak pointers, so it never keeps a bitmap alive.
 */
#include "render/GlRenderer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr auto VertexShader = R"(
attribute vec2 position;
attribute vec2 source;
attribute vec4 color;
uniform vec2 frameScale;
uniform vec2 sourceScale;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(position * frameScale + vec2(-1.0, 1.0), 0.0, 1.0);
    place = source * sourceScale;
    tint = color;
})";

// A `GL_ALPHA` texture samples with black as its colour. Adding its alpha makes a mask
// premultiplied white, which the tint then colours.
constexpr auto FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
uniform float isMask;
varying vec2 place;
varying vec4 tint;
void main() {
    vec4 texel = texture2D(image, place);
    gl_FragColor = tint * vec4(texel.rgb + texel.a * isMask, texel.a);
})";

// Deleting only marks the shader, which lives on while attached. A failed compile shows up as a
// failed link, which the constructor checks.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void describe(GLuint program, const char* attribute, int count, GLenum type, std::size_t offset) {
    const auto location = static_cast<GLuint>(glGetAttribLocation(program, attribute));
    glEnableVertexAttribArray(location);
    // With a buffer bound, the pointer argument is an offset into it, so the buffer must be bound
    // first. Bytes are normalised, so 255 arrives as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

GlRenderer::GlRenderer() {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, VertexShader);
    attach(program, GL_FRAGMENT_SHADER, FragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("the graphics driver cannot run OpenGL ES 2 shaders");
    glUseProgram(program);
    frameScale_ = glGetUniformLocation(program, "frameScale");
    sourceScale_ = glGetUniformLocation(program, "sourceScale");
    isMask_ = glGetUniformLocation(program, "isMask");
    canMipmap_ = std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "GL_OES_texture_npot");

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describe(program, "position", 2, GL_FLOAT, offsetof(Vertex, position));
    describe(program, "source", 2, GL_FLOAT, offsetof(Vertex, source));
    describe(program, "color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole; scaling it by alpha here would
    // darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlRenderer::draw(const DrawList& frame, Size target) {
    dropDeadTextures();
    const auto [width, height] = frame.pixels;
    // An 800-pixel frame in a 1000-pixel target starts at 100.
    glViewport(static_cast<GLint>((target.width - width) / 2), static_cast<GLint>((target.height - height) / 2),
               static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glClear(GL_COLOR_BUFFER_BIT);
    // The negative height flips y, as frames count down from the top and GL counts up.
    glUniform2f(frameScale_, 2 / width, -2 / height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(Vertex)), frame.vertices.data(), GL_STREAM_DRAW);
    for (const auto& batch : frame.batches) {
        bind(batch.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

void GlRenderer::bind(const std::shared_ptr<const Bitmap>& bitmap) {
    glUniform2f(sourceScale_, 1 / static_cast<float>(bitmap->width), 1 / static_cast<float>(bitmap->height));
    glUniform1f(isMask_, bitmap->isMask ? 1 : 0);
    // Keys are ordered by owner rather than address, so an expired entry keeps its place and a new
    // bitmap at a reused address cannot match it.
    const auto [entry, isNew] = textures_.try_emplace(bitmap);
    if (isNew)
        glGenTextures(1, &entry->second);
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!isNew)
        return;

    const GLenum format = bitmap->isMask ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), bitmap->width, bitmap->height, 0, format, GL_UNSIGNED_BYTE, bitmap->bytes.data());
    // Without the extension, ES 2 makes mipmaps only for power-of-two sizes.
    const bool mipmapped = canMipmap_ && !bitmap->isMask;
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlRenderer::dropDeadTextures() {
    std::erase_if(textures_, [](const auto& entry) {
        const bool dead = entry.first.expired();
        if (dead)
            glDeleteTextures(1, &entry.second);
        return dead;
    });
}

} // namespace engine
