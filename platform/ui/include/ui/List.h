#pragma once

#include "ui/Component.h"
#include "ui/Scroller.h"

namespace ui {

class List;
class VirtualRows;

/// The user data of the engine custom event `Name`, sent when a touch begins on a row.
struct ListTouchBeginEvent {
    static constexpr const char* Name = "GListTouchBeginEvent";

    List* list;
    int itemIndex;
};

/// A scrolling row, column or grid whose children are its rows. Fill it with `setItemCount` and a renderer, or with
/// `addChild`. Sends `ItemClick` when a click reaches it from a row.
class List : public Component {
public:
    using ItemRenderer = std::function<void(int index, Object* row)>;
    /// The item URL for an index; empty for the default item.
    using ItemProvider = std::function<std::string(int index)>;

    List();
    ~List() override;

    const std::string& getDefaultItem() const { return defaultItem_; }
    void setDefaultItem(const std::string& url) { defaultItem_ = url; }
    /// The renderer may resize its row.
    void setItemRenderer(ItemRenderer renderer);
    void setItemProvider(ItemProvider provider);

    /// From now on only the rows in view exist, and they are reused as it scrolls. Removes the present rows.
    void setVirtual();
    /// A virtual list whose last row is followed by its first.
    void setVirtualAndLoop();
    bool isVirtual() const { return virtualRows_ != nullptr; }
    /// Scrolling comes to rest with a row at the start of the view.
    void setSnapsToRows(bool snaps);

    /// How many rows the viewer shows; the app ignores it.
    int getPreviewCount() const { return previewCount_; }
    void setPreviewCount(int count) { previewCount_ = count; }

    int getItemCount() const;
    /// Makes and renders the rows at once, even when the count is the same.
    void setItemCount(int count);
    /// Renders the existing rows again.
    void refresh();
    /// Makes a row of the given or the default item and appends it. Not for a virtual list.
    Object* addItem(const std::string& url = {});

    /// Each gives -1, or null, for a row that does not exist at the moment.
    int childIndexToItemIndex(int childIndex) const;
    int itemIndexToChildIndex(int itemIndex) const;
    int getItemIndex(const Object* row) const { return childIndexToItemIndex(getChildIndex(row)); }
    Object* getRow(int itemIndex) const { return getChildAt(itemIndexToChildIndex(itemIndex)); }
    /// The size of a fresh default item in this list.
    engine::Size getItemSize();

    /// Brings the item to the start of the view, as far as the list scrolls. An index without an item does nothing.
    void scrollToItem(int index, bool animated = false);

protected:
    void handleEvent(EventContext& context) override;
    engine::Size arrangeMembers() override;
    void onScroll() override;

private:
    friend class VirtualRows;

    void becomeVirtual(bool loops);
    std::string itemUrlFor(int index) const;
    static engine::RefPtr<Object> makeRow(const std::string& url);
    Object* rowHolding(Object* object) const;
    float startOf(const Object& row) const;
    float nearestRowStart(float position) const;

    std::string defaultItem_;
    ItemRenderer renderer_;
    ItemProvider provider_;
    std::unique_ptr<VirtualRows> virtualRows_;
    int previewCount_ = 0;
};

} // namespace ui
