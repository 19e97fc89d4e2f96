/*
 * Checks how queued notifications are turned into app events. The fixture listens for two event
 * types and writes both into one list, so order can be compared across them. Entries are held
 * until the app is marked ready, and a kit missing from the database is first fetched from the
 * service.
 */
#include "Managers/VLNotification.h"

#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "UI/VLLoadComponent.h"
#include "support/App.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace velmolib::Event;

namespace {

constexpr int ImportType = 1;

class AppNotificationTest : public Test {
protected:
    AppNotificationTest() {
        tokens.listen<AppNotification>([this](const AppNotification& event) {
            posted.push_back(event.kit->getId() + " " + event.title + " " + event.message);
        });
        tokens.listen<ImportKit>([this](const ImportKit& event) { posted.push_back(event.url); });
        app.step();
    }

    test::App app;
    VLPadsAppManager& manager = *VLPadsAppManager::shared();
    VLNotification queue;
    VLEventTokens tokens;
    std::vector<std::string> posted;
};

TEST_F(AppNotificationTest, EntriesWaitForTheAppAndGoOneAtATime) {
    const std::string id = manager.getDatabase()->getKits().at(0)->getId();
    queue.enqueueNotification(NotificationInfo::KitType, id, "New", "song");
    queue.enqueueNotification(ImportType, "https://example.com/share/a1", "", "");
    EXPECT_THAT(posted, IsEmpty());

    // One call releases one entry at most, so the second has to wait for a later call although the
    // app is already ready.
    manager.setAppReady(true);
    EXPECT_THAT(posted, ElementsAre(id + " New song"));
    manager.setAppReady(true);
    manager.setAppReady(true);
    EXPECT_THAT(posted, ElementsAre(_, "https://example.com/share/a1"));
}

TEST_F(AppNotificationTest, AnUnknownKitIsFetchedBehindTheOverlay) {
    // A scene that is replaced takes the overlay with it, and the first ones are replaced when the service answers.
    app.goToPads();
    app.service->answer("/api/kits/9001/details", 200, R"({"id": 9001, "name": "Fresh"})");
    manager.setAppReady(true);
    // The service has details for 9001 alone. The failed fetch of 9000 must take the overlay down,
    // post nothing and leave the queue free for the next entry.
    for (const char* id : {"9000", "9001"}) {
        queue.enqueueNotification(NotificationInfo::KitType, id, "New", "song");
        EXPECT_TRUE(VLLoadComponent::isUp());
        ASSERT_TRUE(app.stepUntil([] { return !VLLoadComponent::isUp(); }));
    }
    EXPECT_THAT(posted, ElementsAre("9001 New song"));
}

} // namespace
