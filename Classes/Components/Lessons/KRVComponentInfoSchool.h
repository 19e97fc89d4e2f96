#pragma once

#include "Fairy/VLFairyComponent.h"

/// A counter such as the stars gained out of all there are. Its item has the texts "title", for the value, and "n32",
/// for the maximum, at any depth.
class KRVComponentInfoSchool : public VLFairyComponent {
public:
    static KRVComponentInfoSchool* create();

    unsigned getValue() const { return value_; }
    void setValue(unsigned value);
    unsigned getMax() const { return max_; }
    void setMax(unsigned max);

protected:
    void onConstruct() override;

private:
    unsigned value_ = 0;
    unsigned max_ = 0;
    ui::Object* valueText_ = nullptr;
    ui::Object* maxText_ = nullptr;
};
