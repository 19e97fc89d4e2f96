/*
 * Hands each delayed call to VLCocosThread under a lifetime guard, and cancels the kept ids when
 * destroyed.
 */
#include "Misc/VLSafeScheduler.h"

#include "Misc/VLCocosThread.h"

VLSafeScheduler::~VLSafeScheduler() {
    for (const long id : ids_)
        VLCocosThread::cancelInvoke(id);
}

void VLSafeScheduler::schedule(const std::string& name, float delay, std::function<void()> function) {
    ids_.push_back(VLCocosThread::invoke(name, delay, lifetime_.guard(std::move(function))));
}
