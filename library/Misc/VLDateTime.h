#pragma once

#include <ctime>
#include <memory>

/// A time point, in seconds since the epoch, with its local calendar fields.
class VLDateTime {
public:
    /// The fields count as those of `std::tm` do: months from 0, years from 1900.
    enum Flag : int { DAY, MONTH, YEAR, WEEKDAY, YEARDAY, HOUR, MINUTE, SECOND };
    static constexpr long Now = -1;

    /// Set to the moment of the first call.
    static std::shared_ptr<VLDateTime> shared();

    VLDateTime();

    void update();
    VLDateTime& setTimePoint(long seconds = Now);
    long getCurrentTimePoint() const { return timePoint_; }
    std::tm getLocalTime(long seconds = Now) const;
    /// -1 for an unknown flag.
    int get(Flag flag) const;

private:
    long timePoint_ = 0;
    std::tm fields_{};
};
