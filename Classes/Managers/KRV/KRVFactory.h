#pragma once

#include "Managers/VLFactory.h"
#include "Misc/VLParameter.h"
#include "Models/VLPadsKit.h"

#include <map>
#include <memory>
#include <string>

class KRVKitLesson;
class VLKitLessonScreenComponent;
class VLKitListComponent;

struct ModalParams {
    engine::RefPtr<VLPadsKit> kit;
    /// Names the ad placements, and is reported to analytics.
    std::string origin;
    /// Runs when the kit has been earned. May be empty.
    std::function<void(VLPadsKit*)> onPlay;
    /// Runs when the user closes the modal. May be empty.
    std::function<void()> onClose;
    std::map<std::string, VLParameter> adParams;
};

class KRVFactory : public VLFactory {
public:
    ui::Component* createRateAppComponent(float width, float height) override;
    VLWaitInputComponent* createWaitInputOverlay(const engine::Size& size,
                                                 const std::function<void()>& onInput) override;
    ui::Component* createOverlay(const engine::Size& size) override;
    ui::Component* createDarkOverlay(const engine::Size& size) override;
    /// Throws when the package cannot make the modal.
    VLModal* createKitLessonRewardedModal(VLPadsKit* kit) override;

    VLKitLessonScreenComponent* createKitLessonScreen(const engine::Vec2& position, const engine::Size& size,
                                                      const std::shared_ptr<KRVKitLesson>& lesson);
    /// A list of every kit of the catalogue.
    VLKitListComponent* createKitLessonList(const engine::Vec2& position, const engine::Size& size);

    /// The kit's modal with its two buttons bound. Closing it, by its button, a tap beside it or the back key, runs
    /// `onClose` and removes it.
    VLModal* createKitModal(VLPadsKit* kit, std::function<void()> onPlay, std::function<void()> onClose);
    /// The kit's modal, whose play button earns the kit with a rewarded ad, or with an interstitial
    /// when there is none to show. Only closing it removes it.
    VLModal* createKitUnlockModal(const ModalParams& params);
};
