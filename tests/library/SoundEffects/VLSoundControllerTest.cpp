/*
 * Loads sounds, triggers them by name, path or button tap, and judges the result by rendering the
 * audio output and measuring level and pitch. Loading is asynchronous, so the tests step the app
 * until a callback answers or a sound can be heard. The controller is a shared object, used
 * alongside a small scratch interface with one button.
 */
#include "SoundEffects/VLSoundController.h"

#include "Audio/VLSynthItem.h"
#include "Fairy/VLGRoot.h"
#include "Misc/VLFile.h"
#include "support/App.h"
#include "support/ScratchPackage.h"

#include <gtest/gtest.h>

namespace {

class SoundController : public testing::Test {
protected:
    void SetUp() override { package.show(); }

    // The frequency becomes the file name, such as 440.000000.wav, so tones of different pitch do
    // not overwrite each other.
    std::string tone(double hertz) const {
        return test::Clip::tone(hertz, 0.1).write(app.path(std::to_string(hertz) + ".wav"));
    }

    bool add(const std::string& name, const std::string& path) {
        std::optional<bool> loaded;
        sounds->addSound(name, path, [&](bool result) { loaded = result; });
        EXPECT_TRUE(app.stepUntil([&] { return loaded.has_value(); }));
        return loaded.value_or(false);
    }

    // The 0.3 seconds are long enough for a whole 0.1-second tone to play out.
    test::Clip listen() { return app.audio.renderSeconds(0.3); }

    test::App app;
    test::ScratchPackage package{{{"Main", R"(<component><button name="ok"/></component>)"}}};
    VLSoundController* sounds = VLSoundController::shared();
};

TEST_F(SoundController, ReadsFilesAndAliasesAndShrugsOffABrokenFile) {
    VLFile::writeString(
        R"({"files": ["click.wav", "click.ogg"], "aliases": {"tick": {"file": "click.wav", "loop": true}}})",
        app.path("sfx.json"));
    const auto read = VLSoundController::load_json(app.path("sfx.json"));
    // Both files are named "click" once the extension is dropped, and the first one is kept; the
    // alias makes the second entry.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.at("click")->getNote(), 1);
    EXPECT_FALSE(read.at("click")->isLoop());
    EXPECT_TRUE(read.at("tick")->isLoop());
    EXPECT_TRUE(read.at("click")->getFilePath().ends_with("/sfx/click.wav"));

    // The closing brace is missing and "files" is no list; the result is an empty map, not an
    // exception.
    VLFile::writeString(R"({"files": 3, "aliases": null)", app.path("sfx.json"));
    EXPECT_TRUE(VLSoundController::load_json(app.path("sfx.json")).empty());
}

TEST_F(SoundController, AButtonSoundsUnlessTheSoundsAreMuted) {
    // The button's sound may not be ready at the first tap, so the tap is repeated until something
    // is heard.
    EXPECT_TRUE(app.stepUntil([&] {
        test::Ui::tap("ok");
        return !listen().isSilent();
    }));
    // Lets the rest of the last tap fade out, so that it is not mistaken for a sound made while
    // muted.
    listen();

    sounds->setMuted(true);
    test::Ui::tap("ok");
    EXPECT_TRUE(listen().isSilent());
    // Muting silences the button, yet a sound played by its path is still heard.
    sounds->playByPath("sfx/tap.wav", "");
    EXPECT_FALSE(listen().isSilent());
}

TEST_F(SoundController, ASoundThatFailedToLoadCanBeLoadedLaterWithoutReplacingAnother) {
    sounds->addSound("late", app.path("missing.wav"), {});
    ASSERT_TRUE(add("low", tone(440)));
    ASSERT_TRUE(app.stepUntil([&] {
        add("late", tone(1000));
        sounds->play("late");
        // Only the start of the render is measured, because the tone fills just a third of it.
        return listen().slice(0, 4800).levelAt(1000) > 0.05f;
    }));

    // The retries of "late" must not have taken over the slot of "low", which would then sound at
    // 1000 Hz.
    sounds->play("low");
    EXPECT_NEAR(listen().slice(0, 4000).pitch(), 440, 10);
}

} // namespace
