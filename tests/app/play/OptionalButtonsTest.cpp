/*
 * Tests header buttons for a video link, sharing and the tutorial, which the real screen does not
 * show. Each test calls start() with the header field to fill, which puts a scene of its own in
 * place before going to the pads, and then taps the record button in its new role. The results are
 * read from opened links, sent events, calls to Java and the tutorial controller.
 */
#include "PlayScreen.h"

#include "Components/VLHeaderComponent.h"
#include "Controllers/VLTutorialController.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLPath.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/VLUserKit.h"
#include "engine/Director.h"

namespace {

using test::Ui;
using testing::ElementsAre;

/// Korvo's header has none of the optional buttons, so this screen gives the record button one of their roles.
class OptionalButtons : public test::PlayScreen {
protected:
    using Role = std::string VLHeaderComponentParams::*;

    class Screen : public KRVPadsScene {
    public:
        explicit Screen(Role role) : role_(role) {}

        VLCustomComponents getCustomComponents() override {
            VLHeaderComponentParams header;
            header.menuButtonName = "btnBackMenu";
            // The member pointer picks the field: with youtubeButtonName as the role,
            // header.youtubeButtonName becomes "btnRecorder" and the record button acts as the
            // video button.
            header.*role_ = "btnRecorder";
            VLCustomComponents components = KRVPadsScene::getCustomComponents();
            components.push_back(bindItem<VLHeaderComponent>("ui://ScreenPadsNew/navigationBar", header));
            return components;
        }

    private:
        Role role_;
    };

    // Left empty to hold back the base class's setup, as the scene can be made only once a test
    // has named its role in start().
    void SetUp() override {}

    void start(Role role) {
        // The offer of lessons would come with the first frame, and take the first tap.
        KRVKitLessonUtils::markSchoolModeAsIntroduced();
        engine::Director::shared()->replaceScene(engine::create<Screen>(role));
        app.step();
        app.goToPads();
    }

    static void tapButton() { Ui::tap("navigationBar.btnRecorder"); }
};

TEST_F(OptionalButtons, VideoOpensTheKitsLink) {
    start(&VLHeaderComponentParams::youtubeButtonName);
    scene().getKit()->setYoutubeUrl("https://example.com/video");
    tapButton();
    EXPECT_THAT(app.openedUrls, ElementsAre("https://example.com/video"));
    EXPECT_THAT(lastEvent("youtube_pressed"), testing::Contains("platform=\"youtube\""));
}

TEST_F(OptionalButtons, ShareHandsOutTheLinkOfAUserKitOnly) {
    start(&VLHeaderComponentParams::shareKitButtonName);
    // The kit on the pads at the start is not a user kit, so this tap must send nothing.
    tapButton();
    EXPECT_FALSE(wasSent("user_kit_shared"));

    const auto kit = engine::makeRef<VLUserKit>();
    kit->setId("mine");
    kit->setShortId("abc123");
    kit->setIsDownloaded(true);
    // The kit is marked as downloaded, so its pads file has to exist; an empty JSON object is
    // enough to open it.
    const std::string pads = scene().getPathManager()->getDataJsonPath(kit);
    ASSERT_TRUE(VLDirectory::create(VLPath::removeLastComponent(pads)) && VLFile::writeString("{}", pads));
    open(kit);
    tapButton();
    ASSERT_TRUE(app.stepUntil([&] { return wasSent("user_kit_shared"); }));
    EXPECT_THAT(app.java.calls("VLShare.shareMessage"), ElementsAre(ElementsAre(testing::EndsWith("abc123"))));
}

TEST_F(OptionalButtons, TutorialOpensTheTutorialOfAKitWithoutLessons) {
    start(&VLHeaderComponentParams::tutorialButtonName);
    open(installKit("Tones"));
    // Written when the kit is already open, so the tutorial has to be looked up at the tap. The
    // entry for pad 100 must not keep it from starting.
    VLFile::writeString(R"([{"pad":100}, {"pad":7}])", scene().getPathManager()->getTutorialPath(scene().getKit()));
    tapButton();
    EXPECT_TRUE(scene().getTutorialController()->isTutorialOn());
}

} // namespace
