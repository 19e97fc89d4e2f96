/*
 * Follows a recorded take from the play screen through the save screen into the Recordings folder,
 * and checks what is kept when a step fails. Most tests record tones of the kit "Tones", save by
 * way of the screen's own buttons, and judge the files by length, tone and the size of steps in
 * the sound. Until it is saved or let go, a take lives in TempFiles/recordTemp.flac, so that
 * file's presence tells whether the take is still held. The derived fixtures change what must be
 * settled before the app starts: its remote configuration, locale or audio back-end. The last
 * tests run the app in processes of their own over one home folder, so that only files pass from
 * one start to the next.
 */
#include "Audio/VLEnvelope.h"
#include "Audio/VLWaveformRange.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLLocalization.h"
#include "PlayScreen.h"
#include "Scenes/VLSaveRecordScene.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLRangeSelectionComponent.h"
#include "engine/FileUtils.h"
#include "support/CrashAtRename.h"
#include "support/FileModes.h"
#include "support/FileSizeLimit.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using test::Clip;
using test::Ui;
using testing::ElementsAre;

namespace {

class SaveRecording : public test::PlayScreenWithTones {
protected:
    using PlayScreenWithTones::PlayScreenWithTones;

    /// Three seconds: one tone, a pause, another tone.
    void record() {
        Ui::tap("navigationBar.btnRecorder");
        // OneShot sounds at 1000 Hz from 0 to 1 second and OpenHat at 800 Hz from 1.5 to 2.5, so a
        // crop can part the two by time and a level by tone.
        for (const int index : {OneShot, OpenHat}) {
            Ui::tap(pad(index));
            app.advance(1.5f);
        }
        Ui::tap("navigationBar.btnRecorder");
        // The save screen can be running while its loading cover is still up, so both are waited
        // for before anything on it is tapped.
        ASSERT_TRUE(app.stepUntil([] { return saveScene() && !VLLoadComponent::isUp(); }));
    }

    // Null while another scene runs, which lets the waits below use it as a condition.
    static VLSaveRecordScene* saveScene() { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()); }

    // Does not check that the save succeeded. An alert or a question may be up afterwards, and the
    // caller has to answer it.
    void saveAs(const std::string& name, const std::string& button = "btnSave") {
        Ui::get("inputText.n3").setText(name);
        Ui::tap(button);
        app.advance(0.5f);
    }

    // The fraction is a signed share of the waveform's width, counted from where the handle stands
    // and not from the left edge.
    static void dragHandle(const std::string& name, float fraction) {
        Ui::drag(Ui::get("crop.selectionTool." + name), {Ui::get("crop").getWidth() * fraction, 0});
    }

    std::vector<std::string> saved() { return VLDirectory::getFileNames(app.path("Recordings")); }

    /// The largest difference between neighbouring frames, with silence before and after: a step from or to silence
    /// larger than the tone's own, about 0.01 a frame, is a click.
    static float largestStep(const Clip& sound) {
        // Starting from 0 makes the first frame a step from silence, and the return value adds the
        // step back to it: a clip that stops at 0.15 gives at least 0.15.
        float largest = 0;
        float before = 0;
        for (const float frame : sound.left) {
            largest = std::max(largest, std::abs(frame - before));
            before = frame;
        }
        return std::max(largest, std::abs(before));
    }
    // Suits the 400 Hz of Loop, whose own step is 0.2 × 2π × 400 / 48000, about 0.0105. OpenHat at
    // 800 Hz would reach about 0.021 and exceed the limit without any click.
    static constexpr float LargestStep = 0.02f;
    /// What is left, in the quarter of a fade next to silence, of a tone at 0.2 that fades; one that does not fade
    /// reaches over 0.15 there, wherever it is cut.
    static constexpr float FadedEdge = 0.06f;
    // A straight fade of a 0.2 tone gets to 0.2 / 4 = 0.05 in this many frames, just below
    // FadedEdge.
    static constexpr int EdgeFrames = VLEnvelope::FadeFrames / 4;

