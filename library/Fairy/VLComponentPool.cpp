/*
 * Moves components between free_ and inUse_, whose references keep them alive. Those returned one
 * by one stay with their parent, hidden if the pool was told so; claimAll and clear also detach
 * them.
 */
#include "Fairy/VLComponentPool.h"

#include "ui/Component.h"

#include <algorithm>

namespace {

constexpr int Batch = 3;

} // namespace

VLComponentPool::VLComponentPool(Factory factory, bool hideWhileFree)
    : factory_(std::move(factory)), hideWhileFree_(hideWhileFree) {}

void VLComponentPool::reserve(int count) {
    for (int made = 0; made < count; ++made)
        putAway(factory_());
}

ui::Component* VLComponentPool::get() {
    // Refilled before it runs dry: with 2 free, 3 more are made and 4 remain after lending.
    if (free_.size() < Batch)
        reserve(Batch);
    ui::Component* component = inUse_.emplace_back(std::move(free_.back()));
    free_.pop_back();
    component->setVisible(true);
    return component;
}

void VLComponentPool::returnComponent(ui::Component* component) {
    const auto lent = std::find(inUse_.begin(), inUse_.end(), component);
    if (lent == inUse_.end())
        return;
    // Put away before the erase, which could otherwise drop the last reference.
    putAway(component);
    inUse_.erase(lent);
}

void VLComponentPool::claimAll() {
    for (const auto& component : std::exchange(inUse_, {})) {
        component->removeFromParent();
        putAway(component);
    }
}

void VLComponentPool::clear() {
    claimAll();
    for (const auto& component : std::exchange(free_, {}))
        component->removeFromParent();
}

void VLComponentPool::putAway(ui::Component* component) {
    if (hideWhileFree_)
        component->setVisible(false);
    free_.emplace_back(component);
}
