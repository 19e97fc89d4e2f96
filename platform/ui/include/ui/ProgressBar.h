#pragma once

#include "ui/Component.h"

namespace ui {

/// Shows a value between a minimum and a maximum, 0 and 100 by default. Its children's layout rules read the fraction
/// as `value`; a ring named "bar" is filled by it.
class ProgressBar : public Component {
public:
    double getValue() const { return value_; }
    /// Kept as given, and shown clamped. Sends nothing.
    void setValue(double value);
    double getMin() const { return min_; }
    void setMin(double min);
    double getMax() const { return max_; }
    void setMax(double max);

protected:
    float getFraction() const override;
    engine::Size arrangeMembers() override;

private:
    void update(double& member, double value);

    double value_ = 0;
    double min_ = 0;
    double max_ = 100;
};

} // namespace ui
