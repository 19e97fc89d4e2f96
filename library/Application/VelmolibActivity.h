#pragma once

#include <jni.h>

/// The native counterpart of the Java activity, which keeps its address and has it made and destroyed.
class VelmolibActivity {
public:
    static constexpr const char* JavaClass = "com/velmostudios/velmolib/activity/VelmolibActivity";

    static bool registerNatives();

private:
    VelmolibActivity(JNIEnv* env, jobject activity);
    ~VelmolibActivity();

    static void constructNativeClass(JNIEnv* env, jobject activity);
    static void destroyNativeClass(JNIEnv* env, jobject activity);

    jweak activity_;
};
