/*
 * Looks up a counter's two texts on construction and writes each number into its text as it is
 * set. The value is not checked against the maximum, so either may be set first.
 */
#include "Components/Lessons/KRVComponentInfoSchool.h"

#include <stdexcept>

KRVComponentInfoSchool* KRVComponentInfoSchool::create() {
    return engine::create<KRVComponentInfoSchool>();
}

void KRVComponentInfoSchool::onConstruct() {
    VLFairyComponent::onConstruct();
    valueText_ = findDescendant("title");
    maxText_ = findDescendant("n32");
    // Failing here lets the setters use both texts without a check.
    if (!valueText_ || !maxText_)
        throw std::runtime_error("A counter needs the texts 'title' and 'n32'");
}

void KRVComponentInfoSchool::setValue(unsigned value) {
    value_ = value;
    valueText_->setText(std::to_string(value));
}

void KRVComponentInfoSchool::setMax(unsigned max) {
    max_ = max;
    maxText_->setText(std::to_string(max));
}
