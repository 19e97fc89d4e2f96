/*
 * Hands the rating request to a static Java method.
 */
#include "Services/VLRateApp.h"
#include "engine/Jni.h"

void VLRateApp::rate() {
    engine::jni::callStatic("com/velmostudios/velmolib/rate/RateApp", "rate");
}
