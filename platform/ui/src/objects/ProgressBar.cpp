/*
 * Holds a value between two bounds, arranges itself again when one of these numbers changes, and
 * hands the resulting fraction to a "bar" child shaped as a ring.
 */
#include "ui/ProgressBar.h"

#include "ui/Graph.h"

namespace ui {

void ProgressBar::setValue(double value) {
    update(value_, value);
}

void ProgressBar::setMin(double min) {
    update(min_, min);
}

void ProgressBar::setMax(double max) {
    update(max_, max);
}

void ProgressBar::update(double& member, double value) {
    if (std::exchange(member, value) != value)
        arrangeDeep();
}

// With bounds 20 and 120, a value of 45 gives 0.25. Bounds that are equal or reversed give 0,
// which also avoids dividing by zero.
float ProgressBar::getFraction() const {
    const double fraction = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    return fraction > 0 ? static_cast<float>(std::min(fraction, 1.0)) : 0;
}

engine::Size ProgressBar::arrangeMembers() {
    auto* bar = dynamic_cast<Graph*>(getChild("bar"));
    if (bar && bar->getShape() == Graph::Shape::Ring)
        bar->setFillAmount(getFraction());
    return Component::arrangeMembers();
}

} // namespace ui
