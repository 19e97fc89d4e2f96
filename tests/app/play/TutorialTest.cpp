/*
 * Plays kit tutorials on a play screen and checks markers, clock, pages, sound and events. Most
 * tests first write tutorial text to the path kept for the open kit, since both the button handler
 * and the controller's setup need the file in place. The app's frame clock then drives the
 * tutorial, and results are read from the controller, the pad skins and the audio. The last two
 * tests go the other way, from a tutorial file or a live performance to what is uploaded.
 */
#include "PlayScreen.h"

#include "Components/SharedActions.h"
#include "Components/VLTutorialPadSkinComponent.h"
#include "Controllers/VLTutorialController.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Managers/TutorialRecorderManager.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLLocalization.h"
#include "Models/KitTutorial.h"
#include "Models/KitTutorialParser.h"

namespace {

using test::Ui;
using testing::ElementsAre;
using testing::IsEmpty;

// Pad 7 twice and pad 8 on page A, then pad 19 on page B. Pad 12 is not in the kit.
constexpr const char* Song = R"([{"pad":100,"time":0}, {"pad":7,"time":0}, {"pad":7,"time":0.5}, {"pad":12,"time":1},
                                 {"pad":8,"time":2}, {"pad":101,"time":4}, {"pad":19,"time":8}])";

class Tutorial : public test::PlayScreenWithTones {
protected:
    VLTutorialController& tutorial() { return *scene().getTutorialController(); }
    std::string path() { return scene().getPathManager()->getTutorialPath(scene().getKit()); }
    std::string page() { return scene().getPageController()->getSelectedPage(); }

    void pressTutorialButton() {
        ui::EventContext click(ui::UIEvent::Click);
        scene().tutorialButtonPressed(click);
    }

    // Replaces the open kit's tutorial file before the button is pressed. A text with no playable
    // step leaves the tutorial off, so a call alone does not prove that it was entered.
    void enter(const std::string& text = Song) {
        VLFile::writeString(text, path());
        pressTutorialButton();
    }

    // Returns a reference to a list that changes as frames pass and pads are hit. The cast throws
    // std::bad_cast if the pad does not wear the tutorial skin, as after the tutorial is left.
    const VLTutorialPadSkinComponent::Markers& markersOn(int index) {
        return dynamic_cast<VLTutorialPadSkinComponent&>(*pad(index).getSkin()).getAllStepsComponent();
    }
};

TEST_F(Tutorial, MarkersFallInTimeThePageFollowsAndTheEndStartsOver) {
    enter();
    app.advance(1);
    EXPECT_EQ(tutorial().getElapsed(), 0) << "the first tutorial waits to be played";

    tutorial().playOrPause();
    app.advance(0.6f);
    ASSERT_EQ(markersOn(OneShot).size(), 2u);
    // Copied out before the tap, because the tap takes the first marker off the list and moves
    // this one to the front.
    const auto second = markersOn(OneShot)[1];
    Ui::tap(pad(OneShot));
    EXPECT_THAT(markersOn(OneShot), ElementsAre(second));
    EXPECT_THAT(listen(), ElementsAre(OneShot));

    // Advancing by the difference puts the clock at 4.8 whatever has run so far. The page step is
    // stamped 4, yet the page turns only between 4.8 and 5.
    app.advance(4.8f - tutorial().getElapsed());
    EXPECT_THAT(markersOn(OneShot), IsEmpty());
    EXPECT_EQ(page(), "a");
    app.advance(0.2f);
    EXPECT_EQ(page(), "b");

    app.advance(4.5f);
    EXPECT_FALSE(tutorial().isTutorialRunning());
    EXPECT_THAT(lastEvent("kit_tutorial_finalized"), ElementsAre("is_new=\"true\"", "kit_name=\"Tones\""));
    // Playing after the end begins at 0 again: one frame in, the hit at 0 has its marker and the
    // one at 0.5 has not.
    tutorial().playOrPause();
    app.step();
    EXPECT_EQ(markersOn(OneShot).size(), 1u);
}

