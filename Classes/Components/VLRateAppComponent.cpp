/*
 * Drives a rating dialog that starts with a question and can turn to a feedback form. Each button
 * leads to one method, which reports an analytics event, and all but showing and sending the form
 * go straight on to `close`. Sending waits for the server: `feedbackSent` closes the dialog on
 * success and leaves it open on failure. The app manager keeps the user's answer, and `close` adds
 * one only if none is stored yet, so an explicit answer has to be recorded before closing.
 */
#include "Components/VLRateAppComponent.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Fairy/VLCustomComponent.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsConfiguration.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Services/VLRateApp.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLToggle.h"
#include "ui/TextInput.h"

namespace {

/// Null for an empty name; a child that is named must be there.
template <typename T = ui::Object>
T* namedChild(ui::Component* parent, const std::string& name) {
    return VLFairyUtils::findChild<T>(parent, name, !name.empty());
}

} // namespace

void VLRateAppComponent::bindShippedItem() {
    VLToggleParams toggle;
    toggle.controllerName = "checked";
    // Makes the item a `VLToggle`, the type by which `onConstruct` looks up the dialog's toggle.
    bindItem<VLToggle>("ui://GlobalComponents/toggleDontAsk", toggle).install();

    VLRateAppParams params;
    params.pageControllerName = "page";
    params.buttonControllerName = "buttons";
    params.bannerControllerName = "banner";
    params.rateButtonName = "btnRate";
    params.noButtonName = "btnNo";
    params.secondRateButtonName = "btnStars";
    params.sendButtonName = "btnSend";
    params.cancelButtonName = "btnCancel";
    params.quitButtonName = "btnQuit";
    params.dontAskToggleName = "toggleDontAsk";
    params.notNowButtonName = "btnNotNow";
    params.messageInputName = "inputMessage";
    params.emailInputName = "inputEmail";
    // These paths start at the component and so pass through "modal", whereas the names above are
    // relative to "modal".
    params.translatableItems = {
        {"modal.titleQuestion", "app.menu.component_rate_app.question"},
        {"modal.textQuestion", "app.menu.component_rate_app.why"},
        {"modal.btnRate", "app.menu.component_rate_app.rate"},
        {"modal.btnNo", "app.menu.component_rate_app.not_really"},
        {"modal.btnNotNow", "app.menu.component_rate_app.not_now"},
        {"modal.toggleDontAsk", "app.menu.component_rate_app.dont_ask"},
        {"modal.titleFeedback", "app.menu.component_rate_app.make_it_better"},
        {"modal.btnSend", "app.menu.component_rate_app.send"},
        {"modal.btnCancel", "app.general.cancel"},
    };
    bindItem<VLRateAppComponent>("ui://GlobalComponents/componentRateApp", params).install();
}

VLRateAppComponent::~VLRateAppComponent() {
    VL_TRACE();
    // A request still under way means that `feedbackSent` has not hidden the load indicator, so it
    // is hidden here or it would outlive the dialog.
    if (request_.get())
        VLLoadComponent::hide();
}

void VLRateAppComponent::onConstruct() {
    VL_TRACE();
    VLFairyComponent::onConstruct();
    const auto& names = params<VLRateAppParams>();
    modal_ = findChild<ui::Component>("modal");
    toggle_ = namedChild<VLToggle>(modal_, names.dontAskToggleName);
    messageInput_ = namedChild<ui::TextInput>(modal_, names.messageInputName);
    emailInput_ = namedChild<ui::TextInput>(modal_, names.emailInputName);
    if (messageInput_)
        messageInput_->setPrompt(VLLocalization::get("app.menu.component_rate_app.make_it_better_placeholder"));
    if (emailInput_)
        emailInput_->setPrompt(VLLocalization::get("Your email"));

    // Both rate buttons share one action. An entry with an empty name finds no child and is
    // skipped below.
    const std::pair<std::string, void (VLRateAppComponent::*)()> buttons[] = {
        {names.rateButtonName, &VLRateAppComponent::rateApp},
        {names.secondRateButtonName, &VLRateAppComponent::rateApp},
        {names.noButtonName, &VLRateAppComponent::showFeedback},
        {names.sendButtonName, &VLRateAppComponent::sendFeedback},
        {names.cancelButtonName, &VLRateAppComponent::cancelFeedback},
        {names.quitButtonName, &VLRateAppComponent::quitPressed},
        {names.notNowButtonName, &VLRateAppComponent::notNowPressed},
    };
    for (const auto& [name, action] : buttons) {
        // `action = action` makes a copy under a plain name, since a structured binding cannot be
        // captured directly before C++20.
        if (ui::Object* button = namedChild(modal_, name))
            button->addClickListener([this, action = action](ui::EventContext&) { (this->*action)(); });
    }
    // The back key counts as the quit button, so it is reported with the origin "quit".
    closeOnBackKey([this] { quitPressed(); });
}

