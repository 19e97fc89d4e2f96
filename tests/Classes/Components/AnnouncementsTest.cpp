/*
 * Checks the callbacks of two announcement components by tapping their buttons as a user would.
 * Each test fills in the parameters, opens the component through the fixture's `open`, and
 * compares the order of entries in `log`.
 */
#include "Components/VLLOModalComponent.h"
#include "Components/VLNotificationComponent.h"
#include "Models/VLKit.h"
#include "Scene/VLBaseScene.h"
#include "support/Engine.h"
#include "support/ScratchPackage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace {

using test::Ui;
using testing::ElementsAre;

class Announcements : public testing::Test {
protected:
    // Binds the class and its parameters to the package item before creating it, so that the
    // instance is a `T`, and shows it as an overlay for `Ui::tap` to reach.
    template <typename T, typename Params>
    T& open(const std::string& item, const Params& params) {
        ui::Object* object = bindItem<T>("ui://GlobalComponents/" + item, params).instantiate();
        package.show().showOverlay(object);
        return *object->as<T>();
    }

    // Declared before the package, so it is built first and destroyed last.
    test::Engine engine;
    test::ScratchPackage package{{{"Main", "<component/>"}}};
    std::vector<std::string> log;
};

TEST_F(Announcements, TheSeasonsModalTellsAcceptingFromDeclining) {
    VLLOModalComponentParams params;
    params.loaderName = "n1";
    params.transitionName = "animdShowModal";
    params.controllerName = "startAnimation";
    params.actionButtonName = "n24";
    params.closeButtonName = "n23";
    params.action = [this] { log.push_back("action"); };
    params.onClose = [this](auto*, bool retry) { log.push_back(retry ? "retry" : "done"); };
    auto& modal = open<VLLOModalComponent>("componentLiveOps", params);
    const ui::Controller* arrived = VLFairyUtils::getLoaderContent(&modal, "n1")->getController("startAnimation");

    modal.show();
    // The page must still be the first right after `show`; it changes while the engine advances.
    EXPECT_EQ(arrived->getSelectedIndex(), 0);
    engine.advance(2);
    EXPECT_EQ(arrived->getSelectedIndex(), 1);

    Ui::tap("n1.n24");
    Ui::tap("n1.n23");
    // Two taps leave three entries: `onClose` runs twice, first with `retry` false and then with
    // it true.
    EXPECT_THAT(log, ElementsAre("action", "done", "retry"));
}

TEST_F(Announcements, ANotificationOpensItsKitWhenItHasOne) {
    VLNotificationParams params;
    params.titleFieldName = "titleMusic";
    params.subtitleFieldName = "titleArtist";
    params.openButtonName = "btnPlay";
    params.closeButtonName = "btnQuit";
    params.secondCloseButtonName = "n0";
    params.onOpenKit = [this](VLKit* kit) { log.push_back(kit->getMusicName()); };
    params.onClose = [this](auto*) { log.push_back("closed"); };
    auto& card = open<VLNotificationComponent>("componentKitNotification", params);

    // `onOpenKit` dereferences its kit, so it must not run for null. The first tap therefore logs
    // just "closed".
    card.setNotificationWithKit(nullptr, "", "");
    Ui::tap("btnPlay");
    const auto kit = engine::makeRef<VLKit>();
    kit->setMusicName("Night Ferry");
    card.setNotificationWithKit(kit, "", "");
    Ui::tap("btnPlay");

    EXPECT_EQ(Ui::text("titleMusic"), "Night Ferry");
    // With a kit, its name comes before the second "closed", so the kit is opened before the card
    // reports closing.
    EXPECT_THAT(log, ElementsAre("closed", "Night Ferry", "closed"));
}

} // namespace
