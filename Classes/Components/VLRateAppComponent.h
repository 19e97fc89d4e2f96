#pragma once

#include "API/VLPendingRequest.h"
#include "Fairy/VLFairyComponent.h"

namespace ui {
class TextInput;
}
class VLToggle;

/// Every name is optional and is looked up inside the component's child "modal".
struct VLRateAppParams : VLFairyComponentParams {
    /// Page 0 is the question and page 1 the feedback form.
    std::string pageControllerName;
    /// Remote configuration picks the pages of these two.
    std::string buttonControllerName;
    std::string bannerControllerName;
    std::string rateButtonName;
    std::string noButtonName;
    std::string secondRateButtonName;
    std::string sendButtonName;
    std::string cancelButtonName;
    std::string quitButtonName;
    std::string dontAskToggleName;
    std::string notNowButtonName;
    std::string messageInputName;
    std::string emailInputName;
    /// Runs when the feedback request has ended, well or not.
    std::function<void()> onFeedbackSent;
};

/// Asks whether the user likes the app: a yes leads to the store and a no to a feedback form.
class VLRateAppComponent : public VLFairyComponent {
public:
    /// Makes the item "componentRateApp" of "GlobalComponents", with its toggle, this class.
    static void bindShippedItem();

    ~VLRateAppComponent() override;

    void rateApp();
    void showFeedback();
    /// Does nothing while the message is empty or an earlier one is on its way. Only a message that arrives counts as
    /// the user's answer; one that does not is said to have failed and stays in the form.
    void sendFeedback();
    void cancelFeedback();
    void quitPressed() { dismiss("quit"); }
    void notNowPressed() { dismiss("not_now"); }
    /// Removes the dialog.
    void close();

protected:
    /// Throws when "modal", or a child that the params name, is missing.
    void onConstruct() override;
    void onEnter() override;

private:
    void dismiss(const std::string& origin);
    void feedbackSent(bool success);
    static void recordAnswer(const std::string& eventName);
    bool dontAskAgain() const;

    ui::Component* modal_ = nullptr;
    ui::TextInput* messageInput_ = nullptr;
    ui::TextInput* emailInput_ = nullptr;
    VLToggle* toggle_ = nullptr;
    VLPendingRequest request_;
};
