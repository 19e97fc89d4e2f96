#pragma once

#include "render/DrawList.h"

#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

/// One font file, through FreeType. Measures are in ems.
class FontFace {
public:
    struct Glyph {
        /// 0 when the face lacks the character.
        unsigned index = 0;
        float advance = 0;
    };

    struct Raster {
        Bitmap mask;
        /// From the pen to the mask's top left.
        Vec2 offset;
    };

    /// Null when the file is absent or no scalable font. `index` picks a face of a collection.
    static std::unique_ptr<FontFace> open(const std::string& path, long index = 0);

    explicit FontFace(FT_FaceRec_* face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float ascent() const;
    float descent() const;
    float capHeight() const { return capHeight_; }
    Glyph glyph(char32_t character);
    float kerning(unsigned left, unsigned right) const;
    /// The first that has the character of this face, the default one and the installed fonts; this face when none
    /// has it.
    FontFace& faceFor(char32_t character);

    /// At an em of `pixels`, moved right by `shift` of a pixel.
    Raster rasterise(unsigned index, float pixels, float shift);

private:
    float toEms(long units) const;

    FT_FaceRec_* face_;
    float capHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
