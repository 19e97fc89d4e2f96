/*
 * Redraws a filled and outlined rectangle over the parent's content size at each update, so a
 * resize or new colours show without any notification.
 */
#include "Misc/VLDebugNode.h"

bool VLDebugNode::init() {
    if (!DrawNode::init())
        return false;
    update(0);
    scheduleUpdate();
    return true;
}

void VLDebugNode::update(float dt) {
    DrawNode::update(dt);
    if (!getParent())
        return;
    const engine::Size size = getParent()->getContentSize();
    // Shapes add up in a draw node; without this the translucent fill would grow denser with each
    // update.
    clear();
    drawSolidRect({}, {size.width, size.height}, fillColor_);
    drawRect({}, {size.width, size.height}, borderColor_);
    setContentSize(size);
    setPosition({});
}

void VLDebugNode::setColors(engine::Color4F fill, engine::Color4F border) {
    fillColor_ = fill;
    borderColor_ = border;
}
