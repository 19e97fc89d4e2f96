/*
 * Forwards the static calls to the platform's one shared overlay object.
 */
#include "Services/VLLoadingView.h"

void VLLoadingView::show(const std::string& message) {
    shared()->showView(message);
}

void VLLoadingView::hide() {
    shared()->hideView();
}
