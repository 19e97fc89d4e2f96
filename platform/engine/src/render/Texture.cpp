/*
 * Loads image files as textures with premultiplied bytes and keeps them in one list, matched by
 * full path and write time. A load looks there first, decodes on a miss and files the result; a
 * preload does the same but hands the decoding to the task pool. The list has no lock, so
 * everything except the decoding must stay on one thread.
 */
#include "engine/Texture.h"

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/TaskPool.h"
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
    // Never deleted, so the list outlives the destructors of other statics.
    static auto* const entries = new std::list<Cached>;
    return *entries;
}

// Only textures that nobody else holds count, since dropping the others would free nothing.
void trimCache() {
    // The walk starts at the most recently used, and sizes count even for entries being dropped.
    // With unused textures of 10, 8 and 1 MiB the first stays, the second makes 18 and goes, and
    // so does the third.
    std::size_t spare = 0;
    cache().remove_if([&spare](const Cached& entry) {
        return entry.texture->getReferenceCount() == 1 &&
               (spare += entry.texture->getBitmap()->bytes.size()) > SpareBytes;
    });
}

/// An entry for the file as it is now, with its texture when the cache holds it.
Cached lookUp(const std::string& path) {
    Cached wanted{FileUtils::shared()->fullPathForFilename(path), {}, nullptr};
    std::error_code absent;
    // With an error code, a file that cannot be examined yields a fixed minimum time instead of an
    // exception.
    wanted.written = std::filesystem::last_write_time(wanted.path, absent);
    const auto known = std::find_if(cache().begin(), cache().end(), [&wanted](const Cached& entry) {
        return entry.path == wanted.path && entry.written == wanted.written;
    });
    if (known != cache().end()) {
        // Splicing moves the entry to the front without copying it, so `known` stays valid.
        cache().splice(cache().begin(), cache(), known);
        wanted.texture = known->texture;
    }
    return wanted;
}

/// Any thread.
RefPtr<Texture> decodeFile(const std::string& file) {
    const auto bytes = FileUtils::shared()->readFile(file);
    const auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    return image ? makeRef<Texture>(*image) : nullptr;
}

void keep(const Cached& decoded) {
    // Drops the texture of an older version of the file, or one that another preload has filed
    // meanwhile.
    cache().remove_if([&decoded](const Cached& entry) { return entry.path == decoded.path; });
    cache().push_front(decoded);
    trimCache();
}

} // namespace

RefPtr<Texture> Texture::load(const std::string& path) {
    Cached entry = lookUp(path);
    if (entry.texture)
        return entry.texture;

    entry.texture = decodeFile(entry.path);
    if (entry.texture)
        keep(entry);
    else
        logWarning("Cannot read the image " + path);
    return entry.texture;
}

// When the cache holds the texture, `done` runs before this returns, whatever the state of
// `waiter`. Otherwise it runs after the decoding, even a failed one, unless `waiter` has expired;
// an empty `waiter` counts as expired.
void Texture::preload(const std::string& path, std::weak_ptr<const void> waiter, std::function<void()> done) {
    const auto entry = std::make_shared<Cached>(lookUp(path));
    if (entry->texture)
        return done();

    const auto decode = [entry, waiter] {
        if (!waiter.expired())
            entry->texture = decodeFile(entry->path);
    };
    TaskPool::shared()->enqueue(decode, [entry, waiter, done = std::move(done)] {
        if (entry->texture)
            keep(*entry);
        if (!waiter.expired())
            done();
    });
}

Texture::Texture(const Image& image) : bitmap_(std::make_shared<Bitmap>(Bitmap{image.width, image.height})) {
    bitmap_->bytes.resize(image.pixels.size() * 4);
    std::uint8_t* byte = bitmap_->bytes.data();
    // Adding 127 rounds to the nearest: 200 at alpha 128 is 25600 / 255 = 100.4, stored as 100.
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
