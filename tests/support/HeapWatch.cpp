/*
 * Counts a thread's heap calls by taking the place of the C allocator's functions or, in a
 * sanitizer build, through the sanitizer's hooks. Both ways feed two thread-local values, and a
 * watch compares the call count with the one it saved when it was made.
 */
#include "support/HeapWatch.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SANITIZER_OWNS_THE_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_OWNS_THE_HEAP
#endif
#endif

namespace {

// The default model would allocate on a thread's first use.
[[gnu::tls_model("initial-exec")]] thread_local unsigned heapCalls = 0;
[[gnu::tls_model("initial-exec")]] thread_local std::size_t largest = 0;

void count(std::size_t bytes) {
    ++heapCalls;
    if (bytes > largest)
        largest = bytes;
}

} // namespace

#ifdef SANITIZER_OWNS_THE_HEAP

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t bytes) {
    count(bytes);
}

extern "C" void __sanitizer_free_hook(const volatile void*) {
    ++heapCalls;
}

#else

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size) noexcept {
    count(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t items, std::size_t size) noexcept {
    count(items * size);
    return __libc_calloc(items, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    count(size);
    return __libc_realloc(block, size);
}

void free(void* block) noexcept {
    // Freeing null does nothing, so it does not count.
    heapCalls += block != nullptr;
    __libc_free(block);
}
}

#endif

namespace test {

// The maximum belongs to the thread and not to the watch, so a second watch restarts it for the
// first one as well.
HeapWatch::HeapWatch() : callsBefore_(heapCalls) {
    largest = 0;
}

int HeapWatch::calls() const {
    // Unsigned subtraction stays right when the counter wraps between the two readings.
    return static_cast<int>(heapCalls - callsBefore_);
}

std::size_t HeapWatch::largestBlock() const {
    return largest;
}

} // namespace test
