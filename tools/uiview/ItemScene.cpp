/*
 * Builds a scene around one item of a UI package, changes it step by step and lists its objects as
 * text. The constructor creates the item and fills its lists; `apply` then finds the target of
 * each step through `locate`. Steps work on the live item, so each sees the effect of those before
 * it.
 */
#include "ItemScene.h"

#include "ui/Ui.h"

#include <filesystem>
#include <ostream>

namespace uiview {
namespace {

// Gives lists their preview number of items, all the way down the tree. The count is set before
// the members are walked, so that the walk sees the members the object then has. A preview count
// of 0 leaves a list as it is.
void fillLists(ui::Object& object) {
    if (auto* list = object.as<ui::List>(); list && list->getPreviewCount() > 0)
        list->setItemCount(list->getPreviewCount());
    if (auto* container = object.as<ui::Container>()) {
        for (ui::Object* member : container->getMembers())
            fillLists(*member);
    }
}

// Writes one line for each object, indented by two spaces a level, with "-" for a missing name. A
// hidden title at depth 1 reads "  title  10,20 300x40 hidden". Corners are global, not relative
// to the parent.
void print(std::ostream& out, ui::Object& object, std::size_t depth) {
    const engine::Vec2 corner = object.localToGlobal();
    out << std::string(2 * depth, ' ') << (object.getName().empty() ? "-" : object.getName()) << "  "
        << std::lround(corner.x) << "," << std::lround(corner.y) << " " << std::lround(object.getWidth()) << "x"
        << std::lround(object.getHeight()) << (object.isVisible() ? "" : " hidden") << "\n";
    if (auto* container = object.as<ui::Container>()) {
        for (ui::Object* member : container->getMembers())
            print(out, *member, depth + 1);
    }
}

} // namespace

ItemScene::ItemScene(const std::string& package, const std::string& item) : root_(engine::makeRef<ui::Root>(this)) {
    if (!ui::Package::add(package))
        throw std::runtime_error("there is no package " + package);
    const std::filesystem::path folder(package);
    // The package is created from by its bare name, the last part of the path. A trailing slash
    // leaves the path without a file name, so its parent is used: "/ui/Main" and "/ui/Main/" both
    // give "Main".
    item_ = ui::Package::createObject((folder.has_filename() ? folder : folder.parent_path()).filename(), item);
    if (!item_)
        throw std::runtime_error(package + " has no item " + item);
    ui::Package::setAttribute(*root_, "fill", "background");
    root_->addChild(item_);
    // Only an item at the origin is centred; one with a position of its own keeps it.
    if (item_->getPosition() == engine::Vec2{}) {
        ui::Package::setAttribute(*item_, "cx", "50%");
        ui::Package::setAttribute(*item_, "cy", "50%");
    }
    fillLists(*item_);
}

std::pair<ui::Object*, std::string> ItemScene::locate(const std::string& path) const {
    ui::Object* object = item_;
    std::size_t start = 0;
    // Each dot ends a step to a child, and the rest after the last dot is the name. "a.b.text"
    // goes to "a", then to its "b", and returns that with "text". Without a dot the item itself is
    // returned.
    for (std::size_t dot = path.find('.'); dot != std::string::npos; start = dot + 1, dot = path.find('.', start)) {
        const std::string step = path.substr(start, dot - start);
        auto* loader = object->as<ui::Loader>();
        // Chooses where the next child is looked up: in the component a loader holds, in the
        // parent of a group, or else in the object itself if it is a component.
        auto* scope = loader                    ? loader->getComponent()
                      : object->as<ui::Group>() ? object->getParent()
                                                : object->as<ui::Component>();
        // A first digit makes the step an index, so "2.text" uses `getChildAt(2)`. The cast is
        // needed because `std::isdigit` is undefined for negative values.
        const bool isIndex = !step.empty() && std::isdigit(static_cast<unsigned char>(step[0]));
        object = !scope ? nullptr : isIndex ? scope->getChildAt(std::stoi(step)) : scope->getChild(step);
        if (!object)
            throw std::runtime_error("there is no child " + path.substr(0, dot));
    }
    return {object, path.substr(start)};
}

void ItemScene::apply(const Options::Step& step) {
    // Cuts at the first separator, before the path is split at its dots, so a value may contain
    // both: "title.text=a=1.5" sets "a=1.5". Without a separator `split` is the length of the
    // text.
    const std::size_t split = std::min(step.argument.find(step.option == "--set" ? '=' : ':'), step.argument.size());
    const auto [object, name] = locate(step.argument.substr(0, split));
    // For "fade" `split` is 4, and `substr(5)` would throw; the limit makes it `substr(4)`, an
    // empty value.
    const std::string value = step.argument.substr(std::min(split + 1, step.argument.size()));
    auto* component = object->as<ui::Component>();
    if (step.option == "--set") {
        ui::Package::setAttribute(*object, name, value);
        // Lists that the new value may have brought in need their preview items too.
        fillLists(*object);
    } else if (step.option == "--page") {
        const ui::Controller* controller = component ? component->getController(name) : nullptr;
        if (controller)
            ui::Package::setAttribute(*object, "pages", name + ":" + value);
        // Reads the selection back to learn whether the page exists. The value may be the page's
        // name or its index, so it is compared with both.
        if (!controller ||
            (controller->getSelectedPage() != value && std::to_string(controller->getSelectedIndex()) != value))
            throw std::runtime_error("there is no page " + step.argument);
    } else if (ui::Transition* transition = component ? component->getTransition(name) : nullptr) {
        transition->play();
    } else {
        throw std::runtime_error("there is no transition " + step.argument);
    }
}

void ItemScene::printTree(std::ostream& out) const {
    print(out, *item_, 0);
}

} // namespace uiview
