/*
 * Reads the engine's safe rectangle anew on each call and converts it to UI units, so results
 * follow a change of the window.
 */
#include "Fairy/VLSafeArea.h"

#include "engine/Director.h"
#include "ui/Screen.h"

namespace {

engine::Rect safeRect() {
    const engine::Rect rect = engine::Director::shared()->getSafeAreaRect();
    return {ui::Screen::toUnits(rect.origin()), {ui::Screen::toUnits(rect.width), ui::Screen::toUnits(rect.height)}};
}

} // namespace

float VLSafeArea::left() {
    return safeRect().minX();
}

// A coordinate, unlike `bottom()`, which is a distance: in a window 400 wide with 10 covered on
// the right, this is 390.
float VLSafeArea::right() {
    return safeRect().maxX();
}

float VLSafeArea::top() {
    return safeRect().minY();
}

float VLSafeArea::bottom() {
    return ui::Screen::getSize().height - safeRect().maxY();
}

float VLSafeArea::width() {
    return safeRect().width;
}

// Includes the covered strip at the bottom: 800 high with a top of 40 gives 760, whatever
// `bottom()` is.
float VLSafeArea::height() {
    return ui::Screen::getSize().height - top();
}

VLSafeArea::Margin VLSafeArea::margin() {
    return {left(), top(), ui::Screen::getSize().width - right(), bottom()};
}
