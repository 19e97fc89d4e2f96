#pragma once

#include "Misc/VLLifetime.h"
#include "UI/VLPhase.h"

#include <limits>
#include <vector>

/// A walkthrough drawn over a screen: phases that follow each other as the user acts. Any of its callbacks may
/// destroy the guide. Engine thread only.
class VLGuide {
public:
    /// The phases' views are shown in `host`, which is not held; without one, in the global UI root.
    explicit VLGuide(ui::Component* host = nullptr) : host_(host) {}
    virtual ~VLGuide();

    /// Appends a phase, which is followed by the one created after it.
    std::shared_ptr<VLPhase> createPhase(const std::string& name);

    void start(std::size_t index = 0) { moveToStep(index); }
    /// Leaves the current phase and enters the one at `index`; past the end, finishes. While the enter callbacks run,
    /// the phase that was left still counts as the current one.
    void moveToStep(std::size_t index);
    /// Both throw when the phase is not in this guide.
    void moveToStep(const std::shared_ptr<VLPhase>& phase) { moveToStep(*phase); }
    void moveToStep(const VLPhase& phase) { moveToStep(indexOf(phase)); }
    /// Does nothing unless the guide is running.
    void advance();
    void finish() { moveToStep(NoStep); }

    /// Also true before the start.
    bool isFinished() const { return isOutOfBounds(current_); }
    bool isOutOfBounds(std::size_t index) const { return index >= phases_.size(); }
    /// Null unless the guide is running.
    std::shared_ptr<VLPhase> getCurrentPhase() const;
    /// Throws `std::runtime_error` when the phase is not in this guide.
    std::size_t indexOf(const VLPhase& phase) const;
    ui::Component* getHost() const;

    VLEvent<>& getOnStarted() { return started_; }
    VLEvent<>& getOnFinished() { return finished_; }

    /// Listens to `event` from the guide's start until it finishes or is destroyed.
    template <typename... Args>
    void withListener(VLEvent<Args...>& event, typename VLEvent<Args...>::Callback callback) {
        const auto tokens = std::make_shared<VLEventTokens>();
        started_.add([tokens, &event, callback = std::move(callback)] { tokens->listen(event, callback); });
        for (VLEvent<>* end : {&finished_, &disposed_})
            end->add([tokens] { tokens->clear(); });
    }

private:
    static constexpr std::size_t NoStep = std::numeric_limits<std::size_t>::max();

    std::vector<std::shared_ptr<VLPhase>> phases_;
    std::size_t current_ = NoStep;
    ui::Component* host_;
    VLEvent<> started_;
    VLEvent<> finished_;
    VLEvent<> disposed_;
    VLLifetime lifetime_;
};
