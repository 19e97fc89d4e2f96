/*
 * Chooses between two ready-made values by the tablet check, asked anew at each call.
 */
#pragma once

#include "Application/Velmolib.h"

struct VLDevice {
    template <typename T>
    static T selectPhoneOrTablet(T phoneValue, T tabletValue) {
        return Velmolib::shared()->isTabletResolution() ? tabletValue : phoneValue;
    }
};
