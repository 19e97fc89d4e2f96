#pragma once

#include "engine/Ref.h"
#include "ui/EventContext.h"

#include <memory>
#include <vector>

namespace ui {

/// Something that can be listened to. A listener may remove itself, its object or its scene while it runs; one that is
/// added meanwhile waits for the next event. Like the whole layer, engine thread only.
class EventTarget : public engine::Ref {
public:
    static constexpr int NoTag = 0;

    ~EventTarget() override;

    /// Listeners run in the order they were added. A tag other than `NoTag` replaces the listener of that type and tag.
    void addEventListener(UIEvent type, EventHandler handler, int tag = NoTag);
    /// Removes the listeners of that type and tag; with `NoTag`, the untagged ones.
    void removeEventListener(UIEvent type, int tag = NoTag);
    bool hasEventListener(UIEvent type) const;

    /// Runs this target's own listeners; nothing bubbles.
    void dispatchEvent(UIEvent type);
    void dispatchEvent(EventContext& context);

protected:
    EventTarget();

    /// The target's own reaction, which comes before the listeners and cannot be removed by them.
    virtual void handleEvent(EventContext&) {}

private:
    struct Listener;

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace ui
