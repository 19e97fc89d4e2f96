#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FontFace;

/// A typeface at every size. Sizes are em heights, and measures come in the same unit, whatever the screen's scale.
/// A character that the face lacks is taken from the default one. Fonts live for the whole run. Engine thread only.
class Font {
public:
    static constexpr const char* DefaultPath = "fonts/OpenSans-Regular.ttf";

    /// Never null: a file that is absent or no font gives the default font.
    static const Font* get(const std::string& path = DefaultPath);

    explicit Font(std::unique_ptr<FontFace> face);
    ~Font();

    /// How far a line reaches above and below its baseline; both are positive.
    float getAscent(float size) const;
    float getDescent(float size) const;
    float getLineHeight(float size) const { return getAscent(size) + getDescent(size); }
    /// The height of a capital letter, by which a label is centred optically.
    float getCapHeight(float size) const;
    /// The width of one line of UTF-8 text. `letterSpacing` goes between the characters.
    float measure(std::string_view text, float size, float letterSpacing = 0) const;
    /// What `character` adds to a line that ends in `previous` (0 for none), kerning included and letter spacing not.
    float getAdvance(char32_t character, float size, char32_t previous = 0) const;
    bool hasGlyph(char32_t character) const;

    /// For the renderer.
    FontFace& getFace() const { return *face_; }

private:
    std::unique_ptr<FontFace> face_;
};

} // namespace engine
