/*
 * Runs transfers on one thread around a curl multi handle. Other threads touch just the `added_`
 * list, under the mutex, and the cancel flag, then wake the loop; `waiting_` and `running_` belong
 * to the loop's thread. Each pass lets curl work, ends what is done or abandoned, and then begins
 * waiting transfers, so a turn given back is free again in the same pass.
 */
#include "network/TransferLoop.h"

#include <climits>

namespace engine::network {
namespace {

constexpr int StallCheckMilliseconds = 100;

} // namespace

TransferLoop* TransferLoop::shared() {
    static TransferLoop loop;
    return &loop;
}

TransferLoop::TransferLoop() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since `run` uses `multi_` at once.
    thread_ = std::thread([this] { run(); });
}

TransferLoop::~TransferLoop() {
    stopping_ = true;
    curl_multi_wakeup(multi_);
    // After the join `running_` can be touched from here. The handles must leave `multi_` before
    // it is cleaned up and before their transfers free them.
    thread_.join();
    for (const auto& transfer : running_)
        curl_multi_remove_handle(multi_, transfer->getHandle());
    curl_multi_cleanup(multi_);
}

void TransferLoop::add(std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    added_.push_back(std::move(transfer));
    // An idle loop sleeps almost without limit. A wake-up sent before it falls asleep is kept for
    // the next poll.
    curl_multi_wakeup(multi_);
}

void TransferLoop::cancel(Transfer& transfer) {
    transfer.requestCancel();
    curl_multi_wakeup(multi_);
}

void TransferLoop::run() {
    while (!stopping_) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        endCompleted();
        endAbandoned();
        beginWaiting();
        curl_multi_poll(multi_, nullptr, 0, running_.empty() ? INT_MAX : StallCheckMilliseconds, nullptr);
    }
}

void TransferLoop::beginWaiting() {
    {
        // Held for the splice alone: ending a transfer runs callbacks, and these may call `add`.
        const std::lock_guard lock(mutex_);
        waiting_.splice(waiting_.end(), added_);
    }
    // A transfer refused its turn keeps its place, and those behind it are still asked.
    waiting_.remove_if([this](const auto& transfer) {
        if (transfer->isCancelled())
            transfer->end(CURLE_ABORTED_BY_CALLBACK);
        else if (!transfer->claimTurn())
            return false;
        else if (curl_multi_add_handle(multi_, transfer->begin()) == CURLM_OK)
            running_.push_back(transfer);
        else
            transfer->end(CURLE_FAILED_INIT);
        return true;
    });
}

void TransferLoop::endCompleted() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        // Copied because removing the handle invalidates the message.
        const CURLMsg done = *message;
        running_.remove_if([&](const auto& transfer) {
            if (transfer->getHandle() != done.easy_handle)
                return false;
            end(*transfer, done.data.result);
            return true;
        });
    }
}

void TransferLoop::endAbandoned() {
    running_.remove_if([this](const auto& transfer) {
        if (!transfer->isCancelled() && !transfer->hasStalled())
            return false;
        end(*transfer, CURLE_OPERATION_TIMEDOUT);
        return true;
    });
}

void TransferLoop::end(Transfer& running, CURLcode code) {
    // Has to come first, as `Transfer::end` frees the handle.
    curl_multi_remove_handle(multi_, running.getHandle());
    running.end(running.isCancelled() ? CURLE_ABORTED_BY_CALLBACK : code);
}

} // namespace engine::network
