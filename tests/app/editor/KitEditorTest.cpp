/*
 * Works the kit editor by touch and judges the result mostly by ear: tones of known pitch go in,
 * and the pitch, level and length of what comes out tell which sound, cut and settings a pad
 * really has. The fixture brings an app to its play screen and opens the editor before the test
 * body runs. A cell is selected before it gets a sound, the save form is filled in before saving,
 * and a saved kit is opened again to be edited. Save failures are provoked by putting a folder
 * where a file has to go, or by moving a sound away.
 */
#include "Audio/VLAudioEngine.h"
#include "Audio/VLWaveformRange.h"
#include "Components/Editor/VLFileEditorComponent.h"
#include "Editor.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Scenes/KRV/KRVPadsScene.h"

using namespace test;
using namespace testing;

namespace {

// Frames per second, used to turn durations into positions in a clip: Rate / 20 is 2400 frames, or
// 50 ms.
constexpr int Rate = 48000;
const std::string& Pad = Editor::Pad;
const std::string& Trim = Editor::Trim;
const std::string& Mic = Editor::Mic;

/// A second of each.
Clip twoTones(double first, double second) {
    // The tones meet at fraction 0.5 of the clip, so a cut on either side of the middle has a
    // single pitch.
    Clip clip = Clip::tone(first, 1);
    clip.append(Clip::tone(second, 1));
    return clip;
}

// Measures from 50 ms after the level first reaches 0.05, so that neither leading silence nor the
// start of the sound blurs the pitch.
double pitchOf(const Clip& clip) {
    return clip.slice(clip.onset(0.05f) + Rate / 20, Rate / 8).pitch();
}

class KitEditor : public Test {
protected:
    void SetUp() override {
        app.goToPads();
        editor.open();
    }

    /// A kit of three pads at 400, 600 and 800 Hz.
    VLUserKit* saveThreeTones(const std::string& name) {
        // The pads differ in pitch, so a test can tell by ear which sound has ended up where. The
        // editor has closed by the time this returns; a test that goes on editing opens it again
        // with the kit.
        editor.addTone(0, 400);
        editor.addTone(1, 600);
        editor.addTone(2, 800);
        editor.describe(name);
        return editor.save();
    }

    // Declared before the editor, which keeps a reference to it and so has to be destroyed first.
    App app;
    Editor editor{app};
};

} // namespace

