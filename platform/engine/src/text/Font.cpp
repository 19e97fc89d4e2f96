/*
 * Hands out fonts by path and scales their face's measures, kept in ems, to the size asked for.
 * Widths are summed character by character, each taken from the face that fallback picks for it.
 * Opened fonts stay in a map that is never freed, so pointers to them keep working.
 */
#include "engine/Font.h"

#include "engine/Utf8.h"
#include "text/FontFace.h"

#include <map>
#include <stdexcept>

namespace engine {

const Font* Font::get(const std::string& path) {
    static auto& fonts = *new std::map<std::string, const Font*>;
    if (const auto found = fonts.find(path); found != fonts.end())
        return found->second;
    auto face = FontFace::open(path);
    if (!face && path == DefaultPath)
        throw std::runtime_error("The font " + path + " is missing from the app's files");
    // A path that fails to open is remembered as the default font, so it is tried once.
    const Font* font = face ? new Font(std::move(face)) : get();
    return fonts[path] = font;
}

Font::Font(std::unique_ptr<FontFace> face) : face_(std::move(face)) {}

Font::~Font() = default;

float Font::getAscent(float size) const {
    return face_->ascent() * size;
}

float Font::getDescent(float size) const {
    return face_->descent() * size;
}

float Font::getCapHeight(float size) const {
    return face_->capHeight() * size;
}

float Font::measure(std::string_view text, float size, float letterSpacing) const {
    float width = 0;
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = utf8::next(text, offset);
        // Spacing goes between characters: three characters get it twice.
        width += getAdvance(character, size, previous) + (previous ? letterSpacing : 0);
        previous = character;
    }
    return width;
}

float Font::getAdvance(char32_t character, float size, char32_t previous) const {
    FontFace& face = face_->faceFor(character);
    const FontFace::Glyph glyph = face.glyph(character);
    // Kerning needs two indices of one face, so the previous character is looked up in this one.
    return (glyph.advance + (previous ? face.kerning(face.glyph(previous).index, glyph.index) : 0)) * size;
}

bool Font::hasGlyph(char32_t character) const {
    return face_->glyph(character).index != 0;
}

} // namespace engine
