/*
 * Finds the width and height of a PNG, JPEG, WebP or TIFF from its header, without decoding
 * pixels. `readExtent` tries one reader after another, and each gives nothing when the signature
 * is not its own. The sizes are passed on as the file claims them, so they may be zero or huge and
 * the caller has to limit them, as `Image::decode` does.
 */
#include "engine/Image.h"

#include <cstdint>

namespace engine {

namespace {

/// Reads numbers out of a header that may be cut short or lie; a read past the end gives nothing.
class Bytes {
public:
    Bytes(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    bool has(std::size_t offset, std::string_view text) const { return bytes_.substr(offset, text.size()) == text; }

    std::optional<std::uint32_t> number(std::size_t offset, int width) const {
        // Subtracting after the first test cannot wrap, whereas adding the width to a huge offset
        // could.
        if (offset > bytes_.size() || bytes_.size() - offset < static_cast<std::size_t>(width))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[offset + static_cast<std::size_t>(i)]);
            // The bytes 01 02 give 258 when big-endian and 513 when little-endian.
            value |= static_cast<std::uint32_t>(byte) << (8 * (bigEndian_ ? width - 1 - i : i));
        }
        return value;
    }

    std::size_t size() const { return bytes_.size(); }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

using Extent = Image::Extent;

std::optional<Extent> extentOf(std::optional<std::uint32_t> width, std::optional<std::uint32_t> height) {
    if (!width || !height)
        return std::nullopt;
    return Extent{*width, *height};
}

// The signature takes 8 bytes, then the first chunk has 4 of length and 4 of name, which puts the
// width at 16 and the height at 20.
std::optional<Extent> readPng(const Bytes& png) {
    if (!png.has(0, "\x89PNG\r\n\x1a\n") || !png.has(12, "IHDR"))
        return std::nullopt;
    return extentOf(png.number(16, 4), png.number(20, 4));
}

bool isFrameHeader(std::uint8_t marker) {
    // The start-of-frame markers, less those that hold tables.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers have no length after them, so reading one would throw the walk off.
bool standsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// Walks from segment to segment until a frame header gives the size. The offset grows on each
// round and a read past the end gives nothing, so the walk ends on any input.
std::optional<Extent> readJpeg(const Bytes& jpeg) {
    if (!jpeg.has(0, "\xFF\xD8"))
        return std::nullopt;
    std::size_t offset = 2;
    for (;;) {
        const auto lead = jpeg.number(offset, 1);
        if (lead != 0xFFu)
            return std::nullopt;
        // A marker may be preceded by any number of fill bytes.
        while (jpeg.number(offset + 1, 1) == 0xFFu)
            ++offset;
        const auto marker = jpeg.number(offset + 1, 1);
        // The end of the image or the start of its scan data came before a frame header.
        if (!marker || *marker == 0xD9 || *marker == 0xDA)
            return std::nullopt;
        offset += 2;
        if (standsAlone(static_cast<std::uint8_t>(*marker)))
            continue;
        const auto length = jpeg.number(offset, 2);
        // The length counts its own two bytes, so a smaller one is invalid.
        if (!length || *length < 2)
            return std::nullopt;
        if (isFrameHeader(static_cast<std::uint8_t>(*marker))) {
            // The length is followed by one byte of sample precision, then the height, and only
            // then the width.
            const auto height = jpeg.number(offset + 3, 2);
            return extentOf(jpeg.number(offset + 5, 2), height);
        }
        // The offset is at the length field, so a length of 16 at offset 4 leads to the next
        // marker at 20.
        offset += *length;
    }
}

std::optional<Extent> readWebp(const Bytes& webp) {
    if (!webp.has(0, "RIFF") || !webp.has(8, "WEBP"))
        return std::nullopt;
    // The RIFF header takes 12 bytes, and the chunk's name and size 8 more.
    constexpr std::size_t Data = 20;
    if (webp.has(12, "VP8 ")) {
        const auto width = webp.number(Data + 6, 2);
        const auto height = webp.number(Data + 8, 2);
        if (!webp.has(Data + 3, "\x9D\x01\x2A") || !width || !height)
            return std::nullopt;
        // The top two bits of each number are a scaling hint, not part of the size.
        return Extent{*width & 0x3FFF, *height & 0x3FFF};
    }
    if (webp.has(12, "VP8L")) {
        const auto sides = webp.number(Data + 1, 4);
        if (!webp.has(Data, "\x2F") || !sides)
            return std::nullopt;
        // Both sides are packed in 14 bits each, less one: 800 by 600 is stored as 799 in the low
        // bits and 599 above them.
        return Extent{(*sides & 0x3FFF) + 1, ((*sides >> 14) & 0x3FFF) + 1};
    }
    if (webp.has(12, "VP8X")) {
        const auto width = webp.number(Data + 4, 3);
        const auto height = webp.number(Data + 7, 3);
        if (!width || !height)
            return std::nullopt;
        return Extent{*width + 1, *height + 1};
    }
    return std::nullopt;
}

std::optional<Extent> readTiff(std::string_view bytes) {
    const bool bigEndian = bytes.starts_with("MM");
    const Bytes tiff(bytes, bigEndian);
    // The lengths are given because the signatures contain a zero byte, which would otherwise end
    // the text.
    if (!tiff.has(0, bigEndian ? std::string_view("MM\0*", 4) : std::string_view("II*\0", 4)))
        return std::nullopt;
    constexpr std::uint32_t ImageWidth = 256;
    constexpr std::uint32_t ImageLength = 257;
    constexpr std::uint32_t Short = 3;
    constexpr std::uint32_t Long = 4;
    constexpr std::size_t EntrySize = 12;

    const auto directory = tiff.number(4, 4);
    const auto count = directory ? tiff.number(*directory, 2) : std::nullopt;
    if (!count)
        return std::nullopt;
    std::optional<std::uint32_t> width;
    std::optional<std::uint32_t> height;
    for (std::uint32_t i = 0; i < *count; ++i) {
        // Entries follow the two-byte count: with the directory at 8, they start at 10, 22 and so
        // on.
        const std::size_t entry = *directory + 2 + i * EntrySize;
        const auto tag = tiff.number(entry, 2);
        const auto type = tiff.number(entry + 2, 2);
        if (!tag || !type)
            return std::nullopt;
        if ((*tag != ImageWidth && *tag != ImageLength) || (*type != Short && *type != Long))
            continue;
        // A tag given twice counts as the decoder takes it: the first time.
        auto& side = *tag == ImageWidth ? width : height;
        // A short fills only the first two bytes of the value field. Reading all four of a
        // big-endian 800 would give 52428800.
        if (!side)
            side = tiff.number(entry + 8, *type == Short ? 2 : 4);
    }
    return extentOf(width, height);
}

} // namespace

std::optional<Image::Extent> Image::readExtent(std::string_view bytes) {
    if (auto png = readPng({bytes, true}))
        return png;
    if (auto jpeg = readJpeg({bytes, true}))
        return jpeg;
    if (auto webp = readWebp({bytes, false}))
        return webp;
    return readTiff(bytes);
}

} // namespace engine
