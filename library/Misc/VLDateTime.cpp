/*
 * Holds a moment together with its local calendar fields, which `setTimePoint` always refreshes as
 * a pair. The shared instance stands still until someone updates it.
 */
#include "Misc/VLDateTime.h"

#include <iterator>

std::shared_ptr<VLDateTime> VLDateTime::shared() {
    static const auto instance = std::make_shared<VLDateTime>();
    return instance;
}

VLDateTime::VLDateTime() {
    update();
}

void VLDateTime::update() {
    setTimePoint(Now);
}

VLDateTime& VLDateTime::setTimePoint(long seconds) {
    // -1 means now, so the second before the epoch can't be chosen.
    timePoint_ = seconds == Now ? std::time(nullptr) : seconds;
    fields_ = getLocalTime(timePoint_);
    return *this;
}

std::tm VLDateTime::getLocalTime(long seconds) const {
    const std::time_t time = seconds == Now ? std::time(nullptr) : seconds;
    std::tm fields{};
    // Fills the caller's struct, unlike `localtime`, whose result is shared between calls.
    localtime_r(&time, &fields);
    return fields;
}

int VLDateTime::get(Flag flag) const {
    // Must keep the order of `Flag`: `HOUR` is 5 and picks `tm_hour`.
    static constexpr int std::tm::*Fields[] = {&std::tm::tm_mday, &std::tm::tm_mon,  &std::tm::tm_year,
                                               &std::tm::tm_wday, &std::tm::tm_yday, &std::tm::tm_hour,
                                               &std::tm::tm_min,  &std::tm::tm_sec};
    return flag >= 0 && flag < std::ssize(Fields) ? fields_.*Fields[flag] : -1;
}
