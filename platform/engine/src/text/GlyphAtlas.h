#pragma once

#include "render/DrawList.h"

#include <map>
#include <tuple>

namespace engine {

class FontFace;

/// The one texture behind shapes and text: the glyphs drawn lately, and a solid corner. Engine thread only.
class GlyphAtlas {
public:
    /// A point of full coverage, which untextured shapes sample.
    static constexpr Vec2 Solid{2, 2};

    struct Glyph {
        /// In the atlas; empty when there is nothing to draw.
        Rect source;
        /// From the pen to its top left.
        Vec2 offset;
    };

    static GlyphAtlas& shared();

    /// Starts afresh when little room is left. Call it between frames: it moves glyphs.
    void makeRoom();
    /// Rasterises the glyph on first use; see `FontFace::rasterise`.
    const Glyph& get(FontFace& face, unsigned index, float pixels, float shift);
    /// The atlas as it is now. The same object is returned until a glyph is added.
    std::shared_ptr<const Bitmap> snapshot();

private:
    GlyphAtlas() { reset(); }
    void reset();
    Rect place(const Bitmap& mask);

    std::map<std::tuple<const FontFace*, unsigned, float, float>, Glyph> glyphs_;
    Bitmap bitmap_;
    std::shared_ptr<const Bitmap> snapshot_;
    // Glyphs are laid side by side on shelves.
    int shelfX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

} // namespace engine
