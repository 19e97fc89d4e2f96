/*
 * Drops a request while disabled and otherwise hands it to the platform.
 */
#include "Services/Vibrator.h"

void velmolib::Vibrator::vibrate(int duration) {
    if (enabled_)
        doVibration(duration);
}