    /// Whether another program finds the file whole, and it holds as many frames as it says.
    static bool isSound(const std::string& path) {
        // The quotes are for names with spaces, such as "Cut short.flac". The path itself must
        // hold no apostrophe.
        const std::string quoted = "'" + path + "'";
        // The first command decodes the whole file and fails on damage. The second prints the
        // frame count from the header with a line break, which is compared with the frames really
        // read.
        return test::shell("flac -t -s " + quoted).status == 0 &&
               test::shell("metaflac --show-total-samples " + quoted).output ==
                   std::to_string(Clip::read(path).frames()) + "\n";
    }
};

class SaveRecordingWithAds : public SaveRecording {
protected:
    // The strategy is handed over with the app's options because the app is started by the base
    // fixture's constructor.
    SaveRecordingWithAds()
        : SaveRecording({.remoteConfig = R"({"strategy_save_recording": "strategy_save_recording_interstitial"})"}) {}
};

/// On the back-end that the configuration names.
class SaveRecordingOn : public SaveRecording, public testing::WithParamInterface<std::string> {
protected:
    // The launch is put off so that SetUp can change the assets before the app reads them.
    SaveRecordingOn() : SaveRecording({.launch = false}) {}

    // The order matters: the assets are copied, the copy is made the asset folder, its audio
    // configuration is overwritten, and only then is the app launched. Writing to the copy leaves
    // the real assets as they were for other tests.
    void SetUp() override {
        engine::FileUtils& files = *engine::FileUtils::shared();
        std::filesystem::copy(files.getAssetFolder(), app.path("assets"), std::filesystem::copy_options::recursive);
        files.setAssetFolder(app.path("assets"));
        VLFile::writeString(R"({"config": {"engine": {"android": ")" + GetParam() + R"("}}})",
                            app.path("assets/config/audio.json"));
        app.launch();
        SaveRecording::SetUp();
    }
};

} // namespace

TEST_F(SaveRecording, TheCroppedPartIsPreviewedSavedAndShared) {
    record();
    EXPECT_EQ(Ui::text("inputText.n3"), "Night Ferry");
    dragHandle("leftStick", 0.45f);
    // Pushes the right handle hard against the left one and then out past the edge. The left
    // handle must keep its 0.45 and the right one must come back to 1.
    dragHandle("rightStick", -2);
    dragHandle("rightStick", 2);
    const auto& selection = Ui::get<VLRangeSelectionComponent>("crop.selectionTool");
    EXPECT_NEAR(selection.getStartValue(), 0.45f, 0.001f);
    EXPECT_NEAR(selection.getEndValue(), 1, 0.001f);

    // Drops what was captured before, so that the clip holds the preview alone.
    app.audio.take();
    Ui::tap("n10");
    app.advance(2);
    const Clip preview = app.audio.take();
    // The crop begins at 0.45 × 3 = 1.35 seconds, after OneShot has ended and before OpenHat
    // starts.
    EXPECT_GT(preview.levelAt(toneOf(OpenHat)), 10 * preview.levelAt(toneOf(OneShot)));
    // The preview lasts 1.65 seconds, so after 2 seconds the button must have gone back by itself.
    EXPECT_FALSE(Ui::get<ui::Button>("n10").isSelected());

    saveAs("Só o fim", "btnSaveAndShare");
    EXPECT_EQ(VLBaseScene::running(), &scene());
    const Clip take = Clip::read(app.path("Recordings/Só o fim.flac"));
    // What remains is 0.55 of three seconds, 1.65. The description below gives whole seconds, cut
    // down to "00:01".
    EXPECT_NEAR(take.seconds(), 1.65, 0.05);
    EXPECT_GT(take.levelAt(toneOf(OpenHat)), 10 * take.levelAt(toneOf(OneShot)));
    rapidjson::Document description;
    VLJson::parseFile(app.path("Recordings/Só o fim.json"), description);
    EXPECT_EQ(VLJson::getString(description, "duration"), "00:01");
    EXPECT_THAT(app.java.calls("VLShare.shareFile"), ElementsAre(ElementsAre(app.path("Recordings/Só o fim.flac"))));
    EXPECT_THAT(lastEvent("rec_kit_saved"), testing::Contains("shared=true"));
    EXPECT_FALSE(VLFile::exists(app.path("TempFiles/recordTemp.flac")));

    // Walks back from the pads to the player's list of recordings, where the new name has to come
    // first.
    for (const char* button : {"navigationBar.btnBackMenu", "btnTabSongs", "paginator.pageMySongs.btnMyRecording"}) {
        Ui::tap(button);
        app.step(2);
    }
    EXPECT_EQ(Ui::text("listSongs.0.titleSubCategory"), "Só o fim");
}

