/*
 * Lends out step markers from a stack of idle ones, filled through the skin manager. The marker
 * returned last is lent first.
 */
#include "Components/VLTutorialStepComponentPool.h"

#include "Managers/VLPadsAppManager.h"
#include "Managers/VLSkinManager.h"

namespace {
constexpr int Batch = 3;
}

engine::RefPtr<VLTutorialStepComponent> VLTutorialStepComponentPool::getComponent() {
    // Tops up before the stack is empty: with 2 idle markers it makes 3 more, lends one and keeps
    // 4.
    if (idle_.size() < Batch)
        createComponents(Batch);
    if (idle_.empty())
        return nullptr;
    auto marker = std::move(idle_.back());
    idle_.pop_back();
    return marker;
}

// Neither detaches nor resets the marker, so the caller takes it off its pad first and returns it
// only once.
void VLTutorialStepComponentPool::returnComponent(VLTutorialStepComponent* marker) {
    idle_.emplace_back(marker);
}

void VLTutorialStepComponentPool::cleanPool() {
    idle_.clear();
}

void VLTutorialStepComponentPool::createComponents(int count) {
    VLSkinManager* skins = VLPadsAppManager::shared()->getSkinManager();
    for (int i = 0; i < count; ++i) {
        if (auto* marker = dynamic_cast<VLTutorialStepComponent*>(skins->createTutorialPoolPad()))
            returnComponent(marker);
    }
}
