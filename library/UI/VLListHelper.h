#pragma once

#include "Fairy/VLFairyUtils.h"
#include "Misc/VLLifetime.h"
#include "ui/List.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

/// Binds a list to tiles of one class: makes it virtual, sets each tile object up once, and draws tiles through a
/// typed callback. Rows of another class are left alone. Engine thread only.
template <typename Tile>
class VLListHelper {
public:
    using Renderer = std::function<void(Tile*, int index)>;

    /// Draws the tiles from a list of items, which it does not own.
    template <typename Data>
    struct VLDataRenderer {
        std::vector<Data>* items = nullptr;
        std::function<void(Tile*, Data*, int index)> itemRenderer = {};
        /// For the tiles past the last item.
        Renderer emptyRenderer = {};

        void draw(Tile* tile, int index) const {
            if (static_cast<std::size_t>(index) >= items->size()) {
                if (emptyRenderer)
                    emptyRenderer(tile, index);
            } else if (itemRenderer) {
                itemRenderer(tile, &(*items)[index], index);
            }
        }
    };

    VLListHelper() = default;
    explicit VLListHelper(ui::List* list) : list_(list) {}
    /// Throws when the component has no such list.
    VLListHelper(ui::Component* component, const std::string& listPath) { bind(component, listPath); }

    /// Binds a default-constructed helper. Throws when the component has no such list.
    void bind(ui::Component* component, const std::string& listPath) {
        list_ = VLFairyUtils::findChild<ui::List>(component, listPath);
    }
    ui::List* getList() const { return list_; }

    void withStandAloneRenderer(Renderer renderer) {
        renderer_ = std::move(renderer);
        if (!list_->isVirtual())
            list_->setVirtual();
        list_->setItemRenderer(lifetime_.guard([this](int index, ui::Object* row) { render(index, row); }));
    }

    /// The caller gives the result its two renderers.
    template <typename Data>
    std::shared_ptr<VLDataRenderer<Data>> withDataRenderer(std::vector<Data>& items) {
        const auto renderer = std::make_shared<VLDataRenderer<Data>>();
        renderer->items = &items;
        withStandAloneRenderer([renderer](Tile* tile, int index) { renderer->draw(tile, index); });
        return renderer;
    }

    void setNumItems(std::size_t count) { list_->setItemCount(static_cast<int>(count)); }
    void refresh() { list_->refresh(); }

    /// The tile that shows the index at this moment; null when none does.
    Tile* getComponentAtIndex(unsigned index) const {
        if (!list_ || index >= static_cast<unsigned>(list_->getItemCount()))
            return nullptr;
        return dynamic_cast<Tile*>(list_->getRow(static_cast<int>(index)));
    }

    void checkInit(Tile* tile) {
        if (onInit && initialised_.insert(tile).second)
            onInit(tile);
    }

    /// Runs once for each tile object, before it is first drawn.
    std::function<void(Tile*)> onInit;

private:
    void render(int index, ui::Object* row) {
        Tile* tile = dynamic_cast<Tile*>(row);
        if (!tile)
            return;
        checkInit(tile);
        if (renderer_)
            renderer_(tile, index);
    }

    engine::RefPtr<ui::List> list_;
    Renderer renderer_;
    // Held, so that a new tile never turns up at the address of one that was set up before.
    std::set<engine::RefPtr<Tile>> initialised_;
    VLLifetime lifetime_;
};