TEST_F(SaveRecording, AShareThatNoProgramTakesIsToldAfterTheSave) {
    record();
    // The desktop's opener ends with 3 when nothing handles a folder.
    app.java.answer("Desktop.start", "3", "xdg-open");
    saveAs("Unshared", "btnSaveAndShare");
    app.step();
    // The save stands on its own: a share that fails takes neither file away.
    EXPECT_THAT(saved(), testing::UnorderedElementsAre("Unshared.flac", "Unshared.json"));
    EXPECT_TRUE(shows(VLLocalization::get("app.screen.recordings.share_failed")));
    EXPECT_THAT(app.java.history(), testing::Contains(testing::HasSubstr("No program took the recording")));
}

namespace {

/// The locale variables of the environment that the app starts in; unnamed ones are unset.
struct Locale {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<std::pair<const char*, const char*>> variables;
};

/// Sets the environment before the app, and its JVM, is started.
class StartsUnder {
protected:
    explicit StartsUnder(const Locale& locale) {
        // Clears what the test runner's own environment set, so that only the row's variables
        // count.
        for (const char* variable : {"LANG", "LC_ALL", "LC_CTYPE"})
            unsetenv(variable);
        for (const auto& [variable, value] : locale.variables)
            setenv(variable, value, 1);
    }
};

// Bases are constructed in the order listed, so StartsUnder must stay first. Behind SaveRecording
// it would set the variables after the app had started.
class SaveRecordingUnder : private StartsUnder, public SaveRecording, public testing::WithParamInterface<Locale> {
protected:
    SaveRecordingUnder() : StartsUnder(GetParam()) {}
};

} // namespace

TEST_P(SaveRecordingUnder, ALocaleThatIsNotUtf8StillSharesANameBeyondAscii) {
    record();
    saveAs("Só o fim", "btnSaveAndShare");
    EXPECT_THAT(app.java.calls("VLShare.shareFile"), ElementsAre(ElementsAre(app.path("Recordings/Só o fim.flac"))));
    app.step();
    EXPECT_FALSE(shows(VLLocalization::get("app.screen.recordings.share_failed")));
    EXPECT_THAT(app.java.history(), testing::Not(testing::Contains(testing::HasSubstr("No program took"))));
    // The rest of the program sees the locale as it was given.
    for (const auto& [variable, value] : GetParam().variables)
        EXPECT_STREQ(std::getenv(variable), value) << variable;
    // No row sets LC_CTYPE, so a value here could only have been left behind by the program.
    EXPECT_EQ(std::getenv("LC_CTYPE"), nullptr);
}

