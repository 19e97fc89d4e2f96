#include "Components/Lessons/KRVPadsIndicator.h"

#include "Models/Lessons/VLLesson.h"
#include "ui/Controller.h"

KRVPadsIndicator* KRVPadsIndicator::create() {
    return engine::create<KRVPadsIndicator>();
}

void KRVPadsIndicator::onConstruct() {
    VLFairyComponent::onConstruct();
    for (int pad = 0; pad < VLPage::PadCount; ++pad)
        marks_[pad] = findChild<ui::Component>("pad" + std::to_string(pad + 1))->getController("type");
}

void KRVPadsIndicator::setLesson(const VLLesson& lesson, VLPage page) {
    const std::set<int> used = lesson.getPadsInUse();
    const int firstPad = (page - VLPage::A) * VLPage::PadCount;
    for (int pad = 0; pad < VLPage::PadCount; ++pad)
        marks_[pad]->setSelectedIndex(used.contains(firstPad + pad) ? 1 : 0);
}
