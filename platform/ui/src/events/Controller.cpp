/*
 * Keeps the selected one of a list of named pages and brings the bindings in line with it. A
 * change stores the new index first, then updates the bindings, and sends `Changed` last, so
 * listeners find the page already applied.
 */
#include "ui/Controller.h"

#include "package/PageBinding.h"

namespace ui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : name_(std::move(name)), pages_(std::move(pages)) {}

const std::string& Controller::getPageName(int index) const {
    static const std::string none;
    return index >= 0 && index < getPageCount() ? pages_[index] : none;
}

int Controller::getPageIndex(const std::string& page) const {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void Controller::setSelectedIndex(int index, bool notify) {
    // Selecting the current page or one out of range does nothing, and sends nothing.
    if (index == selected_ || index < 0 || index >= getPageCount())
        return;
    const engine::RefPtr<Controller> alive(this);
    previous_ = std::exchange(selected_, index);
    // Applying a page can run listeners, and those can destroy the objects of the bindings still to come.
    for (PageBinding* binding : std::vector(bindings_)) {
        // The loop runs over a copy, so the live list tells whether a binding still exists.
        if (std::find(bindings_.begin(), bindings_.end(), binding) != bindings_.end())
            binding->update();
    }
    if (notify)
        dispatchEvent(UIEvent::Changed);
}

void Controller::setSelectedPage(const std::string& page, bool notify) {
    // An unknown name gives -1 and so selects the first page.
    setSelectedIndex(std::max(0, getPageIndex(page)), notify);
}

} // namespace ui
