/*
 * Puts a named pipe where a sound file is expected and checks that loading, reading and repairing
 * all turn it down without blocking.
 */
#include "AudioTest.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLAudioLoader.h"
#include "Audio/VLFlacFile.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <sys/stat.h>

namespace {

using AudioLoader = AudioTest;

TEST_F(AudioLoader, ANamedPipeInPlaceOfASoundIsNoSoundAndHoldsNobody) {
    // Nothing ever writes to it: opening it to read it would wait for good.
    for (const char* name : {"pad1_kit.wav", "take.flac"}) {
        SCOPED_TRACE(name);
        const std::string pipe = app.path(name);
        // Mode 0600 lets the test's own user open the pipe, so a refusal is due to the kind of
        // file and not to its permissions.
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        EXPECT_FALSE(VLAudioLoader::isLoadable(pipe));
        EXPECT_EQ(VLJuceHelper::createReaderByContent(pipe), nullptr);
        EXPECT_EQ(VLJuceHelper::getDuration(pipe), std::nullopt);
        EXPECT_FALSE(VLFlacFile::keepWhatDecodes(pipe));
        EXPECT_EQ(engine::FileUtils::shared()->readFile(pipe), std::nullopt);
    }
}

} // namespace
