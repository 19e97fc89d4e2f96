/*
 * Finds, creates and places the objects of UI packages. The templates in the header do the casting
 * and call the untyped functions here, which look up children, make objects and throw with a
 * readable type name. The listener helpers capture the object as a raw pointer and hold a
 * reference only where a handler could release the object while it runs. The geometry helpers
 * compute once and do not follow later changes of size or position.
 */
#include "Fairy/VLFairyUtils.h"

#include "Fairy/VLSafeArea.h"
#include "engine/EventDispatcher.h"
#include "engine/View.h"
#include "ui/Controller.h"
#include "ui/Loader.h"
#include "ui/Package.h"
#include "ui/Root.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

// Accepts a null component, which lets `getGLoaderChild` pass on the result of `getLoaderContent`
// unchecked when the loader is missing or shows nothing.
ui::Object* VLFairyUtils::childAt(ui::Component* component, const std::string& path) {
    return component && !path.empty() ? component->getChildByPath(path) : nullptr;
}

void VLFairyUtils::throwMissingChild(const std::string& path, const ui::Object* found, const std::type_info& wanted) {
    // `found` is the object before the cast, so null means that the path leads nowhere, and
    // anything else means that the type is wrong.
    if (!found)
        throw std::runtime_error("No object exists on path '" + path + "'");
    throw std::runtime_error("Found required object on path '" + path + "' but it isn't of type '" + typeName(wanted) +
                             "'");
}

ui::Component* VLFairyUtils::getLoaderContent(ui::Component* component, const std::string& loaderPath) {
    const auto* loader = findChild<ui::Loader>(component, loaderPath, false);
    return loader ? loader->getComponent() : nullptr;
}

ui::Object* VLFairyUtils::createObject(const std::string& packageName, const std::string& resourceName) {
    ui::Object* object = ui::Package::createObject(packageName, resourceName);
    if (!object) {
        throw std::runtime_error("Unable to create specified object. (Is pkgName and resName correct? Is the "
                                 "published UI package updated?)");
    }
    return object;
}

void VLFairyUtils::throwWrongType() {
    throw std::runtime_error("Created objected does not matched requested type.");
}

ui::Component* VLFairyUtils::createMainView(ui::Component* root, const std::string& packageName,
                                            const std::string& viewName, bool withBanner) {
    ui::Root* global = ui::Root::getGlobal();
    if (!root || !global)
        return nullptr;
    // The package has to be loaded before an object can be made from it.
    ui::Package::add(SharedFolder + packageName);
    auto* view = dynamic_cast<ui::Component*>(ui::Package::createObject(packageName, viewName));
    if (!view)
        return nullptr;

    view->setSize(root->getSize());
    // The view goes on the global root even when `root` is another component; `root` only lends
    // its size.
    global->addChild(view);
    if (ui::Object* safeArea = view->getChild("safeArea"))
        positionOnSafeArea(safeArea, withBanner);
    return view;
}

ui::Component* VLFairyUtils::createMainView(const std::string& packageName, const std::string& viewName,
                                            bool withBanner) {
    return createMainView(ui::Root::getGlobal(), packageName, viewName, withBanner);
}

void VLFairyUtils::positionOnSafeArea(ui::Object* object, bool /*withBanner*/) {
    object->setPosition(VLSafeArea::left(), VLSafeArea::top());
    object->setSize(VLSafeArea::width(), VLSafeArea::height());
}

void VLFairyUtils::addSingleTimeClickListener(ui::Object* object, std::function<void(ui::EventContext&)> handler,
                                              int tag) {
    object->addClickListener(
        [object, tag, handler = std::move(handler)](ui::EventContext& context) {
            // The handler may remove the object from its parent and so drop the last other
            // reference; this one keeps it alive for the `removeClickListener` call below.
            const engine::RefPtr<ui::Object> held(object);
            handler(context);
            object->removeClickListener(tag);
        },
        tag);
}

