#include "SoundNotice.h"

#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLAlertComponent.h"
#include "audio/Device.h"
#include "engine/Scheduler.h"

SoundNotice::SoundNotice() {
    engine::Scheduler::shared()->scheduleUpdate(this, [this](float) { update(); });
}

SoundNotice::~SoundNotice() {
    engine::Scheduler::shared()->unscheduleUpdate(this);
}

void SoundNotice::update() {
    // The play screen comes once start-up is over, and a menu may stand over it.
    // The sound server may answer a few seconds after the start.
    if (!KRVPadsScene::shared() || !VLBaseScene::running() || !audio::isSoundSettled())
        return;
    engine::Scheduler::shared()->unscheduleUpdate(this);
    if (const std::string notice = audio::silenceNotice(); !notice.empty())
        VLAlertComponent::showMessage(VLLocalization::get("app.messages.no_sound"), notice);
}
