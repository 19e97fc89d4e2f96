/*
 * Decodes image files into RGBA pixels and saves such pixels as PNG. `decode` checks the size
 * claimed in the header, lets `loadSurface` pick a decoder by content, then converts the result to
 * one pixel layout.
 */
#include "engine/Image.h"

#include <SDL_image.h>

#include <climits>
#include <memory>
#include <mutex>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Format {
    int (*matches)(SDL_RWops*);
    SDL_Surface* (*load)(SDL_RWops*);
};

// Images come from the network, so the library's many other decoders stay out of reach.
constexpr Format Formats[] = {{IMG_isPNG, IMG_LoadPNG_RW},
                              {IMG_isJPG, IMG_LoadJPG_RW},
                              {IMG_isWEBP, IMG_LoadWEBP_RW},
                              {IMG_isTIF, IMG_LoadTIF_RW}};

void startCodecs() {
    // Several threads may decode at once; the later ones wait here until the first has finished.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP | IMG_INIT_TIF); });
}

Surface loadSurface(std::string_view bytes) {
    Surface surface(nullptr, SDL_FreeSurface);
    // SDL takes the length as an int.
    if (bytes.empty() || bytes.size() > INT_MAX)
        return surface;
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // Each test puts the stream back where it was, so the loader starts from the beginning. After
    // one success the rest are skipped.
    for (const Format& format : Formats) {
        if (!surface && format.matches(stream.get()))
            surface.reset(format.load(stream.get()));
    }
    return surface;
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    // The decoders would take the memory for every pixel first, and a small file can claim a great many.
    const auto extent = readExtent(bytes);
    constexpr auto Longest = static_cast<std::uint32_t>(MaxSide);
    if (!extent || extent->width < 1 || extent->height < 1 || extent->width > Longest || extent->height > Longest)
        return std::nullopt;
    startCodecs();
    const Surface loaded = loadSurface(bytes);
    // The decoder reads the size for itself and may disagree with the header reader.
    if (!loaded || loaded->w < 1 || loaded->h < 1 || loaded->w > MaxSide || loaded->h > MaxSide)
        return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    Image image{rgba->w, rgba->h, {}};
    for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
        // Rows are copied singly because the pitch may be wider than the pixels.
        const auto* row = reinterpret_cast<const Color4*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        image.pixels.insert(image.pixels.end(), row, row + rgba->w);
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    startCodecs();
    // The surface borrows the pixels and saving only reads them, hence the cast; freeing it leaves
    // them alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
