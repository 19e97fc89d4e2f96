/*
 * Writes the path of an object by climbing its owners, and finds the object again by taking the
 * path's steps downwards.
 */
#include "TestMode/VLTestPath.h"

#include "Misc/VLString.h"
#include "ui/List.h"
#include "ui/Loader.h"

namespace velmolib {
namespace {

ui::Object* stepInto(ui::Object* object, const std::string& step) {
    if (const auto* list = dynamic_cast<ui::List*>(object); list && VLString::isInteger(step))
        return list->getRow(VLString::getInt(step));
    // What a loader shows is searched in its place. A null object fails each cast and gives null
    // again, so find needs no check between steps.
    const auto* loader = dynamic_cast<ui::Loader*>(object);
    const auto* component = loader ? loader->getComponent() : dynamic_cast<ui::Component*>(object);
    // Not only the children: a path leaves out the components that have no name.
    return component ? component->findDescendant(step) : nullptr;
}

} // namespace

std::string VLTestPath::between(const ui::Object* ancestor, const ui::Object* object) {
    std::string path;
    for (; object && object != ancestor; object = object->getOwner()) {
        const auto* list = dynamic_cast<const ui::List*>(object->getOwner());
        // Steps are put in front while climbing: "title", then "2.title" for its row, then
        // "listSongs.2.title". The ancestor itself is left out.
        const std::string step = list ? std::to_string(list->getItemIndex(object)) : object->getName();
        if (!step.empty())
            path = path.empty() ? step : step + "." + path;
    }
    return path;
}

ui::Object* VLTestPath::find(ui::Object* from, const std::string& path) {
    if (!path.empty()) {
        for (const std::string& step : VLString::split(path, '.'))
            from = stepInto(from, step);
    }
    return from;
}

} // namespace velmolib
