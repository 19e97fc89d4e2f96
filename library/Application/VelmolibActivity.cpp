/*
 * Ties a native object to each Java activity through a `long` field of the activity that holds the
 * object's address. Java calls the two registered functions: the first starts JUCE and creates the
 * object, the second deletes it. The field is the only place the address is kept, so
 * `registerNatives` must have run before Java calls either.
 */
#include "Application/VelmolibActivity.h"

#include "engine/Jni.h"

#include <juce_events/juce_events.h>

namespace {

jfieldID counterpartField(JNIEnv* env, jobject activity) {
    // The name and the type `J`, a Java `long`, must match the field declared in the Java class.
    return env->GetFieldID(env->GetObjectClass(activity), "cppCounterpartInstance", "J");
}

} // namespace

bool VelmolibActivity::registerNatives() {
    return engine::jni::registerNatives(JavaClass, {{"constructNativeClass", "()V", constructNativeClass},
                                                    {"destroyNativeClass", "()V", destroyNativeClass}});
}

// A weak reference, so that this object does not keep the activity from being collected.
VelmolibActivity::VelmolibActivity(JNIEnv* env, jobject activity) : activity_(env->NewWeakGlobalRef(activity)) {
    env->SetLongField(activity, counterpartField(env, activity), reinterpret_cast<jlong>(this));
}

VelmolibActivity::~VelmolibActivity() {
    JNIEnv* env = engine::jni::getEnv();
    // Gives null once the activity has been collected, and then there is no field left to clear.
    // Otherwise the field is set to 0, so a second destroy call deletes a null pointer, which does
    // nothing.
    if (const jobject activity = env->NewLocalRef(activity_))
        env->SetLongField(activity, counterpartField(env, activity), 0);
    env->DeleteWeakGlobalRef(activity_);
}

void VelmolibActivity::constructNativeClass(JNIEnv* env, jobject activity) {
    // This also creates JUCE's message manager, and so makes the calling thread its message thread.
    juce::initialiseJuce_GUI();
    // The constructor stores the address in the activity, so the result is not needed here.
    new VelmolibActivity(env, activity);
}

void VelmolibActivity::destroyNativeClass(JNIEnv* env, jobject activity) {
    delete reinterpret_cast<VelmolibActivity*>(env->GetLongField(activity, counterpartField(env, activity)));
}
