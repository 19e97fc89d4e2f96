/*
 * Runs the real service for a test and puts a filter in front of its API that records each request
 * and may apply a fault. Faults are functions stored with a path prefix; they replace the reply,
 * delay it or swap the sender that writes its body. The filter and the test share `State` under
 * one mutex, and held replies wait on its condition variable for the count of nudges or recoveries
 * to change. The constructor fills in the login settings before the service starts and points the
 * app at its URL last.
 */
#include "support/Service.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "engine/Network.h"
#include "service/Service.h"
#include "support/TempFolder.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>

namespace fs = std::filesystem;
using service::Handler;
using service::Reply;

namespace test {
namespace {

template <typename T, typename Free>
auto owned(T* object, Free free) {
    if (!object)
        throw std::runtime_error("the test certificate could not be made");
    return std::unique_ptr<T, Free>(object, free);
}

/// One PEM file with a self-signed certificate for the loopback address and its key.
void writeCertificate(const fs::path& file) {
    constexpr long Day = 86400;
    const auto key = owned(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    const auto address =
        owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_version(certificate.get(), X509_VERSION_3);
    // Valid from a day ago until a day ahead, so a small clock difference does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Day);
    X509_set_pubkey(certificate.get(), key.get());
    // Added before signing, since the signature covers the extensions.
    X509_add_ext(certificate.get(), address.get(), -1);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto out = owned(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), certificate.get());
    PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

} // namespace

struct Service::State {
    Reply filter(const Request& request, const Handler& api) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = std::find_if(faults.rbegin(), faults.rend(),
                                        [&](const auto& fault) { return request.path.starts_with(fault.first); });
        // Copied, since `recover` may clear the list once the mutex is released.
        const auto fault = found != faults.rend() ? found->second : nullptr;
        // A fault may block until `recover`, which needs this mutex itself.
        lock.unlock();
        return fault ? fault(request, api) : api(request);
    }

    void addFault(const std::string& prefix, service::Service::Filter fault) {
        const std::lock_guard lock(mutex);
        faults.emplace_back(prefix, std::move(fault));
    }

    /// A function that blocks until the next `recover` after this moment.
    std::function<void()> untilRecovery() {
        // The count is taken now and not when a request arrives, so a held request that starts to
        // wait only after the `recover` passes straight through.
        const std::lock_guard lock(mutex);
        return [this, before = recoveries] {
            std::unique_lock waiting(mutex);
            recovered.wait(waiting, [&] { return recoveries != before; });
        };
    }

    /// Waits until there have been `count` nudges in all, and is false when a `recover` comes first.
    bool awaitNudges(int count) {
        std::unique_lock waiting(mutex);
        const int recoveriesBefore = recoveries;
        recovered.wait(waiting, [&] { return nudges >= count || recoveries != recoveriesBefore; });
        // Tells which of the two ended the wait; a `recover` wins when both have happened.
        return recoveries == recoveriesBefore;
    }

    int countNudges() {
        const std::lock_guard lock(mutex);
        return nudges;
    }

    /// Sends half of each answer, and the rest when `goOn` says so.
    void interrupt(const std::string& prefix, std::function<bool()> goOn) {
        addFault(prefix, [goOn](const Request& request, const Handler& api) {
            Reply reply = api(request);
            reply.sender = [goOn](std::string_view body, const Reply::Write& write) {
                const auto half = body.size() / 2;
                // A body of 5 bytes goes out as 2 and then 3. A false result from the first
                // `write` or from `goOn` leaves the rest unsent.
                return write(body.substr(0, half)) && goOn() && write(body.substr(half));
            };
            return reply;
        });
    }