TEST_F(Tutorial, SeekFreezesTheMarkersInFlightAndPlayGoesOnFromThere) {
    enter();
    tutorial().play();
    auto& slider = Ui::get<ui::Slider>("navigationBar.sliderTutorial");
    // The full width stands for 8 seconds, the time of the last step, so 2.6 lies at 0.325 of it.
    const auto seek = [&](float seconds) { Ui::moveTo(slider.localToGlobal({slider.getWidth() * seconds / 8, 56})); };

    Ui::press(*slider.getChild("grip"));
    seek(2.6f);
    // The grip is still held, so these two seconds must not count. The marker stays 0.6 past pad
    // 8's step at 2, which the scale below turns into about 0.622.
    app.advance(2);
    ASSERT_EQ(markersOn(OneShot + 1).size(), 1u);
    EXPECT_NEAR(markersOn(OneShot + 1)[0]->getCurrentTime(), 1.4f * 0.6f / 1.35f, 0.01f);

    seek(6);
    Ui::release();
    app.step();
    EXPECT_TRUE(tutorial().isTutorialRunning());
    EXPECT_THAT(markersOn(OneShot + 1), IsEmpty());
    EXPECT_EQ(page(), "b") << "the page step that the seek passed";
}

TEST_F(Tutorial, HalfSpeedSlowsClockAndPadsUntilTheTutorialIsLeft) {
    enter();
    Ui::tap("btnVelocity");
    Ui::tap("baseHeader.modalVelocities.btnHalf");
    EXPECT_THAT(lastEvent("kit_tutorial_speed_changed"), ElementsAre("speed=\"0.500000\""));
    EXPECT_FALSE(Ui::isShowing("baseHeader.modalVelocities"));
    app.advance(2);
    EXPECT_NEAR(tutorial().getElapsed(), 1, 0.02);
    Ui::press(pad(Hold));
    EXPECT_NEAR(app.audio.renderSeconds(0.2).pitch(), toneOf(Hold) / 2, 2);
    Ui::release();

    Ui::tap("navigationBar.btnBackMenu");
    app.step();
    EXPECT_TRUE(scene().isRunning()) << "the menu button only leaves the tutorial";
    EXPECT_THAT(lastEvent("kit_tutorial_left"), ElementsAre("is_new=true", "kit_name=\"Tones\""));
    EXPECT_FALSE(pad(Hold).getSkin()->as<VLTutorialPadSkinComponent>());
    Ui::tap(pad(OneShot));
    EXPECT_THAT(listen(), ElementsAre(OneShot));
}

TEST_F(Tutorial, AutoPlayPlaysThePadsAndStopsAtTheEnd) {
    VLFile::writeString(Song, path());
    // Sets the controller up without the button, so auto play begins from a tutorial that nobody
    // has started by hand.
    ASSERT_TRUE(tutorial().setup(scene().getKit()));
    tutorial().autoPlay();
    EXPECT_THAT(listen(), ElementsAre(OneShot));
    app.advance(2 - tutorial().getElapsed());
    EXPECT_THAT(listen(), ElementsAre(OneShot + 1));
    app.advance(8 - tutorial().getElapsed());
    EXPECT_THAT(listen(), ElementsAre(PageB + OneShot));
    EXPECT_EQ(page(), "b");
    EXPECT_FALSE(tutorial().isAutoPlaying());
}

TEST_F(Tutorial, OneTooShortToPlayIsNotEntered) {
    // The last text has entries but still nothing to play: a page step, then pads 12 and 99, of
    // which 12 is not in the kit.
    for (const char* text : {"", "[]", R"([{"pad":100}])", R"([{"pad":100}, {"pad":12}, {"pad":99}])"}) {
        enter(text);
        EXPECT_FALSE(tutorial().isTutorialOn()) << text;
        EXPECT_TRUE(Ui::isShowing("navigationBar.btnRecorder")) << text;
    }
}

