#pragma once

#include "Misc/VLEventBus.h"
#include "Strategies/StrategyFactory.h"
#include "Strategies/VLStrategyEvents.h"

/// The hooks that the app calls at its fixed moments. Each posts its event, so the live strategy has
/// run when the hook returns, although it may finish later, behind an ad. Engine thread only.
class VLPadsAppStrategy {
public:
    virtual ~VLPadsAppStrategy() = default;

    /// Applies remote config: the interstitial interval, and the choice of every strategy.
    void configure();

    void onKitCreated(VLPadsKit* kit);
    void onKitSelected(const OnKitSelected& selection);
    void onKitLoaded(VLPadsScene* scene, VLPadsKit* kit);
    void onWillLoadKit(VLPadsScene* scene, VLPadsKit* kit);
    void onMenuOpened(VLMenuScene* scene);
    void onMenuClosed();
    void onTutorialPressed(VLPadsScene* scene, VLPadsKit* kit);
    void onTutorialClose(VLPadsScene* scene);
    /// `editor` is the kit editor's scene, which the strategy pushes. May be null.
    void onEditKitOpened(engine::Scene* editor);
    void onSaveRecording(VLSaveRecordScene* scene, bool share);

protected:
    VLEventTokens tokens_;
    pads::StrategyFactory factory_;
};
