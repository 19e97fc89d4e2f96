#pragma once

#include "ui/Component.h"

namespace ui {

/// A component that answers a press. Its controller "button" is on the page "down" while a plain button is pressed or
/// a toggle or radio button is selected, and on "up" otherwise.
class Button : public Component {
public:
    enum class Mode { Plain, Toggle, Radio };

    const std::string& getTitle() const { return getText(); }
    void setTitle(const std::string& title) { setText(title); }

    Mode getMode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    /// A click changes the selection, and sends `Changed`, before the click listeners run.
    bool isSelected() const { return selected_; }
    /// Sends nothing. A selected radio button unselects its radio siblings; a plain button is never selected.
    void setSelected(bool selected);

protected:
    void handleEvent(EventContext& context) override;

private:
    friend class Builder;

    void showDown(bool down);

    Mode mode_ = Mode::Plain;
    int fingers_ = 0;
    bool selected_ = false;
    /// A controller's page decides when it is unselected, not its siblings.
    bool followsPage_ = false;
};

} // namespace ui
