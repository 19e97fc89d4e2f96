#pragma once

#include "Misc/VLEventBus.h"
#include "ui/Component.h"

#include <functional>
#include <memory>
#include <string>

class VLGuide;

/// One step of a `VLGuide`, which makes it. The set-up calls chain. Engine thread only.
class VLPhase {
public:
    using Action = std::function<void()>;
    using PhaseAction = std::function<void(VLPhase&)>;

    VLPhase(std::string name, std::size_t nextIndex, VLGuide* guide);
    VLPhase(const VLPhase&) = delete;
    VLPhase& operator=(const VLPhase&) = delete;
    /// Runs the dispose callbacks and takes the view off the screen.
    ~VLPhase();

    const std::string& getName() const { return name_; }
    /// Null when the phase has none.
    ui::Component* getView() const { return view_; }
    /// Null once the guide is destroyed.
    VLGuide* getGuide() const { return guide_; }
    VLEvent<>& getOnEntered() { return entered_; }
    VLEvent<>& getOnExited() { return exited_; }

    VLPhase& onEnter(Action action);
    VLPhase& onEnter(PhaseAction action);
    VLPhase& onExit(Action action);
    VLPhase& onExit(PhaseAction action);
    VLPhase& onDispose(Action action);

    /// Shows the view, centred in the guide's host, and runs the enter callbacks.
    void enter();
    /// Runs the exit callbacks and removes the view, unless it is kept alive.
    void exit();
    /// Moves the guide to the phase that follows this one.
    void advance();
    /// Moves the guide to this phase.
    void select();
    /// `next` follows this phase. Throws when it is not in the guide.
    VLPhase& then(const VLPhase& next);

    /// Makes the phase's view, which is shown while the phase is current. Throws when the item cannot be made.
    VLPhase& loadRoot(const std::string& package, const std::string& resource);
    VLPhase& openPopUp(const std::string& package, const std::string& resource) { return loadRoot(package, resource); }
    VLPhase& openScreen(const std::string& package, const std::string& resource) { return loadRoot(package, resource); }
    /// The view stays on screen when the phase is left.
    VLPhase& keepViewAlive();
    /// Shares the view of `other`, which then keeps it alive.
    VLPhase& inheritView(VLPhase& other);
    VLPhase& makeFullScreen();

    /// Sets a text of the view at once. Throws when there is no text at `path`.
    VLPhase& localize(const std::string& path, const std::string& key);
    VLPhase& localizeUpperCase(const std::string& path, const std::string& key);

    /// Selects a page of a controller of the view or of one of its children; a loader stands for what it shows.
    VLPhase& enterControllerIndex(const std::string& controller, int index);
    VLPhase& exitControllerIndex(const std::string& controller, int index);
    VLPhase& enterControllerIndex(const std::string& child, const std::string& controller, int index);
    VLPhase& exitControllerIndex(const std::string& child, const std::string& controller, int index);

    // Clicks count while the phase is current. The child is looked up, and required, when the phase is entered, so
    // `component` must still exist then. Without one, the view that the phase has at this call is meant.
    VLPhase& whenClicked(const std::string& childPath, ui::Component* component, Action action);
    VLPhase& whenClicked(const std::string& childPath, Action action);
    VLPhase& whenClicked(ui::Object* object, Action action, bool removeOnDispose = true);
    VLPhase& advanceWhenClicked(const std::string& childPath, ui::Component* component = nullptr);

    /// Listens to `event` while the phase is current. The event must exist whenever the phase is entered.
    template <typename... Args>
    VLPhase& withListener(VLEvent<Args...>& event, typename VLEvent<Args...>::Callback callback) {
        const auto tokens = std::make_shared<VLEventTokens>();
        onEnter([tokens, &event, callback = std::move(callback)] {
            tokens->clear();
            tokens->listen(event, callback);
        });
        return onExit([tokens] { tokens->clear(); });
    }

    template <typename... Args>
    VLPhase& advanceWhen(VLEvent<Args...>& event) {
        return withListener(event, [this](Args...) { advance(); });
    }

    template <typename Value>
    VLPhase& advanceWhenEqual(VLEvent<Value>& event, std::decay_t<Value> wanted) {
        return withListener(event, [this, wanted](Value value) {
            if (value == wanted)
                advance();
        });
    }

private:
    friend class VLGuide;

    VLPhase& listenToClicks(std::function<ui::Object*()> find, Action action, bool removeOnDispose);
    Action pageSelector(std::string child, std::string controller, int index);

    std::string name_;
    engine::RefPtr<ui::Component> view_;
    VLGuide* guide_;
    VLEvent<> entered_;
    VLEvent<> exited_;
    VLEvent<> disposed_;
    std::size_t nextIndex_;
    bool removeViewOnExit_ = true;
};
