#include "engine/Jni.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine::jni {
namespace {

std::atomic<JavaVM*> javaVm{nullptr};

/// Detaches a thread that we attached, when it ends.
struct Attachment {
    bool attached = false;

    ~Attachment() {
        if (attached)
            javaVm.load()->DetachCurrentThread();
    }
};

/// Frees every local reference made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(Capacity); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr int Capacity = 16;

    JNIEnv* env_;
};

/// True when Java has thrown; the exception is then printed and cleared.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    return true;
}

jclass findClass(JNIEnv* env, std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    const jclass found = env->FindClass(name.c_str());
    env->ExceptionClear();
    return found;
}

std::string signatureOf(const Value& result, std::initializer_list<Value> arguments) {
    static constexpr const char* Codes[] = {"V", "Z", "I", "J", "F", "D", "Ljava/lang/String;"};
    static_assert(std::size(Codes) == std::variant_size_v<Value>);
    std::string signature = "(";
    for (const Value& argument : arguments)
        signature += Codes[argument.index()];
    return signature + ")" + Codes[result.index()];
}

struct Method {
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

Method findMethod(JNIEnv* env, const std::string& className, const std::string& name, const std::string& signature,
                  bool isStatic) {
    // Never destroyed: threads may call Java while the process ends.
    static auto& cache = *new std::unordered_map<std::string, Method>;
    static std::mutex mutex;

    const std::string key = className + (isStatic ? '.' : '#') + name + signature;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = cache.find(key); found != cache.end())
            return found->second;
    }
    // Outside the lock: this initialises the class, which may call back into native code.
    const jclass owner = findClass(env, className);
    if (!owner)
        return {};
    const jmethodID id = isStatic ? env->GetStaticMethodID(owner, name.c_str(), signature.c_str())
                                  : env->GetMethodID(owner, name.c_str(), signature.c_str());
    if (threw(env))
        return {};
    const std::scoped_lock lock(mutex);
    return cache[key] = {static_cast<jclass>(env->NewGlobalRef(owner)), id};
}

struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
};

std::vector<jvalue> convert(JNIEnv* env, std::initializer_list<Value> arguments) {
    std::vector<jvalue> converted;
    for (const Value& argument : arguments)
        converted.push_back(std::visit(ToJava{env}, argument));
    return converted;
}

/// Makes the call that returns the type of the value it is given.
struct Invoke {
    JNIEnv* env;
    Method method;
    jobject object;
    const jvalue* arguments;

    template <typename OnClass, typename OnObject>
    auto call(OnClass onClass, OnObject onObject) const {
        return object ? (env->*onObject)(object, method.id, arguments)
                      : (env->*onClass)(method.owner, method.id, arguments);
    }

    Value operator()(std::monostate) const {
        call(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
        return {};
    }
    Value operator()(bool) const { return call(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) != 0; }
    Value operator()(int) const { return call(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA); }
    Value operator()(std::int64_t) const { return call(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA); }
    Value operator()(float) const { return call(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA); }
    Value operator()(double) const { return call(&JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA); }
    Value operator()(const std::string&) const {
        const auto text = static_cast<jstring>(call(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA));
        return env->ExceptionCheck() ? std::string() : toString(env, text);
    }
};

} // namespace

void setVm(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* getEnv() {
    JavaVM* vm = javaVm;
    void* env = nullptr;
    if (vm && vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED) {
        thread_local Attachment attachment;
        attachment.attached = vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK;
    }
    return static_cast<JNIEnv*>(env);
}

bool registerNatives(const std::string& className, std::initializer_list<Native> natives) {
    JNIEnv* env = getEnv();
    if (!env)
        return false;
    const LocalFrame frame(env);
    const jclass owner = findClass(env, className);
    return owner && std::all_of(natives.begin(), natives.end(), [&](const Native& native) {
               env->RegisterNatives(owner, &native.method, 1);
               return !threw(env);
           });
}

Value detail::call(const std::string& className, jobject object, const std::string& name, const Value& fallback,
                   std::initializer_list<Value> arguments) {
    JNIEnv* env = getEnv();
    if (!env)
        return fallback;
    const LocalFrame frame(env);
    const Method method = findMethod(env, className, name, signatureOf(fallback, arguments), !object);
    if (!method.id)
        return fallback;
    Value result = std::visit(Invoke{env, method, object, convert(env, arguments).data()}, fallback);
    return threw(env) ? fallback : result;
}

Object::Object(std::string className, std::initializer_list<Value> arguments) : className_(std::move(className)) {
    JNIEnv* env = getEnv();
    if (!env)
        return;
    const LocalFrame frame(env);
    const Method constructor = findMethod(env, className_, "<init>", signatureOf({}, arguments), false);
    if (!constructor.id)
        return;
    const jobject made = env->NewObjectA(constructor.owner, constructor.id, convert(env, arguments).data());
    if (!threw(env))
        object_ = env->NewGlobalRef(made);
}

Object::~Object() {
    if (object_)
        getEnv()->DeleteGlobalRef(object_);
}

} // namespace engine::jni
