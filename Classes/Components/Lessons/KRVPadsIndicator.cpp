/*
 * Sets every pad's mark on a miniature by whether the lesson uses that pad.
 */
#include "Components/Lessons/KRVPadsIndicator.h"

#include "Models/Lessons/VLLesson.h"

KRVPadsIndicator* KRVPadsIndicator::create() {
    return engine::create<KRVPadsIndicator>();
}

void KRVPadsIndicator::markPads(ui::Component& miniature, const VLLesson& lesson, VLPage page) {
    const std::set<int> used = lesson.getPadsInUse();
    // Lessons number pads on across pages: with 12 to a page, "pad1" of the page after A stands
    // for pad 12.
    const int firstPad = (page - VLPage::A) * VLPage::PadCount;
    for (int pad = 0; pad < VLPage::PadCount; ++pad) {
        auto* mark = VLFairyUtils::findChild<ui::Component>(&miniature, "pad" + std::to_string(pad + 1));
        VLFairyUtils::setControllerIndex(mark, "type", used.contains(firstPad + pad));
    }
}
