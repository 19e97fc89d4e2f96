/*
 * Leads from a tapped face to the store or to the form, and from the form through one request to
 * the thanks. A tap enters choose(): the best score goes to the store and closes the modal, a
 * lower one marks the face and opens the form. The send button reads the marked face back as a
 * score for rate(), and the answer arrives in onSent(). While send_ holds a request, rate() and
 * close() do nothing, so the modal waits for the answer.
 */
#include "Components/Menu/KRVFeedbackComponent.h"

#include "Analytics/VLAnalyticsEvent.h"
#include "Managers/VLPadsApi.h"
#include "Managers/VLPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Services/VLRateApp.h"
#include "UI/VLAlertComponent.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLTextInput.h"
#include "ui/Controller.h"
#include "ui/Transition.h"

namespace {

// Pages of the controller "modalFeedback".
constexpr int Hidden = 0;
constexpr int Form = 2;

constexpr int BestScore = 5;

struct Face {
    const char* name;
    const char* titleKey;
    int score;
};

// These scores have to agree with getScoreOfEmoji(), which derives them from the position instead:
// "n2" at position 2 gives 6 - 2 = 4.
constexpr Face RatingFaces[] = {
    {"n1", "app.general.great", 5}, {"n2", "app.general.good", 4},     {"n3", "app.general.average", 3},
    {"n4", "app.general.bad", 2},   {"n5", "app.general.terrible", 1},
};

void reportScore(int score) {
    VLAnalyticsEvent("rate_app_feedback_submitted").set("score", score).send();
}

} // namespace

// When the modal is destroyed during a request, the load indicator that rate() put up is taken
// down here.
KRVFeedbackComponent::~KRVFeedbackComponent() {
    if (send_.get())
        VLLoadComponent::hide();
}

void KRVFeedbackComponent::onConstruct() {
    setShownController("modalFeedback");
    VLModal::onConstruct();

    VLLocalization::localize(this, "modal.titleFeedback", "app.general.feedback", true);
    VLLocalization::localize(this, "modal.titleTellUs", "app.general.rate_your_experience");
    VLLocalization::localize(this, "modal.btnSendFeedback.title", "app.general.send_feedback", true);
    VLLocalization::localize(this, "modal.btnCancel.title", "app.general.cancel", true);
    VLLocalization::localize(this, "modal.textField.n7", "app.menu.component_rate_app.make_it_better");
    VLLocalization::localize(this, "notification.title", "app.general.thanks_for_feedback", true);
    messageInput_ = linkInput("modal.textField.n9", "app.menu.component_rate_app.make_it_better_placeholder");
    emailInput_ = linkInput("modal.emailField.n9", "Your email");
    // The notification is optional. Without it thanks_ stays null and thank() closes the modal at
    // once.
    if (const auto* notification = VLFairyUtils::findChild<ui::Component>(this, "notification", false))
        thanks_ = notification->getTransition("animShowAndHide");

    closeButton("darkBackground");
    closeButton("modal.btnCancel");
    VLFairyUtils::onBackKey(this, [this] { close(); });
    action("modal.btnSendFeedback", [this] { rate(getScoreOfEmoji(findSelectedEmoji())); });
    linkFaces();
}

// The lookup throws when the input is missing, so the result is used without a check, here and in
// rate().
VLTextInput* KRVFeedbackComponent::linkInput(const std::string& path, const std::string& promptKey) {
    auto* input = VLFairyUtils::findChild<VLTextInput>(this, path);
    input->setPrompt(VLLocalization::get(promptKey));
    input->activeKeyboardReturn();
    return input;
}

void KRVFeedbackComponent::linkFaces() {
    faces_ = VLFairyUtils::findChild<ui::Component>(this, "modal.listRate", false);
    for (const Face& face : RatingFaces) {
        auto* item = VLFairyUtils::findChild<ui::Component>(faces_, face.name, false);
        if (!item)
            continue;
        VLLocalization::localize(item, "title", face.titleKey);
        // The score is copied into the listener, which therefore does not depend on the table or
        // on the face's position.
        item->addClickListener([this, item, score = face.score](ui::EventContext&) { choose(item, score); });
    }
}

void KRVFeedbackComponent::choose(ui::Component* face, int score) {
    // The former face has to be released first, since findSelectedEmoji() returns the first marked
    // one. After taps on "n2" and then "n4", both would be marked and the form would send 4
    // instead of 2.
    deselectLast();
    // This is the position among the children, not the score; deselectLast() uses it to find the
    // face again.
    lastSelected_ = faces_->getChildIndex(face);
    if (score < BestScore) {
        VLFairyUtils::setControllerIndex(face, "button", 1);
        return showMore();
    }
    VLRateApp::rate();
    reportScore(score);
    close();
}

int KRVFeedbackComponent::findSelectedEmoji() const {
    // Children that are no components or have no controller "button" are passed over, but they
    // still count as positions.
    for (int position = 0; faces_ && position < faces_->getChildCount(); ++position) {
        const auto* face = faces_->getChildAt(position)->as<ui::Component>();
        const ui::Controller* button = face ? face->getController("button") : nullptr;
        if (button && button->getSelectedIndex() == 1)
            return position;
    }
    return -1;
}

// Does nothing until a face has been chosen, as lastSelected_ starts at -1.
void KRVFeedbackComponent::deselectLast() {
    if (lastSelected_ >= 0)
        VLFairyUtils::setControllerIndex(faces_->getChildAt(lastSelected_)->as<ui::Component>(), "button", 0);
}

void KRVFeedbackComponent::showMore() {
    trySetController(Form);
}

void KRVFeedbackComponent::setSafeArea(engine::Size size, engine::Vec2 origin) {
    if (ui::Object* area = getChild("safeArea")) {
        area->setSize(size);
        area->setPosition(origin);
    }
}

void KRVFeedbackComponent::rate(int score) {
    VL_TRACE();
    // A second click during a request ends here, so one form is not sent twice at the same time.
    if (send_.get())
        return;
    messageInput_->closeKeyboard();
    emailInput_->closeKeyboard();
    VLLoadComponent::show();
    send_.set(VLPadsAppManager::shared()->getApi()->sendFeedback(emailInput_->getText(), messageInput_->getText(),
                                                                 [this](bool success) { onSent(success); }));
    // The score is reported on sending, whatever the answer turns out to be.
    reportScore(score);
}

void KRVFeedbackComponent::onSent(bool success) {
    VLDebug::verb(VL_TAG, "sendFeedback callback - BEGIN");
    // Comes before everything else, because close() refuses to work while send_ still holds the
    // request, and thank() relies on it.
    send_.finish();
    VLLoadComponent::hide();
    if (success) {
        // Only feedback that arrived spares the player the rate-app prompt.
        VLPadsAppManager::shared()->userGaveFeedback(true);
        thank();
    } else {
        VLDebug::error(VL_TAG, "Failed to send user feedback", true);
        VLAlertComponent::showMessage(VLLocalization::get("app.messages.error"),
                                      VLLocalization::get("app.general.check_network"));
    }
    VLDebug::verb(VL_TAG, "sendFeedback callback - END");
}

void KRVFeedbackComponent::thank() {
    if (!thanks_)
        return close();
    // The form goes away first, so that the notification plays alone; the modal is removed when
    // the transition ends.
    trySetController(Hidden);
    thanks_->play([this] { close(); });
}

void KRVFeedbackComponent::close() {
    if (!send_.get())
        removeFromParent();
}
