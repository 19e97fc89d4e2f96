/*
 * Declares the skin list and the parameters that configure it, which `onConstruct` copies into the
 * members.
 */
#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/VLPadSkin.h"

#include <functional>
#include <string>

namespace ui {
class List;
}

struct VLSkinListComponentParams : VLFairyComponentParams {
    /// The name of the list child.
    std::string listId;
    // Receives the tapped skin. When it is empty, taps are ignored.
    std::function<void(VLPadSkin*)> clickListener;
};

/// Offers the pad skins to choose from.
class VLSkinListComponent : public VLFairyComponent {
public:
    using ClickListener = std::function<void(VLPadSkin*)>;

    virtual const ClickListener& getClickListener() const { return clickListener_; }
    // Takes effect at once, even after construction, because the click handler reads the member on
    // each tap.
    virtual void setClickListener(ClickListener listener) { clickListener_ = std::move(listener); }
    virtual const std::string& getListId() const { return listId_; }
    // Has an effect only before `onConstruct`, which looks the list up once by this name.
    virtual void setListId(const std::string& id) { listId_ = id; }

    void setItems(VLPadSkinList skins);
    void refreshList();

protected:
    void onConstruct() override;
    void onEnter() override;

private:
    void renderItem(int index, ui::Object* row) const;

    ClickListener clickListener_;
    std::string listId_;
    ui::List* list_ = nullptr;
    VLPadSkinList skins_;
};