TEST(KitEditorEndToEnd, ABuiltKitSoundsRightAfterARestart) {
    // Outlives both processes: the kit that the first one stores here is what the second one
    // starts from.
    const TempFolder home;
    inOwnProcess([&] {
        App app({.folder = home.path()});
        app.goToPads();
        Editor editor(app);
        editor.open();
        // With no pad in the kit there is nothing to save, so the button is hidden.
        EXPECT_FALSE(Ui::isShowing("btnSave"));

        editor.addTone(0, 400);
        // Twelve semitones up double the frequency: 400 Hz becomes the 800 Hz expected after the
        // restart.
        editor.tap(Pad + "n80", 12);
        // Five steps of 0.1 bring the volume from 1.0 to 0.5, which is checked below as half the
        // peak of an untouched pad.
        editor.tap(Pad + "n71", 5);
        editor.tap(Pad + "n54." + std::to_string(Editor::Orange));
        editor.tap(Pad + "n86");

        editor.select(1);
        editor.openDeviceSound(twoTones(500, 700));
        // Of two seconds this is 1.2 s to 1.8 s, wholly inside the 700 Hz tone.
        editor.cut(0.6f, 0.9f, Editor::Green);
        editor.select(2);
        // The trim editor stays open while another cell is selected, so one sound yields a second
        // pad. This cut is 0.2 s to 0.8 s, inside the 500 Hz tone.
        editor.cut(0.1f, 0.4f, Editor::Blue);
        editor.tap(Trim + "btnBackFiles");

        editor.select(3);
        editor.record(1000);
        editor.tap(Mic + "n48");
        editor.cut(0, 1, Editor::Pink);
        editor.tap(Trim + "btnBackFiles");

        editor.describe("Homemade");
        editor.tap("saveForm.n39.n31.1");
        // The form's preview shows the name in capitals; the stored name keeps its case, as the
        // second process checks.
        EXPECT_EQ(Ui::text("saveForm.n32.n27.n27"), "HOMEMADE");
        EXPECT_EQ(Ui::get("saveForm.n32.bkgKitColor").getColor(), engine::Color4(0x29, 0xCD, 0xF7));
        editor.save();
        EXPECT_THAT(app.events("kit_creation_save_kit"), ElementsAre(ElementsAre("is_editing=false")));
        // Three imports for four pads: the two cuts of the device sound count as one import.
        EXPECT_THAT(app.events("kit_creation_import_audio"),
                    ElementsAre(ElementsAre("source=\"library\""), ElementsAre("source=\"library\""),
                                ElementsAre("source=\"microphone\"")));
    });

    inOwnProcess([&] {
        App app({.folder = home.path()});
        app.goToPads();
        Editor editor(app);
        editor.waitForPads();
        // The saved kit is expected to be selected again without being opened. The cast is to a
        // reference, so a kit of another type throws here.
        const auto& kit = dynamic_cast<VLUserKit&>(*VLPadsAppManager::shared()->getSelectedKit());
        EXPECT_EQ(kit.getName(), "Homemade");
        EXPECT_EQ(kit.getColor(), (engine::Color3{0x29, 0xCD, 0xF7}));
        ASSERT_EQ(kit.pads.size(), 4u);
        EXPECT_EQ(kit.pads.at(0)->getColor(), VLPad::Color::Orange);
        EXPECT_EQ(kit.pads.at(0)->group, 5);

        const Clip octaveUp = editor.play(0);
        const Clip trimmed = editor.play(1);
        const Clip loop = editor.play(2);
        EXPECT_NEAR(pitchOf(octaveUp), 800, 8);
        EXPECT_NEAR(pitchOf(trimmed), 700, 7);
        EXPECT_NEAR(octaveUp.peak() / trimmed.peak(), 0.5, 0.08);
        // The cut is 0.3 of two seconds, so 0.6 s or 28800 frames, give or take 1440.
        EXPECT_NEAR(trimmed.ending(0.01f) - trimmed.onset(0.01f), 0.6 * Rate, 0.03 * Rate);
        EXPECT_NEAR(pitchOf(loop), 500, 5);
        // The cut lasts 0.6 s, so whatever still sounds after a full second can only come from its
        // repetition.
        EXPECT_FALSE(loop.slice(Rate).isSilent());
        EXPECT_NEAR(pitchOf(editor.play(3)), 1000, 10);
    });
}

// The rows work on one pad in order, each from where the last one left it. The volume goes from
// 1.0 to 2.0 in ten presses, stays there on the eleventh, and stops at 0.1 on the way down.
TEST_F(KitEditor, SteppersStopAtTheirLimits) {
    editor.addTone(0, 400);
    const struct {
        const char* button;
        int taps;
        const char* label;
        const char* shown;
    } steps[] = {{"n86", 9, "n85", "6"},    {"n84", 9, "n85", "1"},     {"n72", 10, "n74", "2.0"},
                 {"n72", 1, "n74", "2.0"},  {"n71", 25, "n74", "0.1"},  {"n80", 13, "n79", "12.0"},
                 {"n78", 12, "n79", "0.0"}, {"n78", 13, "n79", "-12.0"}};
    for (const auto& step : steps) {
        editor.tap(Pad + step.button, step.taps);
        EXPECT_EQ(Ui::text(Pad + step.label), step.shown) << step.button;
    }
    // The last row leaves the pitch at -12 semitones, half of 400 Hz.
    EXPECT_NEAR(editor.listen().pitch(), 200, 4);
    // The pitch buttons are pressed 13 + 12 + 13 = 38 times. The last press at each end of the
    // scale changes nothing and is not reported, which leaves 36.
    EXPECT_EQ(app.events("kit_creation_pad_change_pitch").size(), 36u);
}

