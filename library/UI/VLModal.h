#pragma once

#include "ui/Component.h"

#include <functional>
#include <string>

/// Base of the full-screen modals: shown and hidden by a controller, and hidden by a tap on its child
/// "backgroundOpacity". Add it to a parent before `show`.
class VLModal : public ui::Component {
public:
    /// Autoreleased, for an item's factory.
    static VLModal* create(const std::string& shownController = "");

    /// The controller is looked up at construction. Its page 0 is hidden and its page 1 shown.
    void setShownController(const std::string& name) { shownControllerName_ = name; }

    /// Fills the parent.
    void show();
    virtual void hide();
    bool isShown() const { return shown_; }
    void trySetController(int index);

    /// A click on the child, when there is one, hides the modal.
    void closeButton(const std::string& path);
    /// A click on the child runs `callback` and hides the modal. Throws when there is no such child.
    void action(const std::string& path, std::function<void()> callback);

protected:
    void onConstruct() override;

private:
    std::string shownControllerName_;
    ui::Controller* shownController_ = nullptr;
    bool shown_ = false;
};
