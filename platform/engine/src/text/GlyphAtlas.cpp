/*
 * Packs glyph masks into one bitmap, left to right on shelves, and remembers where each went. A
 * lookup that misses rasterises and places the glyph; a snapshot copies the bitmap only after
 * something was placed. Starting afresh drops all positions, so rectangles taken earlier no longer
 * hold.
 */
#include "text/GlyphAtlas.h"

#include "text/FontFace.h"

namespace engine {
namespace {

constexpr int Width = 1024;
constexpr int HeightStep = 128;
constexpr int MostHeight = 4096;
constexpr int CrowdedHeight = 1536;
constexpr int SolidSide = 4;
/// Keeps neighbours out of a glyph's filtered edge.
constexpr int Gap = 2;

} // namespace

GlyphAtlas& GlyphAtlas::shared() {
    static auto* const instance = new GlyphAtlas;
    return *instance;
}

void GlyphAtlas::reset() {
    glyphs_.clear();
    bitmap_ = {Width, 0, true};
    shelfX_ = shelfTop_ = shelfBottom_ = 0;
    // Placed first, it covers pixels 1 to 4 both ways, and so the point that solid shapes sample.
    place({SolidSide, SolidSide, true, std::vector<std::uint8_t>(std::size_t{SolidSide} * SolidSide, 255)});
}

void GlyphAtlas::makeRoom() {
    if (shelfBottom_ > CrowdedHeight)
        reset();
}

const GlyphAtlas::Glyph& GlyphAtlas::get(FontFace& face, unsigned index, float pixels, float shift) {
    const auto [entry, isNew] = glyphs_.try_emplace({&face, index, pixels, shift});
    if (isNew) {
        const FontFace::Raster raster = face.rasterise(index, pixels, shift);
        entry->second = {place(raster.mask), raster.offset};
    }
    return entry->second;
}

Rect GlyphAtlas::place(const Bitmap& mask) {
    if (shelfX_ + mask.width + 2 * Gap > Width) {
        shelfX_ = 0;
        shelfTop_ = shelfBottom_;
    }
    const int left = shelfX_ + 1;
    const int top = shelfTop_ + 1;
    // An empty rectangle is cached like any other, so a glyph that found no room stays undrawn
    // until the next reset.
    if (mask.bytes.empty() || mask.width + 2 * Gap > Width || top + mask.height + Gap > MostHeight)
        return {};
    shelfX_ += mask.width + Gap;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + mask.height + Gap);

    // Grows in whole steps: a shelf bottom of 6 gives a height of 128, and one of 130 gives 256.
    bitmap_.height = (shelfBottom_ / HeightStep + 1) * HeightStep;
    bitmap_.bytes.resize(static_cast<std::size_t>(bitmap_.height) * Width);
    for (std::ptrdiff_t row = 0; row < mask.height; ++row)
        std::copy_n(mask.bytes.begin() + row * mask.width, mask.width,
                    bitmap_.bytes.begin() + (top + row) * Width + left);
    snapshot_.reset();
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(mask.width),
            static_cast<float>(mask.height)};
}

std::shared_ptr<const Bitmap> GlyphAtlas::snapshot() {
    if (!snapshot_)
        snapshot_ = std::make_shared<const Bitmap>(bitmap_);
    return snapshot_;
}

} // namespace engine
