/*
 * Wraps a FreeType face: metrics are read unscaled and turned into ems, while drawing sets a pixel
 * size and renders an outline to a coverage mask. Metrics and drawing share the face's single
 * glyph slot, so each load overwrites what the one before left there. Fallback for a missing
 * character goes from this face to the default font and then to the installed ones.
 */
#include "text/FontFace.h"

#include "engine/FileUtils.h"
#include "engine/Font.h"
#include "text/InstalledFonts.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float Subpixels = 64;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

} // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path, long index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library(), FileUtils::shared()->fullPathForFilename(path).c_str(), index, &face) != 0)
        return nullptr;
    const bool scalable = FT_IS_SCALABLE(face);
    // Owned before the scalable test decides, so a rejected face is still closed by the
    // destructor.
    auto opened = std::make_unique<FontFace>(face);
    return scalable ? std::move(opened) : nullptr;
}

FontFace::FontFace(FT_Face face) : face_(face) {
    // Index 0 means that the face has no H; the ascent then stands in for the height of capitals.
    const bool hasCapitals = FT_Get_Char_Index(face_, 'H') != 0 && FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE) == 0;
    capHeight_ = hasCapitals ? toEms(face_->glyph->metrics.horiBearingY) : ascent();
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

float FontFace::toEms(long units) const {
    return static_cast<float>(units) / face_->units_per_EM;
}

float FontFace::ascent() const {
    return toEms(face_->ascender);
}

float FontFace::descent() const {
    // FreeType gives the descender as negative below the baseline; callers get a positive depth.
    return toEms(std::abs(face_->descender));
}

FontFace::Glyph FontFace::glyph(char32_t character) {
    // Looked up once per character. A failed load is kept too, with an advance of 0.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = FT_Get_Char_Index(face_, character);
        if (FT_Load_Glyph(face_, glyph.index, FT_LOAD_NO_SCALE) == 0)
            glyph.advance = toEms(face_->glyph->metrics.horiAdvance);
    }
    return glyph;
}

float FontFace::kerning(unsigned left, unsigned right) const {
    FT_Vector distance{};
    FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &distance);
    return toEms(distance.x);
}

FontFace& FontFace::faceFor(char32_t character) {
    if (glyph(character).index != 0)
        return *this;
    if (FontFace& shipped = Font::get()->getFace(); shipped.glyph(character).index != 0)
        return shipped;
    FontFace* installed = InstalledFonts::faceFor(character);
    // With no face found, this one draws its glyph 0, the missing-character sign.
    return installed ? *installed : *this;
}

FontFace::Raster FontFace::rasterise(unsigned index, float pixels, float shift) {
    // Unhinted, so that a text is exactly as wide as it was measured, at every scale.
    if (FT_Set_Char_Size(face_, 0, std::lround(pixels * Subpixels), 0, 0) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = face_->glyph;
    // The outline moves before rendering, in 64ths: a shift of 0.25 is 16 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * Subpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    Raster raster{{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), true},
                  {static_cast<float>(slot->bitmap_left), static_cast<float>(-slot->bitmap_top)}};
    for (std::ptrdiff_t row = 0; row < raster.mask.height; ++row) {
        // Rows in FreeType's buffer lie a pitch apart, which may exceed the width, so they are
        // copied one by one into a tight mask.
        const unsigned char* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        raster.mask.bytes.insert(raster.mask.bytes.end(), first, first + raster.mask.width);
    }
    return raster;
}

} // namespace engine