void VLRateAppComponent::onEnter() {
    VLFairyComponent::onEnter();
    const auto& names = params<VLRateAppParams>();
    // Read on entry and not at construction, so the pages follow the configuration in force when
    // the dialog appears.
    const pads::Configuration* configuration = VLPadsAppManager::shared()->getConfiguration();
    VLFairyUtils::setControllerIndex(modal_, names.buttonControllerName,
                                     configuration->rateAppComponentButtonControllerIndex());
    VLFairyUtils::setControllerIndex(modal_, names.bannerControllerName,
                                     configuration->rateAppComponentBannerControllerIndex());
}

void VLRateAppComponent::rateApp() {
    VLRateApp::rate();
    // Comes before `close`, which would otherwise store the state of the toggle as the answer.
    recordAnswer("rate_app_yes");
    close();
}

void VLRateAppComponent::showFeedback() {
    VLAnalyticsEvent("rate_app_no").send();
    // Only turns the page. No answer is stored yet, so quitting from the form still stores the
    // toggle's state.
    VLFairyUtils::setControllerIndex(modal_, params<VLRateAppParams>().pageControllerName, 1);
}

void VLRateAppComponent::sendFeedback() {
    if (request_.get() || !messageInput_ || messageInput_->getText().empty())
        return;
    // Stays up until `feedbackSent` or the destructor hides it.
    VLLoadComponent::show();
    request_.set(VLPadsAppManager::shared()->getApi()->sendFeedback(emailInput_ ? emailInput_->getText() : "",
                                                                    messageInput_->getText(),
                                                                    [this](bool sent) { feedbackSent(sent); }));
    // Counts messages that were submitted, whether or not they arrive.
    VLAnalyticsEvent("rate_app_feedback_submitted").send();
}

// A message that did not arrive is no answer: the form stays, with what was typed, for another try.
void VLRateAppComponent::feedbackSent(bool success) {
    // Both `onFeedbackSent` and `close` may drop the last other reference to the dialog, so this
    // one keeps it alive to the end of the method.
    const engine::RefPtr<VLRateAppComponent> self(this);
    VLDebug::verb(VL_TAG, "sendFeedback callback - BEGIN");
    // Ends the pending state first, so that `sendFeedback` accepts another try and the destructor
    // does not hide the indicator a second time.
    request_.finish();
    VLLoadComponent::hide();
    if (success) {
        VLPadsAppManager::shared()->userGaveFeedback(true);
    } else {
        VLDebug::error(VL_TAG, "Failed to send user feedback");
        VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                      VLLocalization::get("app.general.check_network"));
    }
    if (const auto& onSent = params<VLRateAppParams>().onFeedbackSent)
        onSent();
    if (success)
        close();
    VLDebug::verb(VL_TAG, "sendFeedback callback - END");
}

void VLRateAppComponent::cancelFeedback() {
    recordAnswer("rate_app_feedback_canceled");
    close();
}

void VLRateAppComponent::recordAnswer(const std::string& eventName) {
    VLPadsAppManager::shared()->userGaveFeedback(true);
    VLAnalyticsEvent(eventName).send();
}

void VLRateAppComponent::dismiss(const std::string& origin) {
    // The toggle is reported here, and `close` then stores it. With "not now" and the toggle on,
    // the event carries true and `userGaveFeedback` gets true; with the toggle off, both get
    // false.
    VLAnalyticsEvent("rate_app_closed").set("origin", origin).set("dont_ask_later", dontAskAgain()).send();
    close();
}

void VLRateAppComponent::close() {
    VLPadsAppManager* app = VLPadsAppManager::shared();
    // After `rateApp`, `cancelFeedback` or a message that arrived, the answer is already stored
    // and the toggle is not consulted.
    if (!app->hasUserFeedback())
        app->userGaveFeedback(dontAskAgain());
    // Must stay last, because removal may release the final reference and destroy the dialog.
    // Callers must not touch members afterwards unless they hold a reference, as `feedbackSent`
    // does.
    removeFromParent();
}

bool VLRateAppComponent::dontAskAgain() const {
    // A dialog without the toggle counts as not ticked.
    return toggle_ && toggle_->isOn();
}
