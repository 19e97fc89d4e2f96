#include "engine/Texture.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "render/DrawList.h"

#include <filesystem>
#include <list>

namespace engine {

namespace {

constexpr std::size_t SpareBytes = std::size_t{16} << 20;

struct Cached {
    std::string path;
    std::filesystem::file_time_type written;
    RefPtr<Texture> texture;
};

/// The most recently used comes first.
std::list<Cached>& cache() {
    static auto* const entries = new std::list<Cached>;
    return *entries;
}

// Only textures that nobody else holds count, since dropping the others would free nothing.
void trimCache() {
    std::size_t spare = 0;
    cache().remove_if([&spare](const Cached& entry) {
        return entry.texture->getReferenceCount() == 1 &&
               (spare += entry.texture->getBitmap()->bytes.size()) > SpareBytes;
    });
}

} // namespace

RefPtr<Texture> Texture::load(const std::string& path) {
    const std::string file = FileUtils::shared()->fullPathForFilename(path);
    std::error_code absent;
    const auto written = std::filesystem::last_write_time(file, absent);
    const auto known =
        std::find_if(cache().begin(), cache().end(), [&file](const Cached& entry) { return entry.path == file; });
    if (known != cache().end()) {
        if (!absent && known->written == written) {
            cache().splice(cache().begin(), cache(), known);
            return known->texture;
        }
        cache().erase(known);
    }

    const auto bytes = FileUtils::shared()->readFile(file);
    const auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) {
        logWarning("Cannot read the image " + path);
        return nullptr;
    }
    const auto texture = makeRef<Texture>(*image);
    cache().push_front({file, written, texture});
    trimCache();
    return texture;
}

Texture::Texture(const Image& image) : bitmap_(std::make_shared<Bitmap>(Bitmap{image.width, image.height})) {
    bitmap_->bytes.resize(image.pixels.size() * 4);
    std::uint8_t* byte = bitmap_->bytes.data();
    for (const Color4& pixel : image.pixels) {
        *byte++ = static_cast<std::uint8_t>((pixel.r * pixel.a + 127) / 255);
        *byte++ = static_cast<std::uint8_t>((pixel.g * pixel.a + 127) / 255);
        *byte++ = static_cast<std::uint8_t>((pixel.b * pixel.a + 127) / 255);
        *byte++ = pixel.a;
    }
}

Size Texture::getSize() const {
    return {static_cast<float>(bitmap_->width), static_cast<float>(bitmap_->height)};
}

} // namespace engine