TEST_F(KitEditor, AKitsSoundBecomesAPadThatIsCopiedAndDeleted) {
    editor.tap("menu.btnKits");
    editor.tap("menu.listKits.listSpFiles.0");
    EXPECT_EQ(Ui::text("menu.n14"), "Night Ferry");
    editor.tap("menu.deviceSounds.list.0");
    ASSERT_TRUE(editor.pad(0));
    EXPECT_EQ(editor.pad(0)->getColor(), VLPad::Color::Pink);
    EXPECT_EQ(editor.pad(0)->getBehaviour(), VLPad::Behaviour::OneShot);
    // The range ends with the file's last frame: a sound taken from a kit is used whole.
    EXPECT_EQ(editor.pad(0)->getRange()->getEndInSamples(), Clip::read(editor.pad(0)->getFilePath()).frames());
    EXPECT_FALSE(editor.listen().isSilent());
    EXPECT_THAT(app.events("kit_creation_import_audio"), ElementsAre(ElementsAre("source=\"official_kit\"")));

    editor.tap(Pad + "n80");
    // Starts a copy, which the next selected cell receives. Until then the delete button is
    // hidden.
    editor.tap(Pad + "n66");
    EXPECT_FALSE(VLFairyUtils::getLoaderContent(editor.scene().getView(), "menu.n87")->isVisible());
    editor.select(13);
    ASSERT_TRUE(editor.pad(13));
    EXPECT_EQ(Ui::text(Pad + "n79"), "1.0");
    // The copy takes over the settings but has a range object of its own, so that trimming one pad
    // leaves the other alone.
    EXPECT_NE(editor.pad(13)->getRange(), editor.pad(0)->getRange());

    editor.select(0);
    editor.tap("menu.n87");
    EXPECT_FALSE(editor.pad(0));
    EXPECT_EQ(Ui::text("menu.n14"), "LOAD A SOUND");
    editor.tap("menu.btnRecordings");
    editor.tap("menu.btnBack");
    editor.describe("Copy");
    EXPECT_THAT(editor.save()->pads, ElementsAre(Key(13)));
}

TEST_F(KitEditor, TheTrimEditorRefusesLongCutsAndItsTrashLeavesTheKit) {
    editor.addTone(5, 400);
    editor.select(0);
    // One second over the limit, so the full range is refused. The cuts of 0.02 further down are
    // 1.22 s each.
    editor.openDeviceSound(Clip::tone(300, 61, 8000));
    // A pad made from another sound is out of reach while the trim editor is open, and comes back
    // when it closes.
    EXPECT_TRUE(editor.scene().cell(5).isUnvailable());
    editor.cut(0, 1, Editor::Green);
    EXPECT_TRUE(Editor::shows("60 seconds"));
    EXPECT_FALSE(editor.pad(0));
    editor.tap("btn0");

    editor.cut(0, 0.02f, Editor::Green);
    editor.select(1);
    editor.cut(0.5f, 0.52f, Editor::Blue);
    EXPECT_EQ(editor.pad(1)->getBehaviour(), VLPad::Behaviour::Loop);
    // The cuts are the pads' already: asking to save or discard them changes nothing and asks nothing.
    auto& trim = *editor.scene().getChild<VLFileEditorComponent>("menu.compEditSound");
    // Kept as a pointer: the check below wants the very same range object, not just an equal one.
    const VLWaveformRange* cut = editor.pad(1)->getRange();
    const auto shown = Ui::showingTexts();
    trim.showDiscardOrSaveAlert();
    trim.saveEdition();
    app.advance(0.5f);
    EXPECT_EQ(editor.pad(1)->getRange(), cut);
    EXPECT_EQ(Ui::showingTexts(), shown);
    editor.tap(Trim + "btnBackFiles");
    EXPECT_FALSE(editor.scene().cell(5).isUnvailable());

    editor.scene().showFileEditor(true);
    // Takes out a single cut: pad 0 is missing from the saved kit, while pad 1, cut from the same
    // sound, stays.
    editor.tap(Trim + "n38");
    editor.tap(Trim + "btnBackFiles");
    editor.describe("Cuts");
    EXPECT_THAT(editor.save()->pads, ElementsAre(Key(1), Key(5)));
}

TEST_F(KitEditor, ClosingAsksOnlyAfterAChange) {
    editor.tap("btnQuit");
    EXPECT_FALSE(Editor::isOpen());

    editor.open();
    editor.addTone(0, 400);
    // The back key goes through the app, not the editor helper, so the test itself has to give the
    // question time to appear.
    app.pressBack();
    app.advance(0.5f);
    EXPECT_TRUE(Editor::shows("will be lost"));
    editor.tap("btn0");
    EXPECT_TRUE(Editor::isOpen());
    editor.tap("btnQuit");
    editor.tap("btn1");
    EXPECT_FALSE(Editor::isOpen());
}

