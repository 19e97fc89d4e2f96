/*
 * Turns clicks in a colour list into colours by looking up the clicked item's position in a table.
 */
#include "Components/Editor/EditorCommon.h"

#include "ui/List.h"

namespace editor {

void onColorChosen(ui::List* list, const ColorTable& colors, std::function<void(VLPad::Color)> choose) {
    list->addEventListener(ui::UIEvent::ItemClick, [list, colors, choose = std::move(choose)](ui::EventContext& click) {
        const auto* item = click.getItem()->as<ui::Component>();
        // A negative index becomes a huge std::size_t here, so it fails the size check below.
        const auto index = static_cast<std::size_t>(list->getItemIndex(item));
        if (item && item->getController("btnController") && index < colors.size())
            choose(colors[index]);
    });
}

} // namespace editor
