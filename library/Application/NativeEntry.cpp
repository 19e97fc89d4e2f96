#include "Application/VelmolibActivity.h"
#include "Misc/VLDebug.h"
#include "engine/Jni.h"

#include <juce_events/juce_events.h>

#include <utility>

namespace juce {

/// JUCE has a load hook of its own only on Android; this one does the same work on plain JNI.
void JNI_OnLoadCustom(JavaVM* vm, void* reserved);

namespace {

/// Beyond a message thread, JUCE needs nothing of the context.
void initialiseFromJava(JNIEnv*, jobject /*application*/, jobject /*context*/) {
    MessageManager::getInstance();
}

} // namespace

void JNI_OnLoadCustom(JavaVM* vm, void* /*reserved*/) {
    static JavaVM* knownVm = nullptr;
    VLDebug::ensure(!std::exchange(knownVm, vm), "JUCE was given the Java VM twice.");
    VLDebug::ensure(
        engine::jni::registerNatives("com/velmostudios/velmolib/app/VLApplication",
                                     {{"initialiseJUCE", "(Landroid/content/Context;)V", initialiseFromJava}}),
        "The application's natives could not be registered.");
    VLDebug::ensure(VelmolibActivity::registerNatives(), "The activity's natives could not be registered.");
}

} // namespace juce

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* reserved) {
    engine::jni::setVm(vm);
    engine::jni::startHook(engine::jni::getEnv());
    juce::JNI_OnLoadCustom(vm, reserved);
    return JNI_VERSION_1_4;
}
