/*
 * Applies a params object to a component at two moments: construction attaches the click bindings,
 * sets the translated texts and then runs `onConstructed`, and each entry to the stage runs
 * `onEnter`. Params must therefore be set before the package builds the children. `onEnter` and
 * `onBackPressed` are looked up at each use, so replacing those later still takes effect.
 */
#include "Fairy/VLFairyComponent.h"

#include "Misc/VLDebug.h"
#include "ui/Controller.h"

bool VLFairyComponent::initWithParams(std::unique_ptr<VLFairyComponentParams> params) {
    params_ = std::move(params);
    return true;
}

void VLFairyComponent::bindClick(const std::string& path, std::function<void()> handler) {
    if (ui::Object* child = findChild(path, false))
        child->addClickListener([handler = std::move(handler)](ui::EventContext&) { handler(); });
}

void VLFairyComponent::setControllerValue(const std::string& controllerName, const std::string& pageName) {
    if (ui::Controller* controller = getController(controllerName))
        controller->setSelectedPage(pageName);
}

void VLFairyComponent::setControllerIndex(const std::string& controllerName, int index) {
    VLFairyUtils::setControllerIndex(this, controllerName, index);
}

void VLFairyComponent::setOnEnterListener(std::function<void(VLFairyComponent*)> callback) {
    // Gives a component without params plain base ones, so `getParams` of a derived type still
    // answers null afterwards.
    if (!params_)
        params_ = std::make_unique<VLFairyComponentParams>();
    params_->onEnter = std::move(callback);
}

bool VLFairyComponent::onBackPressed() {
    // A copy, because the callback usually removes the component that owns it.
    const auto callback = params<VLFairyComponentParams>().onBackPressed;
    return callback && callback();
}

void VLFairyComponent::onConstruct() {
    ui::Component::onConstruct();
    if (!params_)
        return;

    // A binding with an empty handler is skipped before its path is looked up. One with a handler
    // must name a child, or `findChild` throws and the later bindings, the texts and
    // `onConstructed` are not reached.
    for (const auto& [path, handler] : params_->clickBindings) {
        if (handler)
            findChild(path)->addClickListener(handler);
    }
    for (const TranslatableItem& item : params_->translatableItems) {
        if (ui::Object* child = findChild(item.path, false))
            child->setText(item.translated());
        else
            VLDebug::warn(VL_TAG, "Tried to translate child " + item.path + ", but it was not found.", true);
    }
    // A copy, so the callback may replace the params while it runs.
    if (const auto callback = params_->onConstructed)
        callback(this);
}

void VLFairyComponent::onEnter() {
    ui::Component::onEnter();
    if (const auto callback = params<VLFairyComponentParams>().onEnter)
        callback(this);
}

void VLFairyComponent::closeOnBackKey(std::function<void()> close) {
    VLFairyUtils::onBackKey(this, [this, close = std::move(close)] {
        if (!onBackPressed())
            close();
    });
}
