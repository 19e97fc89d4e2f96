/*
 * Runs a walkthrough as a list of phases addressed by index. Moves go through moveToStep, which
 * exits the current phase or signals the start, then enters the next one or signals the finish.
 */
#include "UI/VLGuide.h"

#include "ui/Root.h"

#include <stdexcept>

VLGuide::~VLGuide() {
    disposed_.invoke();
    for (const auto& phase : phases_)
        phase->guide_ = nullptr;
}

std::shared_ptr<VLPhase> VLGuide::createPhase(const std::string& name) {
    // The size is read before the append, so the first phase is followed by index 1 and the last
    // by one past the end, which finishes the guide.
    return phases_.emplace_back(std::make_shared<VLPhase>(name, phases_.size() + 1, this));
}

void VLGuide::moveToStep(std::size_t index) {
    // Exit and start callbacks can destroy the guide, as can enter callbacks, so members are
    // touched again only after this watch is checked.
    const auto alive = lifetime_.watch();
    if (const auto current = getCurrentPhase())
        current->exit();
    else if (!isOutOfBounds(index))
        started_.invoke();
    if (alive.expired())
        return;

    if (isOutOfBounds(index)) {
        current_ = index;
        finished_.invoke();
        return;
    }
    const auto next = phases_[index];
    next->enter();
    if (!alive.expired())
        current_ = index;
}

void VLGuide::advance() {
    if (const auto current = getCurrentPhase())
        current->advance();
}

std::shared_ptr<VLPhase> VLGuide::getCurrentPhase() const {
    return isFinished() ? nullptr : phases_[current_];
}

std::size_t VLGuide::indexOf(const VLPhase& phase) const {
    for (std::size_t index = 0; index < phases_.size(); ++index) {
        if (phases_[index].get() == &phase)
            return index;
    }
    throw std::runtime_error("Element not found ");
}

ui::Component* VLGuide::getHost() const {
    return host_ ? host_ : ui::Root::getGlobal();
}
