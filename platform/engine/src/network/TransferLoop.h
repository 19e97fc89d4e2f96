#pragma once

#include "network/Transfer.h"

#include <list>
#include <mutex>
#include <thread>

namespace engine::network {

/// The network thread, which performs all transfers side by side and sleeps while there are none.
/// At the end of the process it drops what is unfinished without ending it.
class TransferLoop {
public:
    static TransferLoop* shared();

    /// Any thread. Transfers are offered their turn in this order.
    void add(std::shared_ptr<Transfer> transfer);
    /// Any thread. The transfer ends with CURLE_ABORTED_BY_CALLBACK, unless it has ended already.
    void cancel(Transfer& transfer);

private:
    using Transfers = std::list<std::shared_ptr<Transfer>>;

    TransferLoop();
    ~TransferLoop();

    void run();
    void beginWaiting();
    void endCompleted();
    void endAbandoned();
    void end(Transfer& running, CURLcode code);

    CURLM* multi_;
    std::mutex mutex_;
    Transfers added_;
    Transfers waiting_;
    Transfers running_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace engine::network
