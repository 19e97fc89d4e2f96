#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

/// Calls into Java, from any thread. A method's signature follows from the C++ types of the call: void, bool, int,
/// std::int64_t (long), float, double and std::string. Class names are written with "/" or with ".".
/// With no VM, a missing class or method, or an exception in Java, the result is the type's default: false, 0 or "".
namespace engine::jni {

void setVm(JavaVM* vm);
/// The calling thread's environment; null with no VM. A thread is attached on first use and detached when it ends.
JNIEnv* getEnv();

/// UTF-8 from a Java string; empty for null.
std::string toString(JNIEnv* env, jstring text);
/// A new local reference. Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv* env, const std::string& text);

/// An argument or a result; the first alternative is void.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

namespace detail {

/// Calls a static method when `object` is null. `fallback` gives the result's type.
Value call(const std::string& className, jobject object, const std::string& method, const Value& fallback,
           std::initializer_list<Value> arguments);

template <typename Result>
Result callAs(const std::string& className, jobject object, const std::string& method,
              std::initializer_list<Value> arguments) {
    if constexpr (std::is_void_v<Result>)
        call(className, object, method, {}, arguments);
    else
        return std::get<Result>(call(className, object, method, Result{}, arguments));
}

} // namespace detail

template <typename Result = void, typename... Args>
Result callStatic(const std::string& className, const std::string& method, const Args&... arguments) {
    return detail::callAs<Result>(className, nullptr, method, {Value(arguments)...});
}

/// A new Java object, held for as long as this lives. When it could not be made, calls on it do nothing.
class Object {
public:
    explicit Object(std::string className, std::initializer_list<Value> arguments = {});
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    template <typename Result = void, typename... Args>
    Result call(const std::string& method, const Args&... arguments) const {
        return object_ ? detail::callAs<Result>(className_, object_, method, {Value(arguments)...}) : Result();
    }

private:
    std::string className_;
    jobject object_ = nullptr;
};

/// A native method of a Java class, and the function that implements it.
struct Native {
    template <typename Function>
    Native(const char* name, const char* signature, Function* function)
        : method{const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)} {}

    JNINativeMethod method;
};

/// False, with Java's exception cleared, when the class or one of the methods does not exist.
bool registerNatives(const std::string& className, std::initializer_list<Native> natives);

/// Defined by the product, and called once the library is loaded: creates the application object.
void startHook(JNIEnv* env);

} // namespace engine::jni
