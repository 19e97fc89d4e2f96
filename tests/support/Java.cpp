/*
 * Starts the Java VM for a test and routes the calls that Java reports through the native
 * `observe` to the current `Java` object. That object records each call and looks up a prepared
 * answer; a null return means there is none. `observerMutex` guards which object receives the
 * calls, and `mutex_` guards its records and answers.
 */
#include "support/Java.h"

#include "engine/Jni.h"
#include "java/JavaSide.h"

namespace test {
namespace {

constexpr auto CallsClass = "com/velmostudios/velmolib/desktop/Calls";

// Java's threads may still call after the test has ended.
std::mutex observerMutex;
Java* observer = nullptr;

void setObserver(Java* java) {
    const std::scoped_lock lock(observerMutex);
    observer = java;
}

jstring onCall(JNIEnv* env, jclass, jstring call, jobjectArray javaArguments) {
    Java::Arguments arguments;
    for (jsize i = 0; i < env->GetArrayLength(javaArguments); ++i) {
        const auto argument = static_cast<jstring>(env->GetObjectArrayElement(javaArguments, i));
        arguments.push_back(engine::jni::toString(env, argument));
        // Local references would otherwise pile up until the native method returns.
        env->DeleteLocalRef(argument);
    }
    // Held through `observe`, so that the object cannot go away in the middle of a call. The order
    // is this mutex first, then `mutex_`.
    const std::scoped_lock lock(observerMutex);
    const auto answer = observer ? observer->observe(engine::jni::toString(env, call), arguments) : std::nullopt;
    return answer ? engine::jni::toJava(env, *answer) : nullptr;
}

} // namespace

Java::Java(const std::string& writableFolder) {
    // The answer and the observer are in place before `startObserving`, so the first observed call
    // finds both.
    answer("Desktop.start", "");
    setObserver(this);
    java::startVm({.shareFolder = KORVO_SHARE_DIR,
                   .writableFolder = writableFolder,
                   .storePage = "https://example.com/rate",
                   .checkJni = true});
    engine::jni::registerNatives(CallsClass,
                                 {{"observe", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;", onCall}});
    engine::jni::callStatic(CallsClass, "startObserving");
}

Java::~Java() {
    // Calls that come during the shutdown still find an observer; clearing it afterwards waits for
    // one still in progress.
    java::terminate();
    setObserver(nullptr);
}

void Java::answer(const std::string& call, const std::string& answer, const std::optional<std::string>& firstArgument) {
    const std::scoped_lock lock(mutex_);
    answers_[{call, firstArgument}] = answer;
}

std::vector<Java::Arguments> Java::calls(const std::string& call) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Arguments> found;
    for (const auto& [name, arguments] : calls_) {
        if (name == call)
            found.push_back(arguments);
    }
    return found;
}

std::vector<std::string> Java::history() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [name, arguments] : calls_) {
        std::string line = name + "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            line += (i > 0 ? ", " : "") + arguments[i];
        lines.push_back(line + ")");
    }
    return lines;
}

void Java::forgetCalls() {
    const std::scoped_lock lock(mutex_);
    calls_.clear();
}

std::optional<std::string> Java::observe(const std::string& call, const Arguments& arguments) {
    const std::scoped_lock lock(mutex_);
    calls_.emplace_back(call, arguments);
    // An answer for this first argument beats the general one. With "x" given for all calls and
    // "y" for first argument "a", a call with ("a", "b") gets "y" and one with ("c") gets "x".
    auto found = arguments.empty() ? answers_.end() : answers_.find({call, arguments.front()});
    if (found == answers_.end())
        found = answers_.find({call, std::nullopt});
    return found == answers_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace test