    TempFolder folder;
    std::mutex mutex;
    std::condition_variable recovered;
    int recoveries = 0;
    int nudges = 0;
    std::vector<std::pair<std::string, service::Service::Filter>> faults;
    std::vector<Request> requests;
    // Declared last so that it is destroyed first, while the mutex and the lists its filter uses
    // still exist.
    std::optional<service::Service> service;
};

Service::Service() : Service(Options()) {}

Service::Service(Options options) : state_(std::make_unique<State>()) {
    // These must be set before `takeCredentialsFromSettings` is called below.
    VLSettings::set(VLServiceSettings::LoginUser, "tester");
    VLSettings::set(VLServiceSettings::LoginPassword, "test-password");
    VLSettings::set(VLServiceSettings::TestLabToken, "test-lab-token");

    service::Api::Options api;
    api.contentFolder = options.content.empty() ? fs::path(state_->folder.path("content")) : options.content;
    api.stateFolder = stateFolder();
    api.catalogueBaseUrl = VLServiceSettings::BundledUrl;
    api.consentRequired = options.consentRequired;
    api.takeCredentialsFromSettings();

    service::Server::Options server;
    if (options.tls) {
        server.certificateFile = server.keyFile = state_->folder.path("certificate.pem");
        writeCertificate(server.certificateFile);
        engine::network::setTrustedCertificates(options.trusted ? server.certificateFile : "");
    }

    // The filter holds a plain pointer to the state, which stays at one address on the heap for as
    // long as the service exists.
    state_->service.emplace(api, server, std::bind_front(&State::filter, state_.get()));
    VLServiceSettings::pointAt(url());
}

// Wakes the replies that still wait, so that they do not stay blocked when the service is
// destroyed.
Service::~Service() {
    recover();
}

std::string Service::url(const std::string& path) const {
    return state_->service->getUrl() + path;
}

void Service::write(const std::string& relativePath, const std::string& bytes) {
    state_->folder.write("content/" + relativePath, bytes);
}

fs::path Service::stateFolder() const {
    return state_->folder.path("state");
}

void Service::answer(const std::string& prefix, int status, const std::string& body) {
    // The API does not see the request, though `filter` has already recorded it.
    state_->addFault(prefix, [=](const Request&, const Handler&) { return Reply{.status = status, .body = body}; });
}

void Service::redirect(const std::string& prefix, const std::string& location) {
    state_->addFault(
        prefix, [=](const Request&, const Handler&) { return Reply{.status = service::Found, .location = location}; });
}

void Service::stall(const std::string& prefix) {
    // The wait is made once, here, so one `recover` releases every reply that this fault holds.
    state_->addFault(prefix, [wait = state_->untilRecovery()](const Request& request, const Handler& api) {
        wait();
        return api(request);
    });
}

void Service::stallHalfway(const std::string& prefix) {
    state_->interrupt(prefix, [wait = state_->untilRecovery()] {
        wait();
        return true;
    });
}

void Service::cutShort(const std::string& prefix) {
    state_->interrupt(prefix, [] { return false; });
}

void Service::flood(const std::string& prefix, std::size_t bytes) {
    state_->addFault(prefix, [bytes](const Request&, const Handler&) {
        return Reply{.body = std::string(bytes, ' '),
                     .sender =
                         [](std::string_view body, const Reply::Write& write) {
                             constexpr std::size_t Chunk = 1 << 16;
                             // `substr` shortens the last chunk: 150000 bytes go out as 65536,
                             // 65536 and 18928.
                             for (std::size_t sent = 0; sent < body.size(); sent += Chunk) {
                                 if (!write(body.substr(sent, Chunk)))
                                     return false;
                             }
                             return true;
                         },
                     .chunked = true};
    });
}

void Service::trickle(const std::string& prefix, std::size_t bytes) {
    state_->addFault(prefix, [state = state_.get(), bytes](const Request& request, const Handler& api) {
        Reply reply = api(request);
        // The count is read as the reply is made, so earlier nudges do not release any of its
        // pieces.
        reply.sender = [state, bytes, first = state->countNudges()](std::string_view body, const Reply::Write& write) {
            int pieces = 0;
            // With `bytes` 4, a body of 10 goes out as 4, 4 and 2; if `first` is 3, the second
            // piece waits for nudge 4 and the third for nudge 5. `bytes` must be above zero, or
            // the loop would not advance.
            for (std::size_t sent = 0; sent < body.size(); sent += bytes) {
                if (!write(body.substr(sent, bytes)))
                    return false;
                // A `recover` during the wait sends what is left in one go. The `min` matters
                // after the last piece, where `sent + bytes` can pass the end and `substr` would
                // throw.
                if (!state->awaitNudges(first + ++pieces))
                    return write(body.substr(std::min(sent + bytes, body.size())));
            }
            return true;
        };
        return reply;
    });
}

void Service::nudge() {
    const std::lock_guard lock(state_->mutex);
    ++state_->nudges;
    state_->recovered.notify_all();
}

void Service::recover() {
    const std::lock_guard lock(state_->mutex);
    // Clearing the list affects only requests that have yet to be filtered; a reply already held
    // is released by the new count.
    state_->faults.clear();
    ++state_->recoveries;
    state_->recovered.notify_all();
}

std::vector<Service::Request> Service::requests(const std::string& prefix) const {
    const std::lock_guard lock(state_->mutex);
    // Copied under the lock, so the caller can read while new requests arrive. The prefix is
    // compared with the target, whereas faults look at the path.
    auto found = state_->requests;
    std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(prefix); });
    return found;
}

} // namespace test
