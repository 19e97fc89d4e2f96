#include "Components/Menu/KRVSettingsPage.h"

#include "Managers/KRV/KRVAnalytics.h"
#include "Misc/VLExternalLink.h"
#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "SoundEffects/VLSoundController.h"
#include "ui/Button.h"

namespace {

constexpr std::pair<const char*, const char*> Texts[] = {
    {"sound.title", "app.general.system_sounds"},   {"notification.title", "app.general.notifications"},
    {"apps.title", "app.general.velmo_apps"},       {"feedback.title", "app.general.feedback"},
    {"policy.title", "app.general.privacy_policy"}, {"terms.title", "app.general.terms"},
    {"info.title", "app.general.follow_us"},
};

struct Link {
    const char* path;
    VLExternalLink::Item item;
    /// What the analytics call a social page.
    const char* mediaName = nullptr;
};

constexpr Link Links[] = {
    {"apps", VLExternalLink::DeveloperPage},
    {"policy", VLExternalLink::PrivacyPolicy},
    {"terms", VLExternalLink::TermsOfService},
    {"componentSocial.btnTiktok", VLExternalLink::Douyin, "tik_tok"},
    {"componentSocial.btnInstagram", VLExternalLink::Instagram, "instagram"},
    {"componentSocial.btnYoutube", VLExternalLink::YouTube, "youtube"},
};

} // namespace

void KRVSettingsPage::onConstruct() {
    VLFairyComponent::onConstruct();
    setControllerIndex("banner", 1);
    linkSoundSwitch();
    for (const auto& [path, key] : Texts)
        VLLocalization::localize(this, path, key);

    bindClick("feedback", [] {
        if (KRVMenuScene* menu = KRVMenuScene::shared())
            menu->showFeedback();
    });
    for (const Link& link : Links) {
        bindClick(link.path, [link] {
            if (link.mediaName)
                KRVAnalytics::socialMedia(link.mediaName);
            VLExternalLink::open(link.item);
        });
    }
}

void KRVSettingsPage::linkSoundSwitch() {
    auto* toggle = findChild<ui::Button>("sound.btnSwitch", false);
    if (!toggle)
        return;
    toggle->setSelected(!VLSoundController::shared()->isMuted());
    toggle->addEventListener(ui::UIEvent::Changed, [toggle](ui::EventContext&) {
        const bool wasMuted = VLSoundController::shared()->isMuted();
        toggle->setSelected(wasMuted);
        VLSoundController::shared()->setMuted(!wasMuted);
    });
}

void KRVSettingsPage::onEnter() {
    VLFairyComponent::onEnter();
    KRVAnalytics::pageSelected("settings");
}
