/*
 * Passes each vibration request to the Java activity's static "vibrate" method from a task of the
 * shared pool, so the calling thread does not wait for the JNI call.
 */
#include "Services/Vibrator.h"
#include "engine/Jni.h"
#include "engine/TaskPool.h"

namespace velmolib {
namespace {

class Vibrator_Android final : public Vibrator {
    void doVibration(int duration) override {
        engine::TaskPool::shared()->enqueue([duration] {
            engine::jni::callStatic("com/velmostudios/velmolib/activity/VelmolibActivity", "vibrate", duration);
        });
    }
};

} // namespace

std::unique_ptr<Vibrator> Vibrator::createForPlatform() {
    return std::make_unique<Vibrator_Android>();
}

} // namespace velmolib
