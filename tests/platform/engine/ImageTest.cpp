/*
 * Builds small image files byte by byte and checks what Image makes of their headers. The helpers
 * write just enough of each format for `readExtent` to find a width and height, which lets a file
 * of a few dozen bytes claim 12000 by 9000 pixels. The same files then show that `decode` turns
 * down excessive claims without first allocating room for the pixels. Real PNG files, saved and
 * read back, pin down the exact limit on a side.
 */
#include "engine/Image.h"
#include "engine/FileUtils.h"
#include "support/HeapWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Writes the low `width` bytes, highest first, and drops the rest: `bigEndian(16, 2)` gives 00 10.
std::string bigEndian(std::uint32_t value, int width = 4) {
    std::string bytes;
    for (int i = width - 1; i >= 0; --i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The same with the lowest byte first: 12000 is 0x2EE0, so two bytes give E0 2E.
std::string littleEndian(std::uint32_t value, int width = 4) {
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// The checksum PNG puts on its chunks, worked out bit by bit without a table. It starts from all
// ones and is inverted at the end.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Without the cast, a `char` above 0x7F could be sign-extended and disturb the upper 24
        // bits.
        crc ^= static_cast<std::uint8_t>(byte);
        // `0 - (crc & 1)` is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

/// A well-formed header over a few bytes of pixel data, as a small hostile file would be.
std::string png(std::uint32_t width, std::uint32_t height) {
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    const std::string deflatedNothing("\x78\x9C\x03\x00\x00\x00\x00\x01", 8);
    return std::string("\x89PNG\r\n\x1a\n") +
           pngChunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
           pngChunk("IDAT", deflatedNothing) + pngChunk("IEND", "");
}

std::string jpeg(std::uint32_t width, std::uint32_t height) {
    const std::string app0 = "\xFF\xE0" + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // Extra FF bytes may pad the space before a marker, and a reader has to skip them. The length
    // of 11 counts itself: 2 + 1 + 2 + 2 + 4. Height comes before width here.
    const std::string frame = std::string("\xFF\xFF\xFF\xC2", 4) + bigEndian(11, 2) + "\x08" + bigEndian(height, 2) +
                              bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
    return "\xFF\xD8" + app0 + frame + "\xFF\xD9";
}

std::string webp(const std::string& chunk, const std::string& data) {
    // The outer RIFF size counts from `WEBP` on, so it is taken from the finished body.
    const std::string body = "WEBP" + chunk + littleEndian(static_cast<std::uint32_t>(data.size())) + data;
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

std::string tiff(bool motorola, std::uint32_t width, std::uint32_t height) {
    const auto number = [motorola](std::uint32_t value, int bytes) {
        return motorola ? bigEndian(value, bytes) : littleEndian(value, bytes);
    };
    const auto entry = [&](std::uint32_t tag, std::uint32_t type, std::uint32_t value) {
        // A two-byte value fills the front of the four-byte field in either byte order, hence the
        // padding behind it. Width is stored this short way and height the long way, so both are
        // read.
        const std::string field = type == 3 ? number(value, 2) + std::string(2, '\0') : number(value, 4);
        return number(tag, 2) + number(type, 2) + number(1, 4) + field;
    };
    // The directory starts at offset 8, right after the header. Its three entries take 12 bytes
    // each, and the closing zero says no other directory follows.
    return (motorola ? std::string("MM\0*", 4) : std::string("II*\0", 4)) + number(8, 4) + number(3, 2) +
           entry(254, 4, 0) + entry(256, 3, width) + entry(257, 4, height) + number(0, 4);
}

TEST(ImageTest, TheSidesAreReadFromEachKindOfHeader) {
    using Extent = std::pair<std::uint32_t, std::uint32_t>;
    // `VP8 ` keeps scaling flags above the 14 bits of a side, so the 0x4000 must be masked off;
    // `VP8L` and `VP8X` store each side less one. The PNG cut at 20 bytes ends after its width,
    // and the TIFF cut at 30 ends just before its width value. The JPEG with a scan marker ahead
    // of its frame must give nothing, though a frame follows.
    const std::pair<std::string, std::optional<Extent>> cases[] = {
        {png(12000, 9000), Extent(12000, 9000)},
        {jpeg(12000, 9000), Extent(12000, 9000)},
        {webp("VP8 ",
              std::string("\x10\x02\x00\x9D\x01\x2A", 6) + littleEndian(12000 | 0x4000, 2) + littleEndian(9000, 2)),
         Extent(12000, 9000)},
        {webp("VP8L", "\x2F" + littleEndian((12000 - 1) | ((9000 - 1) << 14))), Extent(12000, 9000)},
        {webp("VP8X", std::string(4, '\0') + littleEndian(12000 - 1, 3) + littleEndian(9000 - 1, 3)),
         Extent(12000, 9000)},
        {tiff(false, 12000, 9000), Extent(12000, 9000)},
        {tiff(true, 12000, 9000), Extent(12000, 9000)},
        {png(12000, 9000).substr(0, 20), std::nullopt},
        {"\xFF\xD8\xFF\xDA" + jpeg(1, 1).substr(2), std::nullopt},
        {tiff(false, 12000, 9000).substr(0, 30), std::nullopt},
        {"<svg width='12000'></svg>", std::nullopt},
    };
    for (const auto& [bytes, expected] : cases) {
        const auto extent = Image::readExtent(bytes);
        EXPECT_EQ(extent ? std::optional(Extent(extent->width, extent->height)) : std::nullopt, expected)
            << testing::PrintToString(bytes);
    }
}

TEST(ImageTest, AnImageThatClaimsTooManyPixelsIsRefusedBeforeTheyAreDecoded) {
    for (const std::string& hostile : {png(12000, 12000), png(1, 12000), jpeg(12000, 12000)}) {
        // Made anew for each image, after its bytes exist, so the test's own strings are not
        // measured.
        const test::HeapWatch heap;
        EXPECT_FALSE(Image::decode(hostile));
        // At four bytes a pixel, 12000 by 12000 would need 576,000,000 bytes; a block of 1 MiB
        // already fails.
        EXPECT_LT(heap.largestBlock(), std::size_t{1} << 20);
    }

    const test::TempFolder folder;
    for (const int width : {Image::MaxSide, Image::MaxSide + 1}) {
        // One pixel high, so the pixel count stays small and the length of the side alone decides.
        // Saving has to work for both widths, as the limit applies to decoding.
        const Image line{width, 1, std::vector(static_cast<std::size_t>(width), Color4(255, 0, 0))};
        ASSERT_TRUE(line.savePng(folder.path("line.png")));
        const auto decoded = Image::decode(FileUtils::shared()->readFile(folder.path("line.png")).value());
        EXPECT_EQ(decoded.has_value(), width <= Image::MaxSide) << width;
    }
}

} // namespace
