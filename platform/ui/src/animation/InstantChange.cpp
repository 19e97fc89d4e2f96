/*
 * Counts the living instances, so nested ones keep the state active until the last is gone.
 */
#include "ui/InstantChange.h"

namespace ui {

namespace {

int living = 0;

} // namespace

InstantChange::InstantChange() {
    ++living;
}

InstantChange::~InstantChange() {
    --living;
}

bool InstantChange::isActive() {
    return living > 0;
}

} // namespace ui