void VLFairyUtils::onBackKey(ui::Object* object, std::function<void()> handler) {
    engine::EventDispatcher::shared()->addKeyListener(object->getNode(),
                                                      [object, handler](const engine::KeyEvent& event) {
                                                          // Only the release of the back key counts. The press
                                                          // and all other keys answer false and stay available
                                                          // to other listeners, so one full stroke runs the
                                                          // handler once.
                                                          if (event.key != engine::Key::Back || event.pressed)
                                                              return false;
                                                          const engine::RefPtr<ui::Object> held(object);
                                                          handler();
                                                          return true;
                                                      });
}

// Multiplies on roll-over and divides on roll-out, so the object returns to its own scale and not
// to 1: with a factor of 0.5, a scale of 1.5 becomes 0.75 and then 1.5 again. The factor must not
// be 0, and the two events have to come in pairs.
void VLFairyUtils::addDownEffect(ui::Object* object, float factor) {
    object->addEventListener(ui::UIEvent::RollOver,
                             [object, factor](ui::EventContext&) { object->setScale(object->getScale() * factor); });
    object->addEventListener(ui::UIEvent::RollOut,
                             [object, factor](ui::EventContext&) { object->setScale(object->getScale() / factor); });
}

void VLFairyUtils::setText(ui::Object* object, const std::string& text) {
    if (object)
        object->setText(text);
}

void VLFairyUtils::setControllerIndex(ui::Component* component, const std::string& controllerName, int index) {
    if (ui::Controller* controller = component ? component->getController(controllerName) : nullptr)
        controller->setSelectedIndex(index);
}

// Takes the position as the top left corner: an object at (10, 20) of size 100 by 40 has its
// centre at (60, 40).
engine::Vec2 VLFairyUtils::getCenter(const ui::Object* object) {
    return engine::Rect(object->getPosition(), object->getSize()).center();
}

void VLFairyUtils::center(ui::Object* object) {
    if (const ui::Component* parent = object->getParent()) {
        // In a parent 400 wide, an object 100 wide gets x = 150. One that is 500 wide gets x = -50
        // and sticks out equally on both sides.
        object->setPosition((parent->getWidth() - object->getWidth()) / 2,
                            (parent->getHeight() - object->getHeight()) / 2);
    }
}

void VLFairyUtils::fillParent(ui::Object* object) {
    if (const ui::Component* parent = object->getParent()) {
        object->setSize(parent->getSize());
        object->setPosition(0, 0);
    }
}

// Adds positions only, so the scale or rotation of an ancestor is not reflected. An object at (5,
// 5) whose owners lie at (10, 20) and (100, 0) gives (115, 25).
engine::Vec2 VLFairyUtils::getScreenPosition(const ui::Object* object) {
    engine::Vec2 position;
    for (; object; object = object->getOwner())
        position += object->getPosition();
    return position;
}

engine::Vec2 VLFairyUtils::getScreenFactor() {
    const engine::Size frame = engine::View::shared()->getFrameSize();
    const engine::Size screen = ui::Screen::getSize();
    // A frame 1080 pixels wide over a screen of 360 units gives 3 for x; y is worked out
    // separately and may differ.
    return {frame.width / screen.width, frame.height / screen.height};
}

std::string VLFairyUtils::getFullPath(const ui::Object* object) {
    if (!object->getOwner())
        return "view";
    std::string path;
    // Walks upwards and puts each name in front. Objects without a name are left out, so "menu",
    // an unnamed group and "ok" give "menu.ok".
    for (; object; object = object->getOwner()) {
        if (!object->getName().empty())
            path = path.empty() ? object->getName() : object->getName() + "." + path;
    }
    return path;
}

std::string VLFairyUtils::typeName(const std::type_info& type) {
    // `__cxa_demangle` allocates its result with malloc, hence the `std::free` deleter. It gives
    // null on failure, and then the raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}
