#pragma once

#include "Ads/VLAdsResult.h"
#include "Analytics/VLAnalyticsEvent.h"
#include "Misc/VLEvent.h"

#include <functional>
#include <memory>

/// What both kinds of placement share. A placement is one named place in the app where a full-screen ad may
/// appear. Every `show()` ends with the close callbacks, whatever became of the ad, and the placement keeps
/// itself alive until then. Engine thread only.
template <typename Placement>
class VLPlacement : public std::enable_shared_from_this<Placement> {
public:
    explicit VLPlacement(std::string name) : name_(std::move(name)) {}

    /// Sent with the placement's analytics events. A name keeps its first value.
    Placement* addParam(const std::string& name, const VLParameter& value) {
        parameters_.emplace(name, value);
        return self();
    }

    Placement* addParams(const VLAnalyticsEvent::Parameters& parameters) {
        parameters_.insert(parameters.begin(), parameters.end());
        return self();
    }

    Placement* addOnShowed(std::function<void()> callback) {
        onShowed.add(std::move(callback));
        return self();
    }

    Placement* addOnFailToShow(std::function<void(VLAdsResult)> callback) {
        onFailToShow.add(std::move(callback));
        return self();
    }

    Placement* addOnClose(std::function<void()> callback) {
        onClose.add(std::move(callback));
        return self();
    }

protected:
    Placement* self() { return static_cast<Placement*>(this); }

    /// The ads service keeps its last callback for good, so this one must not keep the placement.
    std::function<void(VLAdsResult)> resultStep(void (Placement::*handle)(VLAdsResult)) {
        return [handle, weak = this->weak_from_this()](VLAdsResult result) {
            if (const auto placement = weak.lock())
                (*placement.*handle)(result);
        };
    }

    void sendEvent(const std::string& event) const {
        VLAnalyticsEvent(event).set("event_origin", name_).add(parameters_).send();
    }

    std::string name_;
    VLAnalyticsEvent::Parameters parameters_;
    VLEvent<> onShowed;
    VLEvent<VLAdsResult> onFailToShow;
    VLEvent<> onClose;
};
