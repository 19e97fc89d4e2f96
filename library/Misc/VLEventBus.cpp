/*
 * Provides the one bus of the process, made at first use, and ties an owner's subscriptions to its
 * lifetime: the destructor runs `clear`, which ends bus and single-event subscriptions alike.
 */
#include "Misc/VLEventBus.h"

std::shared_ptr<bus::EventBus> VLEventBus::shared() {
    static const auto instance = std::make_shared<bus::EventBus>();
    return instance;
}

VLEventTokens::VLEventTokens() : busTokens_(VLEventBus::shared()) {}

VLEventTokens::~VLEventTokens() {
    clear();
}

void VLEventTokens::clear() {
    busTokens_.clear();
    for (const auto& handle : std::exchange(handles_, {}))
        handle.remove();
}

void VLEventTokens::keep(VLEventHandle handle) {
    // Drops handles whose registration has ended or whose event is gone, so that a long-lived
    // holder doesn't pile them up.
    std::erase_if(handles_, [](const VLEventHandle& old) { return !old.isRegistered(); });
    handles_.push_back(std::move(handle));
}
