/*
 * Damages FLAC files on purpose and checks that their true length is recognised and that what
 * still decodes is kept. Each test encodes a tone, edits or shortens its bytes, then asks
 * holdsExactly before keepWhatDecodes, because the latter may change the file. A refusal must
 * leave the bytes alone, and a shortened file must pass holdsExactly with its new length.
 */
#include "AudioTest.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLFlacFile.h"
#include "support/Shell.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace {

using FlacFile = AudioTest;

TEST_F(FlacFile, OnlyAWholeFileHoldsItsFramesAndACutOneKeepsWhatDecodes) {
    const Clip tone = Clip::tone(440, 2, 48000, 2);
    struct Case {
        const char* name;
        /// Of the file's bytes, how many are left.
        double kept;
        bool whole;
        bool keepsSome;
    };
    for (const auto& [name, kept, whole, keepsSome] :
         {Case{"whole", 1, true, true}, {"cut short", 0.6, false, true}, {"its header only", 0, false, false}}) {
        SCOPED_TRACE(name);
        const std::string path = file(tone, ".flac");
        const auto size = std::filesystem::file_size(path);
        // A share of 0 leaves 100 bytes instead: enough for the 42 bytes of marker and stream
        // description, too few for audio that decodes.
        std::filesystem::resize_file(path, kept ? static_cast<std::uintmax_t>(size * kept) : 100);
        const std::string before = VLFile::readString(path);
        EXPECT_EQ(VLFlacFile::holdsExactly(path, tone.frames()), whole);
        EXPECT_FALSE(VLFlacFile::holdsExactly(path, tone.frames() - 1));

        EXPECT_EQ(VLFlacFile::keepWhatDecodes(path), keepsSome);
        // The whole file returns true and the hopeless one false, yet neither may be rewritten.
        if (whole || !keepsSome) {
            EXPECT_EQ(VLFile::readString(path), before);
            continue;
        }
        const Clip left = Clip::read(path);
        EXPECT_GT(left.frames(), tone.frames() / 3);
        EXPECT_LT(left.frames(), tone.frames());
        EXPECT_THAT(left.left, near(tone.slice(0, left.frames()).left, 2.f / 32768));
        EXPECT_TRUE(VLFlacFile::holdsExactly(path, left.frames()));
        EXPECT_EQ(test::shell("flac -t -s '" + path + "'").status, 0);
    }
}

TEST_F(FlacFile, AFrameThatIsNotWhereItsNumberPutsItEndsWhatDecodes) {
    const Clip tone = Clip::tone(440, 2, 48000, 2);
    const std::string path = file(tone, ".flac");
    // The largest block, in the stream's description, made one frame longer than the smallest: the frames' numbers
    // are then read as the numbers of their first samples, and only the first frame's is right.
    std::string bytes = VLFile::readString(path);
    // After the 4-byte marker and the 4-byte block header come the smallest block size at 8 and
    // the largest at 10, high byte first, so 11 is the low byte of the largest.
    bytes[11] = static_cast<char>(bytes[11] + 1);
    VLFile::writeString(bytes, path);
    EXPECT_FALSE(VLFlacFile::holdsExactly(path, tone.frames()));

    ASSERT_TRUE(VLFlacFile::keepWhatDecodes(path));
    const Clip left = Clip::read(path);
    EXPECT_GT(left.frames(), 0);
    EXPECT_LT(left.frames(), tone.frames());
    EXPECT_TRUE(VLFlacFile::holdsExactly(path, left.frames()));
    EXPECT_NE(VLJuceHelper::createReaderForWholeFile(path), nullptr);
}

TEST_F(FlacFile, AnotherKindOfFileIsNone) {
    const std::string wav = file(Clip::tone(440, 0.5));
    // Half a second at 48 kHz is 24000 frames, the right count, so it is the format that is
    // refused.
    EXPECT_FALSE(VLFlacFile::holdsExactly(wav, 24000));
    EXPECT_FALSE(VLFlacFile::keepWhatDecodes(wav));
    EXPECT_FALSE(VLFlacFile::keepWhatDecodes(app.path("none.flac")));

    // A stream described twice, the second time with a frame count of 1.
    const Clip tone = Clip::tone(440, 2, 48000, 2);
    const std::string path = file(tone, ".flac");
    std::string bytes = VLFile::readString(path);
    std::string second = bytes.substr(4, 38);
    // The explicit length is needed because the literal starts with a zero byte. The frame count
    // takes the low half of the first of these five bytes and the other four.
    second.replace(4 + 13, 5, std::string("\0\0\0\0\1", 5));
    bytes.insert(42, second);
    const std::string cut = bytes.substr(0, bytes.size() * 2 / 3);
    VLFile::writeString(cut, path);
    EXPECT_FALSE(VLFlacFile::holdsExactly(path, tone.frames()));
    EXPECT_FALSE(VLFlacFile::keepWhatDecodes(path));
    EXPECT_EQ(VLFile::readString(path), cut);
}

} // namespace
