#pragma once

#include <memory>

namespace velmolib {

class Vibrator {
public:
    static std::unique_ptr<Vibrator> createForPlatform();

    virtual ~Vibrator() = default;

    /// Returns at once; does nothing while disabled. `duration` is in milliseconds.
    void vibrate(int duration);
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    virtual void doVibration(int duration) = 0;

private:
    bool enabled_ = true;
};

} // namespace velmolib
