#include "java/JavaSide.h"

#include "engine/Jni.h"
#include "engine/Log.h"

#include <dlfcn.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>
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

constexpr auto Utf8 = "C.UTF-8";

/// Whether the environment's locale, or `name`, has the categories of `mask`, and whether its characters are UTF-8.
struct LocaleCheck {
    bool loads = false;
    bool utf8 = false;
};

LocaleCheck check(int mask, const char* name = "") {
    const locale_t locale = newlocale(mask, name, nullptr);
    if (!locale)
        return {};
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return {true, utf8};
}

/// Java encodes file names, program arguments and its environment as the locale says, and no option overrides that.
/// Under the POSIX locale of a system with none set, or a locale that is not installed, that is ASCII, and a name
/// beyond it would reach the file system as question marks. This side's names are UTF-8 under any locale, so while it
/// lives, the environment gives the JVM a locale whose characters are UTF-8 and that keeps what it can of the rest.
class Utf8ForJava {
public:
    Utf8ForJava() {
        const LocaleCheck whole = check(LC_ALL_MASK);
        if (whole.loads && whole.utf8)
            return;
        if (!check(LC_CTYPE_MASK, Utf8).utf8) {
            engine::logWarning(std::string("Names beyond ASCII may not reach the Java side: the locale is not UTF-8, "
                                           "and there is no ") +
                               Utf8 + " locale");
            return;
        }
        if (!check(LC_ALL_MASK & ~LC_CTYPE_MASK).loads) {
            // The JVM takes all of the locale or none of it.
            set("LC_ALL", Utf8);
            return;
        }
        // LC_ALL would override LC_CTYPE, so its value moves to the other categories.
        if (const char* all = std::getenv("LC_ALL"); all && *all) {
            const std::string value = all;
            for (const char* category : {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"})
                set(category, value.c_str());
            set("LC_ALL", nullptr);
        }
        set("LC_CTYPE", Utf8);
    }

    ~Utf8ForJava() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

    Utf8ForJava(const Utf8ForJava&) = delete;
    Utf8ForJava& operator=(const Utf8ForJava&) = delete;

private:
    /// Unsets the variable for null.
    void set(const char* name, const char* value) {
        const char* before = std::getenv(name);
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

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
    // The JVM reads the locale as it starts, and the rest of the program sees the environment as it was.
    const Utf8ForJava utf8;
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
