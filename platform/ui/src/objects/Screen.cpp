#include "ui/Screen.h"

#include "engine/Director.h"

namespace ui {

engine::Size Screen::getSize() {
    const engine::Size window = engine::Director::shared()->getWinSize();
    // Multiplied first, so that the side that decides the scale comes out exact.
    if (window.width * LeastSize.height < window.height * LeastSize.width)
        return {LeastSize.width, window.height * LeastSize.width / window.width};
    return {window.width * LeastSize.height / window.height, LeastSize.height};
}

float Screen::getScale() {
    const engine::Size window = engine::Director::shared()->getWinSize();
    return std::min(window.width / LeastSize.width, window.height / LeastSize.height);
}

} // namespace ui
