/*
 * Shows a modal alert with one or two buttons. create builds it from its parameters, show fills in
 * texts and styles and lays it over a scene, and hide reports and detaches it. A button runs its
 * action and then hides; the quit button, the dark area and the back key hide without an action.
 * shown_ keeps show, answer and hide from taking effect twice.
 */
#include "UI/VLAlertComponent.h"

#include "Scene/VLBaseScene.h"
#include "engine/Director.h"
#include "ui/Text.h"

namespace {

constexpr const char* ItemUrl = "ui://GlobalComponents/componentModalConformation";

template <typename Params>
VLAlertComponent* createAlert(const Params& params) {
    // The params keep their own type in the binding, by which configure later tells a two-button
    // alert from a plain one.
    ui::Object* object = bindItem<VLAlertComponent>(ItemUrl, params).instantiate();
    // The binding would keep whatever the callbacks hold alive until the next alert.
    bindItem<VLAlertComponent>(ItemUrl, VLAlertParams{}).install();
    return dynamic_cast<VLAlertComponent*>(object);
}

} // namespace

VLAlertComponent* VLAlertComponent::create(const VLAlertParams& params) {
    return createAlert(params);
}

VLAlertComponent* VLAlertComponent::create(const VLAlertTwoButtonParams& params) {
    return createAlert(params);
}

void VLAlertComponent::showMessage(const std::string& title, const std::string& description) {
    VLAlertParams params;
    params.title = title;
    params.description = description;
    // No action is set, so the button just dismisses the alert.
    params.buttonOneText = "OK";
    if (VLAlertComponent* alert = create(params))
        alert->show();
}

void VLAlertComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    auto* title = findChild<ui::Text>("title");
    title->setSingleLine(true);
    title_ = title;
    description_ = findChild("titleArtist");
    buttonOne_ = findChild<ui::Component>("btn0");
    buttonTwo_ = findChild<ui::Component>("btn1");

    for (const char* path : {"btnQuit", "componentDark"})
        bindClick(path, [this] { hide(); });
    closeOnBackKey([this] { hide(); });
    buttonOne_->addClickListener(
        [this](ui::EventContext& context) { answer(params<VLAlertParams>().buttonOneAction, context); });
    buttonTwo_->addClickListener(
        [this](ui::EventContext& context) { answer(params<VLAlertTwoButtonParams>().buttonTwoAction, context); });
}

// The action comes by value, so it outlives any change that it makes to the parameters it was
// taken from.
void VLAlertComponent::answer(VLClickHandler action, ui::EventContext& context) {
    // A second finger may be lifted from a button after the first has dismissed the alert.
    if (!shown_)
        return;
    // The action may hide the alert and drop its last reference; the hide below then finds shown_
    // false and returns.
    const engine::RefPtr<VLAlertComponent> self(this);
    if (action)
        action(context);
    hide();
}

bool VLAlertComponent::show(VLBaseScene* scene) {
    // Not the running scene, which may be on its way out and would take the alert with it.
    if (!scene)
        scene = dynamic_cast<VLBaseScene*>(engine::Director::shared()->getTopScene());
    // A top scene of another type became null in the cast, and false tells the caller that this
    // call showed nothing.
    if (shown_ || !scene)
        return false;
    shown_ = true;
    // Reads the params at this point, so a title or description set after create is kept, since
    // those setters write to the params too; button texts set earlier are replaced from them.
    configure();
    scene->showOverlay(this);
    return true;
}

void VLAlertComponent::hide() {
    // Cleared before onHide runs, so a hide from inside the callback returns at once.
    if (!std::exchange(shown_, false))
        return;
    const engine::RefPtr<VLAlertComponent> self(this);
    if (const auto onHide = params<VLAlertParams>().onHide)
        onHide(this);
    removeFromParent();
}

void VLAlertComponent::configure() {
    const auto& one = params<VLAlertParams>();
    VLFairyUtils::setControllerIndex(buttonOne_, "style", one.buttonOneStyle);
    // Hands the setter a reference to the very string that it assigns to, a self-assignment that
    // std::string allows.
    setModalDescription(one.description);
    setModalTitle(one.title);
    setButtonOneText(one.buttonOneText);

    const auto* two = getParams<VLAlertTwoButtonParams>();
    setModalStyle(two ? Style::TwoButtons : Style::OneButton);
    if (two) {
        VLFairyUtils::setControllerIndex(buttonTwo_, "style", two->buttonTwoStyle);
        setButtonTwoText(two->buttonTwoText);
    }
}

void VLAlertComponent::setModalStyle(Style style) {
    // The enum's values serve as page indexes, so they have to match the controller's pages.
    setControllerIndex("modalStyle", static_cast<int>(style));
}

void VLAlertComponent::setModalTitle(const std::string& text) {
    title_->setText(text);
    if (auto* own = getParams<VLAlertParams>())
        own->title = text;
}

void VLAlertComponent::setModalDescription(const std::string& text) {
    description_->setText(text);
    if (auto* own = getParams<VLAlertParams>())
        own->description = text;
}

void VLAlertComponent::setButtonOneText(const std::string& text) {
    VLFairyUtils::setControllerIndex(buttonOne_, "button", 0);
    buttonOne_->setText(text);
}

void VLAlertComponent::setButtonTwoText(const std::string& text) {
    VLFairyUtils::setControllerIndex(buttonTwo_, "button", 1);
    buttonTwo_->setText(text);
}
