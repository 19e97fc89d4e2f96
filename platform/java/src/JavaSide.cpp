#include "java/JavaSide.h"

#include "engine/Jni.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace java {
namespace {

constexpr auto ApplicationClass = "com/velmostudios/velmolib/app/VLApplication";

WindowActions window;

void minimise(JNIEnv*, jclass) {
    if (window.minimise)
        window.minimise();
}

void close(JNIEnv*, jclass) {
    if (window.close)
        window.close();
}

void copyText(JNIEnv* env, jclass, jstring text) {
    if (window.copyText)
        window.copyText(engine::jni::toString(env, text));
}

JavaVM* createVm(const Options& options) {
    std::vector<std::string> texts = {
        "-Djava.class.path=" + options.shareFolder + "/korvo.jar", std::string("-Dkorvo.version=") + KORVO_VERSION,
        "-Dkorvo.storePage=" + options.storePage, "-Dfile.encoding=UTF-8",
        // The Java side is small and mostly idle, and the host handles the signals that end the app.
        "-Xms4m", "-Xmx64m", "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData", "-Xrs",
        // Without the signals, the attach listener starts at once, and leaves its socket in /tmp for good.
        "-XX:+DisableAttachMechanism"};
    if (options.checkJni)
        texts.emplace_back("-Xcheck:jni");

    std::vector<JavaVMOption> vmOptions;
    for (auto& text : texts)
        vmOptions.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm, &env, &arguments) != JNI_OK)
        throw std::runtime_error("the Java virtual machine could not be started");
    return vm;
}

/// Where the dynamic linker found the native core, so that Java loads that very copy.
std::string corePath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&engine::jni::setVm), &info))
        throw std::runtime_error("the native library could not be found");
    return std::filesystem::absolute(info.dli_fname);
}

} // namespace

void startVm(const Options& options) {
    window = options.window;
    engine::jni::setVm(createVm(options));
    if (!engine::jni::registerNatives(
            "com/velmostudios/velmolib/desktop/Window",
            {{"minimise", "()V", minimise}, {"close", "()V", close}, {"copyText", "(Ljava/lang/String;)V", copyText}}))
        throw std::runtime_error("the Java classes are missing from " + options.shareFolder);
    engine::jni::callStatic("com/velmostudios/velmolib/desktop/Desktop", "setFolders", options.writableFolder,
                            options.shareFolder + "/assets");
}

void launch() {
    if (!engine::jni::callStatic<bool>(ApplicationClass, "launch", corePath()))
        throw std::runtime_error("the Java side could not load the native library");
}

void terminate() {
    engine::jni::callStatic(ApplicationClass, "terminate");
}

} // namespace java
