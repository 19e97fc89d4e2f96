#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

/// Base of every reference-counted object. Make one with `create` or `makeRef` and keep it in a `RefPtr`.
/// The count itself may be changed from any thread.
class Ref {
public:
    virtual ~Ref() = default;

    void retain() const { count_.fetch_add(1, std::memory_order_relaxed); }
    /// Deletes the object when this was the last reference.
    void release() const;
    /// Hands one reference to the calling thread's pool, which drops it when it is next drained: after each frame and
    /// each input event on the engine thread, after each task on a task-pool worker, and when any other thread ends.
    void autorelease() const;
    int getReferenceCount() const { return count_.load(std::memory_order_relaxed); }

protected:
    Ref() = default;
    /// A copy is a new object with a count of its own.
    Ref(const Ref&) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    mutable std::atomic<int> count_{1};
};

/// Drops every reference that was autoreleased on the calling thread.
void drainAutoreleasePool();

/// Holds one reference. Converts to and from a plain pointer; `T` may be incomplete where the pointer is only declared,
/// copied or destroyed.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { retainObject(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_)
            counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retainObject() const {
        if (counted_)
            counted_->retain();
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;
};

/// Constructs a `T` and calls its public `bool init()` where it has one. Null when that fails.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    object->release();
    if constexpr (requires(T & made) { made.init(); }) {
        if (!object->init())
            return nullptr;
    }
    return object;
}

/// Keeps `object` alive until the calling thread's pool is drained, and returns it. Null is allowed.
template <typename T>
T* autoreleased(const RefPtr<T>& object) {
    if (object) {
        object->retain();
        object->autorelease();
    }
    return object.get();
}

/// As `makeRef`, but the result is autoreleased: it dies with the frame unless somebody holds it.
template <typename T, typename... Args>
T* create(Args&&... args) {
    return autoreleased(makeRef<T>(std::forward<Args>(args)...));
}

} // namespace engine
