/*
 * Lists the elements that can be named, each with a kind, a function that makes its object, a
 * sizing for each axis and the attributes that it implies. Several names share a class and differ
 * in those attributes alone or in sizing too, as `group`, `row` and `grid` do.
 */
#include "package/Tag.h"

#include "package/Property.h"
#include "ui/Ui.h"

namespace ui {
namespace {

// Instantiated once per class, which gives each a function whose address fits `Tag::make`.
template <typename Class>
engine::RefPtr<Object> plain() {
    return engine::makeRef<Class>();
}

template <Graph::Shape Shape>
engine::RefPtr<Object> shape() {
    const auto graph = engine::makeRef<Graph>();
    graph->setShape(Shape);
    return graph;
}

// Five outer corners alternate with five inner ones, in the form that `parse::points` reads:
// spaces between points, a comma without spaces inside each.
constexpr const char* StarPoints =
    "0.5,0.02 0.624,0.376 1,0.383 0.7,0.611 0.809,0.971 0.5,0.756 0.191,0.971 0.3,0.611 0,0.383 0.376,0.376";

} // namespace

// The table is static, so returned pointers stay valid. It is built at the first call, as the
// implied attributes are vectors of strings.
const Tag* Tag::find(std::string_view name) {
    constexpr Sizing Fill = Sizing::Fill;
    constexpr Sizing Natural = Sizing::Natural;
    static const Tag tags[] = {
        {"component", Kinds::Component, plain<Component>, Fill, Fill},
        {"button", Kinds::Button, plain<Button>, Fill, Fill},
        {"progress", Kinds::Progress, plain<ProgressBar>, Fill, Fill},
        {"slider", Kinds::Slider, plain<Slider>, Fill, Fill},
        {"list", Kinds::List, plain<List>, Fill, Fill, {{"layout", "column"}}},
        {"group", Kinds::Group, plain<Group>, Fill, Fill},
        {"row", Kinds::Group, plain<Group>, Natural, Natural, {{"layout", "row"}}},
        {"column", Kinds::Group, plain<Group>, Natural, Natural, {{"layout", "column"}}},
        {"grid", Kinds::Group, plain<Group>, Fill, Natural, {{"layout", "grid"}}},
        {"rect", Kinds::Shape, shape<Graph::Shape::Rect>, Fill, Fill},
        {"circle", Kinds::Shape, shape<Graph::Shape::Circle>, Fill, Fill},
        {"ring", Kinds::Shape, shape<Graph::Shape::Ring>, Fill, Fill},
        {"polygon", Kinds::Shape, shape<Graph::Shape::Polygon>, Fill, Fill},
        {"star", Kinds::Shape, shape<Graph::Shape::Polygon>, Fill, Fill, {{"points", StarPoints}}},
        {"icon", Kinds::Image, plain<Image>, Natural, Natural},
        {"image", Kinds::Image, plain<Image>, Natural, Natural},
        {"text", Kinds::Text, plain<Text>, Natural, Natural},
        {"input", Kinds::Input, nullptr, Fill, Natural, {{"lines", "1"}}},
        {"loader", Kinds::Loader, nullptr, Fill, Fill},
    };
    for (const Tag& tag : tags) {
        if (tag.name == name)
            return &tag;
    }
    return nullptr;
}

} // namespace ui
