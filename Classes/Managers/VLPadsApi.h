#pragma once

#include "API/VLAPI.h"
#include "Misc/VLLifetime.h"
#include "Models/VLUserKit.h"

#include <functional>
#include <string>
#include <vector>

struct VLUserKitsResponse {
    /// In the order of the reply.
    VLUserKitList kits;
};

/// The client of the kits web API, the feedback service and the consent geo-check. Engine thread only, callbacks
/// included. A request keeps its kit alive, and answers nobody once the client is gone.
/// `request->setResponseCallback({})` drops the reply to a returned request.
class VLPadsApi : public VLAPI {
public:
    /// The kit is null on any failure, and otherwise lives for the call.
    using UserKitCallback = std::function<void(VLUserKit*)>;
    /// Not called when the request fails.
    using UserKitsCallback = std::function<void(const VLUserKitsResponse&)>;
    using UploadCallback = std::function<void(VLUserKit*, bool ok)>;

    using VLAPI::VLAPI;

    /// Fetches one kit's details and merges them into the catalogue. `callback` gets the kit as it was parsed, or null
    /// when the request fails or the reply is not a kit.
    Request fetch(const std::string& kitId, std::function<void(VLKit*)> callback);

    Request fetchUserKit(const std::string& id, UserKitCallback callback);
    /// One page of the community's kits. Those that are stored here come with their selected and downloaded flags.
    Request fetchCommunityKits(int skip, const std::string& query, UserKitsCallback callback);
    Request fetchUserKitByKeys(const std::vector<std::string>& keys, UserKitsCallback callback);

    /// Packs the kit's files and runs the three steps below. A kit that has a short id is on the server already.
    void uploadCommunityKit(VLUserKit* kit, UploadCallback callback);
    /// Asks where to put the kit's archive; goes on with `uploadKit`, or with `saveKit` when the reply names no place.
    void getCredential(VLUserKit* kit, UploadCallback callback);
    /// Sends the kit's archive to `url`, and goes on with `saveKit`.
    void uploadKit(VLUserKit* kit, const std::string& url, UploadCallback callback);
    /// Saves the kit's record on the server, then stores the kit with the short id that it was given.
    void saveKit(VLUserKit* kit, UploadCallback callback);

    /// Logs in with the login of the settings. The token is empty on any failure.
    void getToken(std::function<void(const std::string& token)> callback);
    void uploadTutorial(VLPadsKit* kit, std::function<void(bool ok)> callback);

    /// A check that fails counts as "required".
    Request checkGDPRRequirement(std::function<void(bool required)> callback) override;
    Request sendFeedback(const std::string& email, const std::string& message, std::function<void(bool ok)> callback);

private:
    static constexpr const char* JsonContent = "application/json";

    /// `sendJSONRequest` for callbacks that need the client or the app manager. `onFailure` may be empty.
    Request send(Request request, JSONCallback onReply, std::function<void()> onFailure);
    ErrorCallback guardFailure(std::function<void()> onFailure);
    Request sendUserKitRequest(Request request, UserKitCallback callback);
    /// The list is the reply's member `key`, or the reply itself when `key` is empty.
    Request sendUserKitsRequest(Request request, const std::string& key, UserKitsCallback callback);

    VLLifetime lifetime_;
};
