/*
 * Asks fontconfig for installed fonts in order of preference and opens them until one really has
 * the character. Answers and opened faces are kept in one object that lives as long as the
 * process, so the returned pointers stay valid. It has no lock of its own.
 */
#include "text/InstalledFonts.h"

#include "text/FontFace.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

/// Never freed: faces that a text was measured with may be drawn until the very end.
struct Installed {
    // Null when fontconfig cannot load its configuration; every search then finds nothing.
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::unordered_map<char32_t, FontFace*> chosen;
    // Keyed by file and index within it, so a face that serves many characters is opened once.
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> opened;
};

Installed& installed() {
    static auto* const instance = new Installed;
    return *instance;
}

template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// The first face with an outline of the character, sans-serif ones first.
FontFace* find(char32_t character) {
    Installed& fonts = installed();
    if (!fonts.config)
        return nullptr;
    const Owned<FcCharSet, FcCharSetDestroy> wanted(FcCharSetCreate());
    FcCharSetAddChar(wanted.get(), character);
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // The configuration's rules and the defaults must be applied before sorting, or the order
    // would ignore the user's settings.
    FcConfigSubstitute(fonts.config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Trimming leaves out fonts that add no characters to those before them.
    const Owned<FcFontSet, FcFontSetDestroy> sorted(FcFontSort(fonts.config, pattern.get(), FcTrue, nullptr, &result));
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        const FcPattern* font = sorted->fonts[i];
        FcCharSet* has = nullptr;
        FcBool outline = FcFalse;
        FcChar8* file = nullptr;
        int index = 0;
        // Colour emoji come as bitmaps, which the renderer does not draw.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, character) ||
            FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // The file name belongs to the sorted set, freed on return; the key holds its own copy.
        auto& face = fonts.opened[{reinterpret_cast<const char*>(file), index}];
        if (!face)
            face = FontFace::open(reinterpret_cast<const char*>(file), index);
        if (face && face->glyph(character).index != 0)
            return face.get();
    }
    return nullptr;
}

} // namespace

FontFace* InstalledFonts::faceFor(char32_t character) {
    auto& chosen = installed().chosen;
    const auto found = chosen.find(character);
    // Null is stored as well, so a character that no font has costs one search.
    return found != chosen.end() ? found->second : chosen[character] = find(character);
}

} // namespace engine
