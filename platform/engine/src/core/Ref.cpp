#include "engine/Ref.h"

#include <vector>

namespace engine {
namespace {

struct AutoreleasePool {
    ~AutoreleasePool() { drain(); }

    void drain() {
        // A destructor may autorelease further objects.
        while (!objects.empty()) {
            for (const Ref* object : std::exchange(objects, {}))
                object->release();
        }
    }

    std::vector<const Ref*> objects;
};

thread_local AutoreleasePool pool;

} // namespace

void Ref::release() const {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // A destructor may call something that holds the object for a moment, which must not delete it a second time.
    count_.store(1, std::memory_order_relaxed);
    delete this;
}

void Ref::autorelease() const {
    pool.objects.push_back(this);
}

void drainAutoreleasePool() {
    pool.drain();
}

} // namespace engine
