#pragma once

#include "engine/Geometry.h"
#include "ui/Component.h"

#include <functional>
#include <string>
#include <typeinfo>

/// Helpers over the objects of UI packages. Engine thread only.
class VLFairyUtils {
public:
    /// The folder of the packages that every screen shares.
    static constexpr const char* SharedFolder = "fairy/";

    /// The child at a dot-separated path. When it is missing or is no `T`: throws `std::runtime_error` if `required`,
    /// and gives null otherwise. An empty path names no child.
    template <typename T = ui::Object>
    static T* findChild(ui::Component* component, const std::string& path, bool required = true) {
        ui::Object* object = childAt(component, path);
        T* child = dynamic_cast<T*>(object);
        if (!child && required)
            throwMissingChild(path, object, typeid(T));
        return child;
    }

    /// The component that the loader at `loaderPath` shows; null when there is none.
    static ui::Component* getLoaderContent(ui::Component* component, const std::string& loaderPath);

    /// A child of the component that a loader shows; null when it is absent or is no `T`.
    template <typename T = ui::Object>
    static T* getGLoaderChild(ui::Component* component, const std::string& loaderPath, const std::string& childPath) {
        return findChild<T>(getLoaderContent(component, loaderPath), childPath, false);
    }

    /// A new, autoreleased object of a loaded package. Throws `std::runtime_error` when it cannot be made or is no `T`.
    template <typename T = ui::Component>
    static T* create(const std::string& packageName, const std::string& resourceName) {
        T* object = dynamic_cast<T*>(createObject(packageName, resourceName));
        if (!object)
            throwWrongType();
        return object;
    }

    /// Loads "fairy/" + `packageName` and shows its view on the global root, at the size of `root`.
    /// Null when the view cannot be made.
    static ui::Component* createMainView(ui::Component* root, const std::string& packageName,
                                         const std::string& viewName, bool withBanner = false);
    static ui::Component* createMainView(const std::string& packageName, const std::string& viewName,
                                         bool withBanner = false);

    /// The banner has an area of its own inside the safe area, so `withBanner` does not move it.
    static void positionOnSafeArea(ui::Object* object, bool withBanner = false);

    /// After the first click, every click listener of `tag` is removed from the object.
    static void addSingleTimeClickListener(ui::Object* object, std::function<void(ui::EventContext&)> handler,
                                           int tag = ui::EventTarget::NoTag);
    /// While the object is on stage the back key runs `handler`, and does not reach what lies under the object.
    static void onBackKey(ui::Object* object, std::function<void()> handler);
    /// Scales the object by `factor` while a finger is on it.
    static void addDownEffect(ui::Object* object, float factor);

    /// Does nothing for a null object.
    static void setText(ui::Object* object, const std::string& text);
    /// Selects a page of the component's controller; does nothing when either is missing.
    static void setControllerIndex(ui::Component* component, const std::string& controllerName, int index);

    /// In the parent's coordinates.
    static engine::Vec2 getCenter(const ui::Object* object);
    /// Both do nothing to an object without a parent.
    static void center(ui::Object* object);
    static void fillParent(ui::Object* object);

    /// The sum of the positions of the object and its ancestors.
    static engine::Vec2 getScreenPosition(const ui::Object* object);
    /// Device pixels to a UI unit, per axis.
    static engine::Vec2 getScreenFactor();
    /// The named ancestors from the top down and then the object, joined by "."; "view" without a parent.
    static std::string getFullPath(const ui::Object* object);

    /// A class's name as the source code spells it.
    static std::string typeName(const std::type_info& type);

private:
    static ui::Object* childAt(ui::Component* component, const std::string& path);
    static ui::Object* createObject(const std::string& packageName, const std::string& resourceName);
    [[noreturn]] static void throwMissingChild(const std::string& path, const ui::Object* found,
                                               const std::type_info& wanted);
    [[noreturn]] static void throwWrongType();
};
