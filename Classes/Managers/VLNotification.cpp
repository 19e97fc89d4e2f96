/*
 * Queues incoming notifications and links, and turns them into bus events one at a time. An entry
 * is processed at once when the app is ready; otherwise it waits for the ready event or a later
 * call. Kit entries are resolved through the database, then through the API, before they are
 * announced; links are posted as they are.
 */
#include "Managers/VLNotification.h"

#include "Managers/VLAppEvents.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Misc/VLDebug.h"
#include "UI/VLLoadComponent.h"

namespace {

constexpr const char* Tag = "VLNotification";

void announce(VLKit* kit, const NotificationInfo& info) {
    VLEventBus::shared()->post(velmolib::Event::AppNotification{kit, info.title, info.message});
}

void announceKit(VLPadsAppManager& manager, const NotificationInfo& info) {
    if (VLKit* kit = manager.getDatabase()->getKit(info.idOrUrl))
        return announce(kit, info);

    VLDebug::error(Tag, "Kit with id " + info.idOrUrl + " not found.");
    VLLoadComponent::show();
    // The reply can come after this function has returned, so info is captured by copy. The loader
    // is hidden before the null check, so it also goes away when the fetch fails.
    manager.getApi()->fetch(info.idOrUrl, [info](VLKit* kit) {
        VLLoadComponent::hide();
        if (kit)
            announce(kit, info);
    });
}

} // namespace

VLNotification::VLNotification() {
    tokens_.listen<velmolib::Event::OnAppReady>([this] { processNotification(); });
}

void VLNotification::enqueueNotification(int type, std::string idOrUrl, std::string title, std::string message) {
    queue_.push_back({type, std::move(idOrUrl), std::move(title), std::move(message)});
    // The app manager may not exist yet; the entry then just stays queued.
    if (const auto* manager = VLPadsAppManager::shared(); manager && manager->isAppReady())
        processNotification();
}

void VLNotification::processNotification() {
    if (queue_.empty())
        return VLDebug::log(Tag, "No more notifications to process.");
    auto* manager = VLPadsAppManager::shared();
    if (!manager)
        return VLDebug::error(Tag, "AppManager is null!");

    // Taken off the queue before it is handled, so a listener that calls back in gets the next
    // entry, not this one again. The null check above comes earlier, which keeps the entry queued
    // when there is no manager.
    const NotificationInfo info = std::move(queue_.front());
    queue_.pop_front();
    if (info.type == NotificationInfo::KitType) {
        VLDebug::log(Tag, "Processing notification!");
        announceKit(*manager, info);
    } else {
        VLDebug::log(Tag, "Processing Import Kit URL!");
        VLEventBus::shared()->post(velmolib::Event::ImportKit{info.idOrUrl});
    }
}
