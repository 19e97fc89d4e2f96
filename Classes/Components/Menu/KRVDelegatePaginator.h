#pragma once

#include "ui/Component.h"

#include <functional>
#include <vector>

/// Shows one of several pages. Each is made when it is first needed and then kept, with its state.
class KRVDelegatePaginator : public ui::Component {
public:
    using Instantiator = std::function<ui::Component*()>;

    /// Autoreleased.
    static KRVDelegatePaginator* create() { return engine::create<KRVDelegatePaginator>(); }

    /// Appends a page.
    void addInstantiator(Instantiator instantiator);
    /// Null for an index without a page.
    ui::Component* getPage(int index);
    void setPage(int index) { setActiveComponent(getPage(index)); }

    ui::Component* getActiveComponent() const { return active_; }
    /// Null, or the component that is on show already, changes nothing.
    void setActiveComponent(ui::Component* component);

    /// The object whose size the pages take; without one they fill the paginator.
    ui::Object* getFiller() const { return filler_; }
    void setFiller(ui::Object* filler) { filler_ = filler; }

protected:
    void onSizeChanged() override { fitActiveComponent(); }

private:
    struct Page {
        Instantiator instantiate;
        engine::RefPtr<ui::Component> component = nullptr;
    };

    void fitActiveComponent();

    ui::Component* active_ = nullptr;
    std::vector<Page> pages_;
    ui::Object* filler_ = nullptr;
};