TEST_F(Tutorial, MissingFileIsDownloadedOnceAndStartsOnATap) {
    const std::string target = "/api/kits/" + scene().getKit()->getId() + "/tutorial";
    KRVPadsAppManager::shared()->setShouldShowTutorialFirstOpen(false);
    app.service->answer(target, 500);
    pressTutorialButton();
    ASSERT_TRUE(app.stepUntil([] { return shows(VLLocalization::get("app.general.download_refused")); }));
    app.pressBack();
    app.advance(0.5f);

    app.service->answer(target, 200, Song);
    pressTutorialButton();
    // Pressed again while the download is under way, which must not send another request. The two
    // counted below are the refused one and this one.
    pressTutorialButton();
    ASSERT_TRUE(app.stepUntil([&] { return tutorial().isTutorialOn(); }));
    EXPECT_EQ(app.service->requests(target).size(), 2u);
    EXPECT_FALSE(tutorial().isTutorialRunning());

    EXPECT_TRUE(shows("TAP TO START"));
    Ui::tap(pad(OneShot));
    EXPECT_TRUE(tutorial().isTutorialRunning());
    EXPECT_FALSE(shows("TAP TO START"));
}

TEST_F(Tutorial, UploadBodyGroupsHitsThatFallTogether) {
    // Hits at 0.5 and 0.59 share a group, while 1.2 and 1.6 stay apart. The sequence also numbers
    // pads differently from the file: 1 becomes 0, 5 becomes 7, 6 becomes 9 and 13 becomes 23.
    // Page steps keep 100 and 101.
    const std::string tiles = R"([{"pad":100,"time":0.0},{"pad":1,"time":0.0},{"pad":5,"time":0.5},)"
                              R"({"pad":6,"time":0.59},{"pad":101,"time":1.2},{"pad":13,"time":1.6}])";
    VLFile::writeString(tiles, path());
    auto body = VLJson::document();
    pads::KitTutorialParser().toApiJson(scene().getKit(), body);
    EXPECT_EQ(VLJson::getString(body, "sequence"), "[[100,0],[7,9],[101],[23]]");
    EXPECT_EQ(VLJson::getString(body, "tiles"), tiles);
}

TEST_F(Tutorial, RecorderTurnsAPerformanceIntoATutorialThatCanBeUploaded) {
    auto* manager = KRVPadsAppManager::shared();
    VLPadsKit* kit = manager->getDefaultSchoolModeKit();
    open(kit);
    pads::TutorialRecorderManager& recorder = *manager->getTutorialRecorder();
    Ui::tap(pad(3));

    recorder.start();
    // No pad of page B is hit before pad 4, so this page step must not reach the file. The B that
    // is saved comes from the side button, and the taps before start and after finish are left out
    // too.
    recorder.pagePressed(VLPage::B);
    Ui::tap(pad(4));
    Ui::tap("navigationBar.btnChangeSide");
    app.advance(0.3f);
    Ui::tap(pad(PageB));
    recorder.finish();
    Ui::tap(pad(PageB + 1));
    ASSERT_TRUE(recorder.saveFile());

    std::vector<int> steps;
    const auto saved = pads::KitTutorialParser().parse(kit);
    for (const auto& step : saved->timedTutorial)
        steps.push_back(step->getPadIndex());
    EXPECT_THAT(steps, ElementsAre(VLPage::A, 4, VLPage::B, PageB));
    EXPECT_THAT(VLFile::readString(path()),
                testing::StartsWith(R"([{"pad":100,"color":"page","time":0.0,"state":1},)"));
    EXPECT_TRUE(scene().hasTutorial(kit));

    ui::EventContext click(ui::UIEvent::Click);
    pads::SharedActions::createUploadTutorialAction(kit).action(click);
    EXPECT_TRUE(app.stepUntil([] { return shows("O tutorial foi salvo no servidor."); }));
}

} // namespace
