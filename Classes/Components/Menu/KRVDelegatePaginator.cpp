/*
 * Swaps pages in and out as a child of the paginator and fits the one on show again whenever the
 * size changes.
 */
#include "Components/Menu/KRVDelegatePaginator.h"

#include "Fairy/VLFairyUtils.h"

#include <limits>

void KRVDelegatePaginator::addInstantiator(Instantiator instantiator) {
    pages_.push_back({std::move(instantiator)});
}

ui::Component* KRVDelegatePaginator::getPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size()))
        return nullptr;
    // The reference held here keeps a page alive while it is off show and has no parent.
    if (!pages_[index].component)
        pages_[index].component = pages_[index].instantiate();
    return pages_[index].component;
}

void KRVDelegatePaginator::setActiveComponent(ui::Component* component) {
    if (!component || component == active_)
        return;
    removeChild(std::exchange(active_, component));
    component->setOpaque(false);
    // The highest order draws the page above its siblings.
    component->setSortingOrder(std::numeric_limits<int>::max());
    addChild(component);
    fitActiveComponent();
}

void KRVDelegatePaginator::fitActiveComponent() {
    if (!active_)
        return;
    if (!filler_)
        return VLFairyUtils::fillParent(active_);
    active_->setSize(filler_->getSize());
    active_->setPosition(0, 0);
}