TEST_F(KitEditor, TheMicrophoneNeedsPermissionAndClosesWhenItsPageGoes) {
    app.java.answer("Permissions.isMicrophoneAuthorized", "false");
    app.java.answer("Permissions.requestMicrophone", "false");
    editor.tap("menu.btnMic");
    editor.tap(Mic + "btnRecord");
    EXPECT_FALSE(Ui::get<ui::Button>(Mic + "btnRecord").isSelected());
    editor.tap("btn0");
    EXPECT_EQ(app.java.calls("Application.openAppSettings").size(), 1u);

    // The page stays open while the answer changes, so permission has to be asked for again at
    // each attempt to record.
    app.java.answer("Permissions.isMicrophoneAuthorized", "true");
    for (const char* wayOut : {"menu.btnBack", "btnQuit"}) {
        editor.tap(Mic + "btnRecord");
        EXPECT_EQ(VLAudioEngine::current()->activeInputChannels(), 1);
        editor.tap(wayOut);
        // The input may close some frames after the page has gone, so the test waits for it.
        EXPECT_TRUE(app.stepUntil([] { return VLAudioEngine::current()->activeInputChannels() == 0; })) << wayOut;
        // The back button leaves the editor open, and the microphone page has to be reopened for
        // the second way out. After btnQuit there is no editor left.
        if (Editor::isOpen())
            editor.tap("menu.btnMic");
    }
}

// The takes are at 500 and 1000 Hz. If the second were written over the first one's file, pad 1
// would sound at 1000 Hz.
TEST_F(KitEditor, ANewTakeLeavesPadsOfTheOldOneAlone) {
    for (const int cell : {1, 2}) {
        editor.record(500.0 * cell);
        editor.tap(Mic + "n48");
        editor.select(cell);
        editor.cut(0, 1, Editor::Pink);
        editor.tap(Trim + "btnBackFiles");
    }
    editor.describe("Takes");
    editor.save();
    EXPECT_NEAR(pitchOf(editor.play(1)), 500, 5);
    EXPECT_NEAR(pitchOf(editor.play(2)), 1000, 10);
}

TEST_F(KitEditor, TheFormWantsTwoLettersAndCountsCharacters) {
    editor.addTone(0, 400);
    editor.describe("A");
    editor.tap("saveForm.n33");
    EXPECT_TRUE(Editor::shows("two letters"));
    editor.tap("btn0");

    editor.type("saveForm.n36.n19", "Coração de leão");
    // The text has 15 characters and is cut to 12. Since ç and ã take two bytes each in UTF-8, a
    // limit of 12 bytes would already stop after "Coração de".
    EXPECT_EQ(Ui::text("saveForm.n36.n21"), "12/12");
    EXPECT_EQ(editor.save()->getName(), "Coração de l");
}

TEST_F(KitEditor, AnEditSurvivesAFailedSaveAndPadsThatTradeSounds) {
    VLUserKit* kit = saveThreeTones("Trade");

    editor.open(kit);
    // The copies run one after another: pad 2 gets 400 Hz, pad 0 gets 600, and pad 1 gets what pad
    // 2 holds by then, 400 again. Pads 0 and 1 thus need each other's old files, which saving them
    // in turn over the old ones would destroy.
    for (const auto& [from, to] : {std::pair{0, 2}, {1, 0}, {2, 1}}) {
        editor.select(from);
        editor.tap(Pad + "n66");
        editor.select(to);
    }
    editor.select(2);
    editor.tap("menu.n87");
    const std::string source = editor.addTone(3, 900);
    // With its source gone the new pad cannot be saved, which makes the whole save fail.
    ASSERT_TRUE(VLFile::move(source, source + ".away"));

    editor.tap("btnSave");
    EXPECT_EQ(Ui::text("saveForm.n36.n19"), "Trade");
    editor.type("saveForm.n36.n19", "Traded");
    editor.tap("saveForm.n33");
    EXPECT_TRUE(Editor::shows("could not be saved"));
    EXPECT_EQ(kit->getName(), "Trade");
    // The failed save must have changed neither the kit in memory nor its files: pad 0 still has
    // its old 400 Hz, not the 600 Hz of the edit.
    EXPECT_NEAR(pitchOf(Clip::read(kit->pads.at(0)->getFilePath())), 400, 4);
    editor.tap("btn0");

    ASSERT_TRUE(VLFile::move(source + ".away", source));
    EXPECT_EQ(editor.save(), kit);
    EXPECT_EQ(kit->getName(), "Traded");
    EXPECT_THAT(kit->pads, ElementsAre(Key(0), Key(1), Key(3)));
    // The exact number matters: a file left over from the deleted pad 2 would make it five.
    EXPECT_THAT(VLDirectory::getFileNames(VLPadsAppManager::shared()->getPathResolver()->getKitPath(kit)), SizeIs(4));
    EXPECT_NEAR(pitchOf(editor.play(0)), 600, 6);
    EXPECT_NEAR(pitchOf(editor.play(1)), 400, 4);
    EXPECT_THAT(app.events("kit_creation_save_kit").back(), ElementsAre("is_editing=true"));

    // A kit with a short id is not overwritten: saving its edit makes a second kit and leaves this
    // one in the database.
    kit->setShortId("shared");
    editor.open(kit);
    editor.describe("Remix");
    EXPECT_NE(editor.save(), kit);
    EXPECT_THAT(VLPadsAppManager::shared()->getDatabase()->getUserKits(), SizeIs(2));
}