// The rows differ in how they miss UTF-8: nothing is set, LC_ALL overrules a LANG that would have
// served, or LANG names a locale that the system does not have.
INSTANTIATE_TEST_SUITE_P(Locales, SaveRecordingUnder,
                         testing::Values(Locale{"NoneSet", {}},
                                         Locale{"AllPosix", {{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}}},
                                         Locale{"NotInstalled", {{"LANG", "xx_XX.UTF-8"}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveRecording, LeadsBackToPadsThatStandInTheirPlace) {
    record();
    // Taps the button directly because saveAs would run half a second further and miss the first
    // frames after the return.
    Ui::get("inputText.n3").setText("Take");
    Ui::tap("btnSave");
    int framesBack = 0;
    int framesAskew = 0;
    // Looks at each of the first 30 frames back on the pads, so a shift that lasts a single frame
    // is counted too.
    ASSERT_TRUE(app.stepUntil([&] {
        if (VLBaseScene::running() == &scene()) {
            ++framesBack;
            framesAskew += scene().getChild("imgWhiteA")->getX() != 0;
        }
        return framesBack == 30;
    }));
    EXPECT_EQ(framesAskew, 0);
}

TEST_F(SaveRecording, ABadNameOrAFailedRenderWritesNothingAndTheScreenGoesOn) {
    record();
    // An empty name, one that leads out of the folder and the parent folder itself. Each raises an
    // alert that must be closed before the next try.
    for (const char* name : {"", "../up", ".."}) {
        saveAs(name);
        Ui::tap("btn0");
    }
    const std::string take = app.path("TempFiles/recordTemp.flac");
    // With the take out of its place the render has nothing to read. It is moved back below to
    // show that the same screen can still save it.
    VLFile::move(take, take + ".away");
    saveAs("Take");
    EXPECT_TRUE(shows("Something went wrong"));
    Ui::tap("btn0");
    EXPECT_THAT(saved(), testing::IsEmpty());
    EXPECT_FALSE(wasSent("rec_kit_saved"));

    VLFile::move(take + ".away", take);
    saveAs("Take");
    EXPECT_THAT(saved(), testing::UnorderedElementsAre("Take.flac", "Take.json"));
}

TEST_F(SaveRecording, OnlyAYesReplacesARecording) {
    const std::string older = VLDirectory::getWritablePath("Recordings/Night Ferry.flac", true);
    // Plain text instead of audio, so that any write to the file shows in the comparison.
    VLFile::writeString("older", older);
    record();
    // The name is taken, so the screen proposes it with a number added.
    EXPECT_EQ(Ui::text("inputText.n3"), "Night Ferry1");
    // Both the refusing button and the one that closes the question count as a no. The question is
    // raised anew for each.
    for (const char* refusal : {"btn1", "btnQuit"}) {
        saveAs("Night Ferry");
        Ui::tap(refusal);
        EXPECT_EQ(VLFile::readString(older), "older");
    }
    saveAs("Night Ferry");
    Ui::tap("btn0");
    app.step();
    // After the yes the old text is gone and the file holds the three recorded seconds.
    EXPECT_NEAR(Clip::read(older).seconds(), 3, 0.05);
    EXPECT_EQ(VLBaseScene::running(), &scene());
}

TEST_F(SaveRecording, ARecordingReplacedWholeOrNotAtAll) {
    const std::string older = VLDirectory::getWritablePath("Recordings/Take.flac", true);
    VLFile::writeString("older", older);
    // What stands in the way of the description's rename: a folder with something in it.
    std::filesystem::create_directories(app.path("Recordings/Take.json/inside"));
    record();
    saveAs("Take");
    // Answers yes to replacing Take.flac; the failure comes only after that.
    Ui::tap("btn0");
    app.step();
    EXPECT_TRUE(shows("The recording could not be saved. It may be empty, or the disk may be full."));
    // The old audio must survive the failed description, and the take must remain for another try.
    EXPECT_TRUE(VLFile::readString(older) == "older");
    EXPECT_TRUE(VLFile::exists(app.path("TempFiles/recordTemp.flac")));
}

TEST_F(SaveRecording, AFolderThatCannotBeReadOrWrittenIsBlamedAndNotTheTakeOrTheDisk) {
    const struct {
        mode_t mode;
        const char* says;
    } cases[] = {
        {0, "The recordings folder cannot be read, so nothing was saved. The take is kept."},
        {0555, "The recording could not be saved: this device does not let the app write to its recordings folder. "
               "The take is kept."},
    };
    record();
    const std::string folder = app.path("Recordings");
    std::filesystem::create_directories(folder);
    for (const auto& [mode, says] : cases) {
        SCOPED_TRACE(says);
        {
            // Root is not bound by file modes, so the save has to run while this object holds the
            // process to them.
            const test::HeldToFileModes asAUser;
            ASSERT_EQ(chmod(folder.c_str(), mode), 0);
            saveAs("Take");
            // Opened again before saved() lists the folder; otherwise an unreadable folder could
            // pass for an empty one.
            chmod(folder.c_str(), 0755);
        }
        EXPECT_TRUE(shows(says));
        Ui::tap("btn0");
        EXPECT_THAT(saved(), testing::IsEmpty());
    }
    // The take outlived both failures and can now be saved without recording again.
    saveAs("Take");
    EXPECT_THAT(saved(), testing::UnorderedElementsAre("Take.flac", "Take.json"));
}

TEST_F(SaveRecording, APinchZoomsADragScrollsAndAHandleOnlyCrops) {
    record();
    // The selection is given in samples of the take, so zooming and scrolling change it as well as
    // the handles.
    const auto selected = [] {
        const VLWaveformRange* range = saveScene()->getSelectedRange();
        return std::pair{range->getStartInSamples(), range->getEndInSamples()};
    };
    const int whole = selected().second;

    const engine::Vec2 middle = Ui::centerOf(Ui::get("crop"));
    Ui::press(middle, 0);
    // Two fingers, 100 apart at first and 200 at the end. Doubling the distance should show about
    // half of the take, and the limit of 0.75 leaves room for how the gesture is recognised.
    Ui::press(middle + engine::Vec2{100, 0}, 1);
    for (const float spread : {110.0f, 200.0f})
        Ui::moveTo(middle + engine::Vec2{spread, 0}, 1);
    Ui::release(0);
    Ui::release(1);
    const auto zoomed = selected();
    EXPECT_LT(zoomed.second - zoomed.first, whole * 0.75);

    // A drag to the left brings later sound into view, so the start must grow.
    Ui::drag(Ui::get("crop"), {-200, 0});
    const auto scrolled = selected();
    EXPECT_GT(scrolled.first, zoomed.first);

    // The handle stops short of the other one, however far it is dragged.
    dragHandle("rightStick", -2);
    // Cropping at the right must leave the start alone and still keep a selection that is not
    // empty.
    EXPECT_EQ(selected().first, scrolled.first);
    EXPECT_GT(selected().second, scrolled.first);
    EXPECT_LT(selected().second, scrolled.second);
}

TEST_F(SaveRecording, ATutorialUploadAnswersOnceItsAlertIsRead) {
    record();
    app.service->answer("/api/UserAccounts/login", 500);
    // Empty until the callback runs, which tells "not answered yet" from an answer of false.
    std::optional<bool> uploaded;
    saveScene()->uploadTutorial([&](bool success) { uploaded = success; });
    ASSERT_TRUE(app.stepUntil([] { return Ui::isShowing("btn0"); }));
    EXPECT_FALSE(uploaded.has_value());
    Ui::tap("btn0");
    EXPECT_EQ(uploaded, false);
}

TEST_F(SaveRecordingWithAds, SharingFollowsTheInterstitial) {
    record();
    // The answer must be ready before the save asks for the interstitial.
    app.java.answer("AdsManager.showInterstitial", "0,-1");
    saveAs("Take", "btnSaveAndShare");
    ASSERT_TRUE(app.stepUntil([] { return VLBaseScene::running() == &scene(); }));
    EXPECT_THAT(lastEvent("ads_interstitial_showed"), testing::Contains(testing::HasSubstr("save_recording")));
    // Exactly one call: the share must be neither lost behind the interstitial nor made twice.
    EXPECT_EQ(app.java.calls("VLShare.shareFile").size(), 1u);
}

TEST_F(SaveRecording, AFullDiskStopsTheTakeAtOnceAndKeepsOnlyWhatDecodes) {
    const std::string take = app.path("TempFiles/recordTemp.flac");
    struct Case {
        /// The file's buffer goes to the disk in pieces of 32 KB, and the tone takes about 17 KB a second.
        std::uintmax_t room;
        bool kept;
        const char* whatIsLeft;
    };
    // The order counts: the first round keeps nothing and returns to the pads, while the second
    // leaves the take that is examined after the loop.
    for (const auto& [room, kept, whatIsLeft] :
         {Case{100, false, "Nothing of it could be kept."},
          {15'000, true, "What was recorded until then is kept, for you to save."}}) {
        SCOPED_TRACE(room);
        Ui::tap("navigationBar.btnRecorder");
        Ui::tap(pad(Loop));
        test::limitFileSize(room);
        ASSERT_TRUE(app.stepUntil([] { return !scene().isRecording(); }));
        // Lifted at once, so that the limit does not touch files written later, the saved
        // recording among them.
        test::limitFileSize();
        app.step();
        EXPECT_TRUE(shows("Recording stopped"));
        EXPECT_TRUE(shows(std::string("The disk is full. ") + whatIsLeft));
        EXPECT_EQ(VLFile::exists(take), kept);
        Ui::tap("btn0");
        // Stops the loop that was started above, so that the next round begins in silence.
        Ui::tap(pad(Loop));
        app.step(2);
    }
    ASSERT_TRUE(app.stepUntil([] { return saveScene() && !VLLoadComponent::isUp(); }));
    EXPECT_TRUE(isSound(take));
    const int kept = Clip::read(take).frames();
    // At about 17 KB a second, 15,000 bytes hold close to 0.9 seconds. 4800 frames, 0.1 seconds at
    // 48000 a second, is therefore a low bar.
    EXPECT_GT(kept, 4800);
    const int shown = saveScene()->getSelectedRange()->getEndInSamples();
    EXPECT_NEAR(shown, kept, 10);

    saveAs("Cut short");
    EXPECT_THAT(saved(), testing::UnorderedElementsAre("Cut short.flac", "Cut short.json"));
    EXPECT_TRUE(isSound(app.path("Recordings/Cut short.flac")));
    // Compared with the range shown on the screen and not with the take, as the two may differ by
    // up to 10 frames.
    EXPECT_EQ(Clip::read(app.path("Recordings/Cut short.flac")).frames(), shown);
    EXPECT_FALSE(VLFile::exists(take));
}

TEST_F(SaveRecording, ATakeThatEndsInsideASoundFadesOutAsAReleasedPad) {
    // The whole take lasts 1.5 seconds and the cropped one 1.5 × 0.7 = 1.05. Both end while the
    // loop sounds.
    for (const auto& [name, cropped] : {std::pair{"Whole", 0.0f}, {"Cropped", 0.3f}}) {
        SCOPED_TRACE(name);
        Ui::tap("navigationBar.btnRecorder");
        Ui::tap(pad(Loop));
        app.advance(1.5f);
        Ui::tap("navigationBar.btnRecorder");
        ASSERT_TRUE(app.stepUntil([] { return saveScene() && !VLLoadComponent::isUp(); }));
        dragHandle("rightStick", -cropped);
        saveAs(name);
        ASSERT_TRUE(app.stepUntil([] { return !saveScene(); }));
        // The loop may still play after the return. It is stopped here because the next round's
        // tap would otherwise switch it off instead of on.
        if (!listen().empty())
            Ui::tap(pad(Loop));

        const Clip take = Clip::read(app.path("Recordings/" + std::string(name) + ".flac"));
        EXPECT_NEAR(take.seconds(), 1.5 * (1 - cropped), 0.1);
        EXPECT_LT(largestStep(take), LargestStep);
        // Only the last few milliseconds fade.
        EXPECT_GT(take.slice(take.frames() - 960, 480).rms(), 0.12f);
    }
}

TEST_F(SaveRecording, ATakeBegunAndEndedInsideASoundRisesAndFallsWhenPreviewedAndSaved) {
    // The pad starts half a second before the recorder, so the take's very first frame lies inside
    // the sound.
    Ui::tap(pad(Loop));
    app.advance(0.5f);
    Ui::tap("navigationBar.btnRecorder");
    app.advance(1.5f);
    Ui::tap("navigationBar.btnRecorder");
    ASSERT_TRUE(app.stepUntil([] { return saveScene() && !VLLoadComponent::isUp(); }));
    app.advance(0.5f);

    app.audio.take();
    Ui::tap("n10");
    ASSERT_TRUE(app.stepUntil([] { return !Ui::get<ui::Button>("n10").isSelected(); }));
    // Captures a little silence after the preview, so that its last frames and their fade are all
    // in the clip.
    app.advance(0.5f);
    const Clip preview = app.audio.take();
    // Measured from onset to ending because the capture has silence around the preview. The
    // allowance of 4800 frames is 0.1 seconds at 48000 a second.
    EXPECT_NEAR(preview.ending() - preview.onset(), 1.5 * preview.sampleRate, 4800);
    EXPECT_LT(preview.slice(preview.onset(), EdgeFrames).peak(), FadedEdge);
    EXPECT_LT(preview.slice(preview.ending() - EdgeFrames, EdgeFrames).peak(), FadedEdge);

    saveAs("Inside");
    const Clip take = Clip::read(app.path("Recordings/Inside.flac"));
    EXPECT_NEAR(take.seconds(), 1.5, 0.1);
    EXPECT_LT(take.slice(0, EdgeFrames).peak(), FadedEdge);
    EXPECT_LT(largestStep(take), LargestStep);
    // Only the first few milliseconds rise.
    EXPECT_GT(take.slice(480, 480).rms(), 0.12f);
}

TEST_P(SaveRecordingOn, ATakeCroppedInsideASoundRisesWhenPreviewedAndSaved) {
    constexpr float Kept = 0.7f;
    Ui::tap(pad(Loop));
    app.advance(0.5f);
    Ui::tap("navigationBar.btnRecorder");
    app.advance(1.5f);
    Ui::tap("navigationBar.btnRecorder");
    ASSERT_TRUE(app.stepUntil([] { return saveScene() && !VLLoadComponent::isUp(); }));
    // Moves the start to 0.3 of the take, which leaves 1.5 × 0.7 = 1.05 seconds and puts the cut
    // in the middle of the tone.
    dragHandle("leftStick", 1 - Kept);
    app.advance(0.5f);

    app.audio.take();
    Ui::tap("n10");
    ASSERT_TRUE(app.stepUntil([] { return !Ui::get<ui::Button>("n10").isSelected(); }));
    app.advance(0.5f);
    const Clip preview = app.audio.take();
    EXPECT_NEAR(preview.ending() - preview.onset(), 1.5 * Kept * preview.sampleRate, 4800);
    EXPECT_LT(preview.slice(preview.onset(), EdgeFrames).peak(), FadedEdge);

    saveAs("Cropped");
    const Clip take = Clip::read(app.path("Recordings/Cropped.flac"));
    EXPECT_NEAR(take.seconds(), 1.5 * Kept, 0.1);
    EXPECT_LT(take.slice(0, EdgeFrames).peak(), FadedEdge);
    EXPECT_LT(largestStep(take), LargestStep);
    // Begins 480 frames in, past the rise, where the tone must be back near its full RMS of 0.141.
    EXPECT_GT(take.slice(480, 480).rms(), 0.12f);
}

// Each value is written into the audio configuration by SetUp, so the same crop is heard through
// both engines.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, SaveRecordingOn, testing::Values("juce", "cricket"));

TEST_F(SaveRecording, ATakeWhoseSaveFailedIsOfferedBeforeTheNextOneReplacesIt) {
    record();
    const std::string folder = app.path("Recordings");
    std::filesystem::create_directories(folder);
    {
        const test::HeldToFileModes asAUser;
        // A folder without any permission makes this save fail, which is what marks the take as
        // one to be offered again.
        ASSERT_EQ(chmod(folder.c_str(), 0), 0);
        saveAs("Take");
        Ui::tap("btn0");
        chmod(folder.c_str(), 0755);
    }
    Ui::tap("btnCancel");
    ASSERT_TRUE(app.stepUntil([] { return VLBaseScene::running() == &scene(); }));

    // The same button that usually records must now open the save screen with the old take, whose
    // three seconds show that nothing was recorded over it.
    Ui::tap("navigationBar.btnRecorder");
    ASSERT_TRUE(app.stepUntil([] { return saveScene() && !VLLoadComponent::isUp(); }));
    EXPECT_FALSE(scene().isRecording());
    EXPECT_NEAR(Clip::read(app.path("TempFiles/recordTemp.flac")).seconds(), 3, 0.05);

    // Leaving with nothing that failed lets it go, and the next tap records.
    Ui::tap("btnCancel");
    ASSERT_TRUE(app.stepUntil([] { return VLBaseScene::running() == &scene(); }));
    EXPECT_FALSE(VLFile::exists(app.path("TempFiles/recordTemp.flac")));
    Ui::tap("navigationBar.btnRecorder");
    EXPECT_TRUE(scene().isRecording());
}

TEST(UnsavedTake, IsOfferedAtTheNextStartUntilThePlayerLetsItGo) {
    const auto saveScene = [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()); };
    // The program ends as a closed window ends it, while the take records or waits on the save screen.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        const test::TempFolder home;
        test::inOwnProcess([&] {
            test::App app({.folder = home.path()});
            app.goToPads();
            Ui::tap("navigationBar.btnRecorder");
            app.advance(2);
            if (stopped) {
                Ui::tap("navigationBar.btnRecorder");
                ASSERT_TRUE(app.stepUntil([&] { return saveScene() && !VLLoadComponent::isUp(); }));
            }
        });
        test::inOwnProcess([&] {
            test::App app({.folder = home.path()});
            // Does not go to the pads first: the save screen has to come up by itself at the
            // start.
            ASSERT_TRUE(app.stepUntil([&] { return saveScene() && !VLLoadComponent::isUp(); }));
            const VLWaveformRange* range = saveScene()->getSelectedRange();
            // Two seconds were recorded, so the range is about twice the sample rate, whichever
            // way the first process ended.
            EXPECT_NEAR(range->getEndInSamples() - range->getStartInSamples(),
                        2 * Clip::read(app.path("TempFiles/recordTemp.flac")).sampleRate, 4800);
            Ui::tap("btnCancel");
            ASSERT_TRUE(app.stepUntil([] { return VLBaseScene::running() == KRVPadsScene::shared(); }));
        });
        // A third start shows that the cancel lasted: neither the screen nor the file comes back.
        test::inOwnProcess([&] {
            test::App app({.folder = home.path()});
            app.goToPads();
            app.step(10);
            EXPECT_FALSE(saveScene());
            EXPECT_FALSE(VLFile::exists(app.path("TempFiles/recordTemp.flac")));
        });
    }
}

TEST(UnsavedTake, AnEndWhileATakeReplacesAnotherLosesNeither) {
    const auto saveScene = [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()); };
    const auto record = [&](test::App& app, float seconds) {
        Ui::tap("navigationBar.btnRecorder");
        app.advance(seconds);
        Ui::tap("navigationBar.btnRecorder");
        ASSERT_TRUE(app.stepUntil([&] { return saveScene() && !VLLoadComponent::isUp(); }));
        Ui::get("inputText.n3").setText("Take");
        Ui::tap("btnSave");
    };
    const test::TempFolder home;
    test::inOwnProcess([&] {
        test::App app({.folder = home.path()});
        app.goToPads();
        // The recording to be replaced lasts one second and its successor two, so length alone
        // tells below which audio is which.
        record(app, 1);
        ASSERT_TRUE(app.stepUntil([&] { return !saveScene(); }));
    });
    const std::string description = VLFile::readString(home.path("Recordings/Take.json"));
    ASSERT_FALSE(description.empty());
    // The program ends between the two renames, the description's and the audio's.
    test::crashAtRename(home.path("Recordings/Take.json"), true, [&] {
        test::App app({.folder = home.path()});
        app.goToPads();
        record(app, 2);
        // Agrees to the replacement, which sets off the renames. The line after it is reached only
        // if the process was not ended there.
        Ui::tap("btn0");
        ADD_FAILURE() << "the save did not rename into the recordings";
    });
    test::inOwnProcess([&] {
        test::App app({.folder = home.path()});
        ASSERT_TRUE(app.stepUntil([&] { return saveScene() && !VLLoadComponent::isUp(); }));
        EXPECT_NEAR(Clip::read(app.path("TempFiles/recordTemp.flac")).seconds(), 2, 0.05);
        // The recording is still the first take's one second, so the description beside it must be
        // the first one's too, while the new take waits to be saved.
        EXPECT_NEAR(Clip::read(app.path("Recordings/Take.flac")).seconds(), 1, 0.05);
        EXPECT_EQ(VLFile::readString(app.path("Recordings/Take.json")), description);
    });
}
