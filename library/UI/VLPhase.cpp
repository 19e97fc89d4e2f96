/*
 * Carries one step of a guide: set-up calls store callbacks in the enter, exit and dispose events,
 * and enter and exit play them around showing and removing the view. Clicks, controller pages and
 * full-screen sizing are built on these events, so they take effect when the guide enters or
 * leaves the phase, not at set-up. The guide pointer is cleared when the guide goes, after which
 * moves do nothing.
 */
#include "UI/VLPhase.h"

#include "Fairy/VLFairyUtils.h"
#include "Misc/VLLocalization.h"
#include "UI/VLGuide.h"
#include "ui/Text.h"

namespace {

/// Negative, so that it never replaces a listener that a screen has tagged.
int nextListenerTag() {
    static int last = 0;
    return --last;
}

} // namespace

VLPhase::VLPhase(std::string name, std::size_t nextIndex, VLGuide* guide)
    : name_(std::move(name)), guide_(guide), nextIndex_(nextIndex) {}

VLPhase::~VLPhase() {
    // The callbacks run while the view is still in place and the members are intact.
    disposed_.invoke();
    if (view_)
        view_->removeFromParent();
}

VLPhase& VLPhase::onEnter(Action action) {
    entered_.add(std::move(action));
    return *this;
}

VLPhase& VLPhase::onEnter(PhaseAction action) {
    return onEnter([this, action = std::move(action)] { action(*this); });
}

VLPhase& VLPhase::onExit(Action action) {
    exited_.add(std::move(action));
    return *this;
}

VLPhase& VLPhase::onExit(PhaseAction action) {
    return onExit([this, action = std::move(action)] { action(*this); });
}

VLPhase& VLPhase::onDispose(Action action) {
    disposed_.add(std::move(action));
    return *this;
}

void VLPhase::enter() {
    if (ui::Component* host = view_ && guide_ ? guide_->getHost() : nullptr) {
        // A view inherited from the phase before may already be in the host and is then not added
        // again.
        if (view_->getParent() != host)
            host->addChild(view_);
        VLFairyUtils::center(view_);
    }
    // The view must have its parent before the callbacks run: makeFullScreen fills that parent
    // from one of them.
    entered_.invoke();
}

void VLPhase::exit() {
    exited_.invoke();
    if (view_ && removeViewOnExit_)
        view_->removeFromParent();
}

void VLPhase::advance() {
    if (guide_)
        guide_->moveToStep(nextIndex_);
}

void VLPhase::select() {
    if (guide_)
        guide_->moveToStep(*this);
}

VLPhase& VLPhase::then(const VLPhase& next) {
    // Replaces the default follower, the phase created next: after first.then(third) the index
    // goes from 1 to 2 and the second phase is skipped.
    if (guide_)
        nextIndex_ = guide_->indexOf(next);
    return *this;
}

VLPhase& VLPhase::loadRoot(const std::string& package, const std::string& resource) {
    view_ = VLFairyUtils::create(package, resource);
    return *this;
}

VLPhase& VLPhase::keepViewAlive() {
    removeViewOnExit_ = false;
    return *this;
}

VLPhase& VLPhase::inheritView(VLPhase& other) {
    // The view is taken at once, so `other` must have it by now. This phase still removes the
    // shared view on its own exit, unless it is kept alive too.
    view_ = other.keepViewAlive().getView();
    return *this;
}

VLPhase& VLPhase::makeFullScreen() {
    return onEnter([this] {
        if (view_)
            VLFairyUtils::fillParent(view_);
    });
}

VLPhase& VLPhase::localize(const std::string& path, const std::string& key) {
    // Set once during set-up, so the view must be loaded first, and a later language change does
    // not alter the text.
    VLFairyUtils::findChild<ui::Text>(view_, path)->setText(VLLocalization::get(key));
    return *this;
}

VLPhase& VLPhase::localizeUpperCase(const std::string& path, const std::string& key) {
    VLFairyUtils::findChild<ui::Text>(view_, path)->setText(VLLocalization::getUppercased(key));
    return *this;
}

VLPhase& VLPhase::enterControllerIndex(const std::string& controller, int index) {
    return enterControllerIndex({}, controller, index);
}

VLPhase& VLPhase::exitControllerIndex(const std::string& controller, int index) {
    return exitControllerIndex({}, controller, index);
}

VLPhase& VLPhase::enterControllerIndex(const std::string& child, const std::string& controller, int index) {
    return onEnter(pageSelector(child, controller, index));
}

VLPhase& VLPhase::exitControllerIndex(const std::string& child, const std::string& controller, int index) {
    return onExit(pageSelector(child, controller, index));
}

VLPhase::Action VLPhase::pageSelector(std::string child, std::string controller, int index) {
    return [this, child = std::move(child), controller = std::move(controller), index] {
        // The view is read when the event fires, so loadRoot may come after this call. A loader's
        // content is tried first, and a plain child component is the fallback.
        ui::Component* owner = child.empty() ? view_.get() : VLFairyUtils::getLoaderContent(view_, child);
        if (!owner)
            owner = VLFairyUtils::findChild<ui::Component>(view_, child);
        VLFairyUtils::setControllerIndex(owner, controller, index);
    };
}

VLPhase& VLPhase::whenClicked(const std::string& childPath, ui::Component* component, Action action) {
    ui::Component* parent = component ? component : view_.get();
    return listenToClicks([parent, childPath] { return VLFairyUtils::findChild<ui::Component>(parent, childPath); },
                          std::move(action), true);
}

VLPhase& VLPhase::whenClicked(const std::string& childPath, Action action) {
    return whenClicked(childPath, nullptr, std::move(action));
}

VLPhase& VLPhase::whenClicked(ui::Object* object, Action action, bool removeOnDispose) {
    return listenToClicks([object] { return object; }, std::move(action), removeOnDispose);
}

VLPhase& VLPhase::advanceWhenClicked(const std::string& childPath, ui::Component* component) {
    return whenClicked(childPath, component, [this] {
        if (guide_)
            guide_->advance();
    });
}

VLPhase& VLPhase::listenToClicks(std::function<ui::Object*()> find, Action action, bool removeOnDispose) {
    // Held while it is listened to, so that the listener can be removed even after the screen is gone.
    const auto clicked = std::make_shared<engine::RefPtr<ui::Object>>();
    // One tag for each registration, so that removing it leaves other click listeners on the same
    // object alone.
    const int tag = nextListenerTag();
    const auto stopListening = [clicked, tag] {
        // The handle is emptied before the removal, so an exit followed by a dispose removes the
        // listener once, and a phase that was not entered removes nothing.
        if (const auto object = std::exchange(*clicked, nullptr))
            object->removeClickListener(tag);
    };

    onEnter([clicked, tag, find = std::move(find), action = std::move(action)] {
        *clicked = find();
        (*clicked)->addClickListener([action](ui::EventContext&) { action(); }, tag);
    });
    onExit(stopListening);
    return removeOnDispose ? onDispose(stopListening) : *this;
}
