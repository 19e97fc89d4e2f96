/*
 * Draws a guide's steps on a layer of its own and turns the user's input into progress. The
 * constructor builds the layer, but it joins the scene's view in `didShow`, when the first step
 * has been laid out. For each step the fake button takes the target's place and size, and the
 * message box or the hand is shown to suit the step's type. Clicks on the box or the background
 * can move the guide on, while rolling over the fake button runs the step's callback. The
 * listeners read `currentStep_` when they fire, so they serve every step.
 */
#include "Components/Guide/VLSimpleGuide.h"

#include "Components/Guide/VLGuideComponents.h"
#include "Scenes/VLPadsScene.h"
#include "ui/EventContext.h"

#include <cmath>

VLSimpleGuide::VLSimpleGuide(VLPadsScene* scene) : VLBaseGuide(scene) {
    initComponents();
}

VLSimpleGuide::~VLSimpleGuide() {
    // For a guide destroyed before it finished; the base destructor removes just its own overlay.
    highlight_->removeFromParent();
}

void VLSimpleGuide::initComponents() {
    highlight_ = VLFairyUtils::create("ScreenPads", "componentHighlight");
    highlight_->setSize(scene_->getView()->getSize());
    bindItem<VLGuideMessageComponent>("ui://ScreenPads/modalTextBoxFirstOpen").install();
    bindItem<VLGuideAnimationComponent>("ui://ScreenPads/componentHandFirstOpen").install();
    fakeButton_ = VLFairyUtils::findChild(highlight_, "btnFakeTutorial");
    messageBox_ = VLFairyUtils::create<VLGuideMessageComponent>("ScreenPads", "modalTextBoxFirstOpen");
    hand_ = VLFairyUtils::create<VLGuideAnimationComponent>("ScreenPads", "componentHandFirstOpen");
    highlight_->addChild(messageBox_);
    highlight_->addChild(hand_);

    // Steps with a callback are left to that callback. The click is stopped because it would
    // bubble to the highlight, whose listener would then look at the step just begun and could
    // skip it.
    messageBox_->addClickListener(lifetime_.guard([this](ui::EventContext& context) {
        if (!currentStep_->callback) {
            context.stopPropagation();
            nextStepOrFinish();
        }
    }));
    highlight_->addClickListener(lifetime_.guard([this](ui::EventContext&) {
        if (currentStep_->advancesOnBackgroundTap)
            nextStepOrFinish();
    }));
    fakeButton_->addEventListener(ui::UIEvent::RollOver, lifetime_.guard([this](ui::EventContext& context) {
        // Copied, because the callback may go on to the next step and so replace `currentStep_`
        // while it runs.
        if (const auto callback = currentStep_->callback) {
            context.stopPropagation();
            callback();
        }
    }));
}

void VLSimpleGuide::willShowStep(std::size_t index) {
    const VLGuideStep* step = steps[index];
    fakeButton_->setSize(step->target ? step->target->getSize() : engine::Size());
    if (step->target) {
        const engine::Vec2 position = step->target->localToGlobal();
        // Rounded down to whole units: 10.7 becomes 10, and -0.5 becomes -1.
        fakeButton_->setPosition(std::floor(position.x), std::floor(position.y));
    } else {
        VLFairyUtils::center(fakeButton_);
    }

    // The casts give null for a step of another type, so a plain `VLGuideStep` shows neither the
    // box nor the hand.
    const auto* message = dynamic_cast<const VLGuideMessageStep*>(step);
    const auto* animation = dynamic_cast<const VLGuideAnimationStep*>(step);
    messageBox_->setVisible(message);
    hand_->setVisible(animation);
    if (message)
        messageBox_->config(*message);
    if (animation)
        hand_->config(*animation);
}

void VLSimpleGuide::didShow() {
    // Not reached when the guide finished during its first step, so the layer is not added after
    // `willFinish` took it away.
    scene_->getView()->addChild(highlight_);
}

void VLSimpleGuide::willFinish() {
    highlight_->removeFromParent();
}
