#pragma once

#include "ui/Ui.h"

#include <stdexcept>
#include <string>

namespace test {

/// Finds objects in the running scene and works them with touches injected at the view, as a finger would: whatever
/// covers an object gets the touch in its place. Needs a running `test::Engine` or `test::App`.
class Ui {
public:
    /// The running scene's root. Throws when it has none.
    static ui::Root& root();
    /// The object at a dotted path under the root or under one of its children (the view and the dialogs over it),
    /// topmost first. A step that is a number is the row of a list's item: "list.2.title". Null when there is none.
    static ui::Object* find(const std::string& path);
    /// As `find`, but throws when there is no `T` at the path.
    template <typename T = ui::Object>
    static T& get(const std::string& path) {
        if (auto* object = dynamic_cast<T*>(find(path)))
            return *object;
        throw std::runtime_error("No object of the wanted type at '" + path + "'");
    }
    /// False as well when there is no such object.
    static bool isShowing(const std::string& path);
    static std::string text(const std::string& path) { return get(path).getText(); }
    /// Every text that is showing under the root, in child order.
    static std::vector<std::string> showingTexts();

    /// In the root's coordinates.
    static engine::Vec2 centerOf(const ui::Object& object);
    static engine::Rect boxOf(const ui::Object& object);
    static engine::Rect boxOf(const std::string& path) { return boxOf(get(path)); }

    static void press(engine::Vec2 point, int finger = 0);
    static void press(const ui::Object& object, int finger = 0) { press(centerOf(object), finger); }
    static void moveTo(engine::Vec2 point, int finger = 0);
    static void moveTo(const ui::Object& object, int finger = 0) { moveTo(centerOf(object), finger); }
    /// Lifts the finger where it is.
    static void release(int finger = 0);

    static void tap(engine::Vec2 point);
    /// Throws when the object is not showing.
    static void tap(const ui::Object& object);
    static void tap(const std::string& path) { tap(get(path)); }
    /// Presses the object's centre, moves by `distance` in small steps and lifts. No time passes, so nothing is flung.
    static void drag(const ui::Object& object, engine::Vec2 distance);
    /// Types into the input that has the keyboard; a line feed is the return key.
    static void type(const std::string& text);
};

} // namespace test
