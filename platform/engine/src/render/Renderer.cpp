/*
 * Draws recorded frames with OpenGL ES 2 and can read the result back as an image. The constructor
 * builds the program and sets up the vertex layout and blending, which `draw` then relies on.
 * `draw` uploads the frame's vertices once and issues one draw call a batch, while `bindTexture`
 * uploads each bitmap on first use. Textures are kept by weak pointer: they go at the start of a
 * frame once their bitmap has died, or with the renderer.
 */
#include "render/Renderer.h"

#include "engine/Log.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstring>

namespace engine {

namespace {

// Pixels become clip space with y turned over: in a target 200 wide, x = 50 lands at -0.5, and y =
// 0 lands at the top, 1.
constexpr const char* VertexShader = R"(
attribute vec2 position;
attribute vec2 source;
attribute vec4 color;
uniform vec2 targetSize;
uniform vec2 textureSize;
varying vec2 texturePoint;
varying vec4 tint;
void main() {
    texturePoint = source / textureSize;
    tint = color;
    gl_Position = vec4(position / targetSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// The bias prefers the sharper of two mipmap levels; blending both would cost a software rasteriser dearly.
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D image;
uniform float isMask;
varying vec2 texturePoint;
varying vec4 tint;
void main() {
    vec4 texel = texture2D(image, texturePoint, -0.4);
    gl_FragColor = tint * vec4(texel.rgb + isMask * texel.a, texel.a);
})";

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// An entry's index is also its attribute location, both when the program is linked and when the
// constructor describes the buffer.
constexpr Attribute Attributes[] = {
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"source", 2, GL_FLOAT, offsetof(Vertex, source)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
};

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum type, const char* text) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, VertexShader);
    attach(GL_FRAGMENT_SHADER, FragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    for (GLuint index = 0; index < std::size(Attributes); ++index)
        glBindAttribLocation(program, index, Attributes[index].name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A failed link is only logged; the program is returned either way.
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logWarning(std::string("The shader cannot be built: ") + reason);
    }
    return program;
}

bool hasExtension(const char* name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The extension string is null when GL cannot answer, which counts as not having the
    // extension.
    return extensions && std::strstr(extensions, name);
}

} // namespace

// The uniform locations are asked of `program_`, so it must be declared before them in the class:
// members are initialised in order of declaration.
Renderer::Renderer()
    : program_(buildProgram()),
      targetSizeUniform_(glGetUniformLocation(program_, "targetSize")),
      textureSizeUniform_(glGetUniformLocation(program_, "textureSize")),
      isMaskUniform_(glGetUniformLocation(program_, "isMask")),
      canMipmapAnySize_(hasExtension("GL_OES_texture_npot")) {
    glUseProgram(program_);
    glGenBuffers(1, &vertexBuffer_);
    // The attribute pointers below record the buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (GLuint index = 0; index < std::size(Attributes); ++index) {
        const Attribute& attribute = Attributes[index];
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attribute.components, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
    // Mask rows are packed with one byte a pixel. By default GL expects rows to start at multiples
    // of four, and would take a row of 5 pixels to fill 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // The shader's output is premultiplied, so only what lies beneath is scaled by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

// The context the objects were made in must still be current.
Renderer::~Renderer() {
    for (const auto& [bitmap, texture] : textures_)
        glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(program_);
}

// The margin is counted from the target's lower left corner, as GL does. Clearing ignores the
// viewport, so the area around the frame turns black too.
void Renderer::draw(const DrawList& frame, Vec2 margin) {
    deleteUnusedTextures();
    glViewport(static_cast<GLint>(margin.x), static_cast<GLint>(margin.y), static_cast<GLsizei>(frame.pixels.width),
               static_cast<GLsizei>(frame.pixels.height));
    glClear(GL_COLOR_BUFFER_BIT);
    glUniform2f(targetSizeUniform_, frame.pixels.width, frame.pixels.height);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(Vertex)),
                 frame.vertices.data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : frame.batches) {
        // The texture must not be null here; the mesher's destructor fills in those left open.
        const Bitmap& bitmap = *batch.texture;
        bindTexture(batch.texture);
        glUniform2f(textureSizeUniform_, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
        glUniform1f(isMaskUniform_, bitmap.isMask ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

// Reads from the lower left corner of the current framebuffer, dropping any fraction of a pixel in
// the size.
Image Renderer::readPixels(Size size) const {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL's rows run from the bottom.
    const auto row = [&image](std::ptrdiff_t y) { return image.pixels.begin() + y * image.width; };
    // Swaps rows from the outside in: with 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::bindTexture(const std::shared_ptr<const Bitmap>& bitmap) {
    const auto [entry, isNew] = textures_.try_emplace(bitmap);
    if (isNew)
        glGenTextures(1, &entry->second);
    glBindTexture(GL_TEXTURE_2D, entry->second);
    // The pixels of a shared bitmap never change, so one upload is enough.
    if (!isNew)
        return;

    const GLenum format = bitmap->isMask ? GL_ALPHA : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), bitmap->width, bitmap->height, 0, format,
                 GL_UNSIGNED_BYTE, bitmap->bytes.data());
    const bool mipmapped = canMipmapAnySize_ && !bitmap->isMask;
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The default filter expects mipmaps, and a texture without them would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Without the extension, ES 2 can sample sizes that are not powers of two only when clamped to
    // the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Renderer::deleteUnusedTextures() {
    // The texture is deleted inside the test, while its name is still at hand; erasing the entry
    // alone would leak it.
    std::erase_if(textures_, [](const auto& entry) {
        const bool unused = entry.first.expired();
        if (unused)
            glDeleteTextures(1, &entry.second);
        return unused;
    });
}

} // namespace engine
