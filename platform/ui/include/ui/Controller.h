#pragma once

#include "ui/EventTarget.h"

#include <string>

namespace ui {

class PageBinding;

/// A named set of pages, one of which is selected. The package says what each page looks like.
/// Sends `Changed` after a new page has been applied.
class Controller : public EventTarget {
public:
    Controller(std::string name, std::vector<std::string> pages);

    const std::string& getName() const { return name_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// Empty for an index without a page.
    const std::string& getPageName(int index) const;
    /// -1 for a name without a page.
    int getPageIndex(const std::string& page) const;

    int getSelectedIndex() const { return selected_; }
    const std::string& getSelectedPage() const { return getPageName(selected_); }
    int getPreviousIndex() const { return previous_; }
    const std::string& getPreviousPage() const { return getPageName(previous_); }
    /// Selecting the selected page does nothing, and neither does an index without a page.
    /// Without `notify` the page is applied but `Changed` is not sent.
    void setSelectedIndex(int index, bool notify = true);
    /// A name without a page selects the first.
    void setSelectedPage(const std::string& page, bool notify = true);

private:
    friend class PageBinding;

    std::string name_;
    std::vector<std::string> pages_;
    std::vector<PageBinding*> bindings_;
    int selected_ = 0;
    int previous_ = -1;
};

} // namespace ui
