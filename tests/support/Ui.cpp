/*
 * Looks up objects in the running UI by path and feeds touches, text and keys to the shared view.
 * Lookups go through the root's layers from the top down, with a fallback that reads numeric steps
 * as list rows. Touches pass through one function that remembers each finger's last point, which
 * is how a release knows where to lift. A finger should therefore be pressed before it is
 * released.
 */
#include "support/Ui.h"

#include "engine/View.h"

namespace test {
namespace {

/// Where each finger was last seen, in the root's coordinates.
std::map<int, engine::Vec2> fingers;

// Takes the point from the root's coordinates to design coordinates and then to the frame's, which
// the view is given.
void inject(engine::TouchPhase phase, int finger, engine::Vec2 point) {
    fingers[finger] = point;
    auto* view = engine::View::shared();
    view->handleTouch(phase, finger, view->getDesignToFrameTransform().apply(ui::Screen::toDesign(point)));
}

ui::Object* findIn(ui::Object* object, const std::string& path) {
    auto* component = object ? object->as<ui::Component>() : nullptr;
    if (!component)
        return nullptr;
    // The whole path is tried first, so a child whose name is a number wins over a row.
    if (ui::Object* found = component->getChildByPath(path))
        return found;

    // For "list.2.title", the step "2" starts at 5, so "list" is looked up, its row 2 is taken,
    // and "title" is sought inside that row. A path that begins with a number makes the object
    // itself the list. The first numeric step settles the result, even when that is null.
    for (std::size_t start = 0, end = 0; end < path.size(); start = end + 1) {
        end = std::min(path.find('.', start), path.size());
        if (start == end || !std::isdigit(static_cast<unsigned char>(path[start])))
            continue;
        auto* list =
            dynamic_cast<ui::List*>(start == 0 ? object : component->getChildByPath(path.substr(0, start - 1)));
        ui::Object* row = list ? list->getRow(std::stoi(path.substr(start))) : nullptr;
        return end == path.size() ? row : findIn(row, path.substr(end + 1));
    }
    return nullptr;
}

// A hidden or fully transparent object hides its whole subtree, so its members are not visited.
void collectTexts(ui::Object& object, std::vector<std::string>& texts) {
    if (!object.isVisible() || object.getAlpha() <= 0)
        return;
    if (object.as<ui::Text>() && !object.getText().empty())
        texts.push_back(object.getText());
    if (auto* container = object.as<ui::Container>()) {
        for (ui::Object* member : container->getMembers())
            collectTexts(*member, texts);
    }
}

} // namespace

ui::Root& Ui::root() {
    ui::Root* root = ui::Root::getGlobal();
    if (!root || !root->isOnStage())
        throw std::runtime_error("The running scene has no UI root");
    return *root;
}

ui::Object* Ui::find(const std::string& path) {
    const auto& layers = root().getChildren();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (ui::Object* found = findIn(*layer, path))
            return found;
    }
    if (ui::Object* found = findIn(&root(), path))
        return found;
    // A dialog that a guide has put inside the view.
    const auto* view = layers.empty() ? nullptr : layers.front()->as<ui::Component>();
    // Goes from the last child to the first, and not at all without a view. Named children are
    // skipped, since a path reaches them by name.
    for (int i = view ? view->getChildCount() : 0; i-- > 0;) {
        if (ui::Object* found = view->getChildAt(i)->getName().empty() ? findIn(view->getChildAt(i), path) : nullptr)
            return found;
    }
    return nullptr;
}

bool Ui::isShowing(const std::string& path) {
    const ui::Object* object = find(path);
    return object && object->isShowing();
}

std::vector<std::string> Ui::showingTexts() {
    std::vector<std::string> texts;
    collectTexts(root(), texts);
    return texts;
}

engine::Vec2 Ui::centerOf(const ui::Object& object) {
    return object.localToGlobal({object.getWidth() / 2, object.getHeight() / 2});
}

engine::Rect Ui::boxOf(const ui::Object& object) {
    const engine::Vec2 origin = object.localToGlobal();
    return {origin.x, origin.y, object.getWidth(), object.getHeight()};
}

void Ui::press(engine::Vec2 point, int finger) {
    inject(engine::TouchPhase::Began, finger, point);
}

void Ui::moveTo(engine::Vec2 point, int finger) {
    inject(engine::TouchPhase::Moved, finger, point);
}

void Ui::release(int finger) {
    inject(engine::TouchPhase::Ended, finger, fingers[finger]);
}

void Ui::tap(engine::Vec2 point) {
    press(point);
    release();
}

void Ui::tap(const ui::Object& object) {
    if (!object.isShowing())
        throw std::runtime_error("'" + object.getName() + "' cannot be tapped, since it is not showing");
    tap(centerOf(object));
}

void Ui::drag(const ui::Object& object, engine::Vec2 distance) {
    constexpr int Steps = 10;
    // Taken once, as the object may move along with the finger.
    const engine::Vec2 start = centerOf(object);
    press(start);
    // A distance of 100 gives moves to 10, 20 and so on up to 100, measured from the start so that
    // rounding does not add up. The cast avoids an integer division, which would give 0 until the
    // last step.
    for (int step = 1; step <= Steps; ++step)
        moveTo(start + distance * (static_cast<float>(step) / Steps));
    release();
}

void Ui::type(const std::string& text) {
    auto* view = engine::View::shared();
    // "ab\ncd" becomes the text "ab", a press and release of Enter, and the text "cd". Empty lines
    // send Enter alone.
    for (std::size_t start = 0, end = 0; end < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        if (end > start)
            view->handleText(text.substr(start, end - start));
        if (end < text.size()) {
            view->handleKey(engine::Key::Enter, true);
            view->handleKey(engine::Key::Enter, false);
        }
    }
}

} // namespace test