TEST_F(KitEditor, AKitWhoseRecordCannotBeStoredIsReportedAndLeavesNothing) {
    // Counts the folders of user kits, with an unsaved kit to learn where they are. On a path that
    // ends in a separator parent_path only drops the separator, hence the two calls. If the folder
    // is missing, the error code makes the iterator an end iterator and the count is 0.
    const auto userKitFolders = [] {
        const auto probe = engine::makeRef<VLUserKit>();
        probe->setId("probe");
        const std::filesystem::path all =
            std::filesystem::path(VLPadsAppManager::shared()->getPathResolver()->getKitPath(probe)).parent_path();
        std::error_code missing;
        return std::distance(std::filesystem::directory_iterator(all.parent_path(), missing), {});
    };
    const std::string records = VLPadsAppManager::shared()->getPathResolver()->getUserKitDBPath();
    // A folder at the path of the records file keeps that file from being written.
    ASSERT_TRUE(VLDirectory::create(records));
    editor.addTone(0, 400);
    editor.describe("Kept");
    editor.tap("saveForm.n33");
    EXPECT_TRUE(Editor::shows("could not be saved"));
    EXPECT_THAT(VLPadsAppManager::shared()->getDatabase()->getUserKits(), IsEmpty());
    EXPECT_THAT(app.events("kit_creation_save_kit"), IsEmpty());
    EXPECT_EQ(userKitFolders(), 0);

    editor.tap("btn0");
    ASSERT_TRUE(VLDirectory::remove(records));
    // The form has kept its name, so saving works without filling it in again.
    const VLUserKit* kit = editor.save();
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->getName(), "Kept");
    EXPECT_TRUE(VLFile::exists(records));
}

TEST_F(KitEditor, AnEditTakesTheKitsPlaceWholeOrNotAtAll) {
    VLUserKit* kit = saveThreeTones("Whole");
    // The new pad's sound is the last to be put in place, and cannot go where there is a folder.
    ASSERT_TRUE(
        VLDirectory::create(VLPadsAppManager::shared()->getPathResolver()->getSoundPath(kit, 3, kit->getId()) + "/"));

    editor.open(kit);
    for (int pad = 0; pad < 3; ++pad) {
        editor.select(pad);
        editor.tap(Pad + "n80", 12);
    }
    editor.addTone(3, 1000);
    // As a save that never finished would leave it.
    ASSERT_TRUE(VLDirectory::create(VLDirectory::getTemp("kit")) &&
                VLFile::writeString("stale", VLPath::join(VLDirectory::getTemp("kit"), "stale.ogg")));
    editor.tap("btnSave");
    editor.tap("saveForm.n33");
    EXPECT_THAT(VLDirectory::getFileNames(VLPadsAppManager::shared()->getPathResolver()->getRootPathForCreateKit(kit)),
                Not(Contains("stale.ogg")));
    // A copy without its pads is filled by the parser, so the check sees what is stored, not what
    // the running app remembers.
    const auto stored = engine::makeRef<VLUserKit>(*kit);
    stored->pads.clear();
    VLPadsAppManager::shared()->getKitPadsParser()->parse(stored);
    std::vector<long> hundredsOfHertz;
    for (const auto& [index, pad] : stored->pads)
        hundredsOfHertz.push_back(std::lround(pitchOf(Clip::read(pad->getFilePath())) / 100));
    // Either the old kit, 400, 600 and 800 Hz, or the edit, an octave higher with the new 1000 Hz
    // pad. A mixture such as 8, 6, 8 means that the save stopped halfway. Rounding to hundreds
    // absorbs small errors of measurement.
    EXPECT_THAT(hundredsOfHertz, AnyOf(ElementsAre(4, 6, 8), ElementsAre(8, 12, 16, 10)));
}
