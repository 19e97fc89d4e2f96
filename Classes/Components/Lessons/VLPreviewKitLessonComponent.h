#pragma once

#include "Fairy/VLFairyComponent.h"

class KRVKit;

/// A kit's cover, which asks for the kit's soundtrack when it is tapped.
class VLPreviewKitLessonComponent : public VLFairyComponent {
public:
    /// Pages of the controller "status".
    enum class Status { Idle, Downloading, Playing };
    using PlayHandler = std::function<void(KRVKit*)>;

    void setKit(KRVKit* kit);
    void setImage(const std::string& url);
    void setDownloaded(bool downloaded) { setControllerIndex("downloaded", downloaded); }
    void setStatus(Status status) { setControllerIndex("status", static_cast<int>(status)); }
    void setPlaySoundtrackHandler(PlayHandler handler) { onPlay_ = std::move(handler); }
    /// Keeps a click from the cell around it.
    void stopPropagationOnClick(bool stop) { stopsClicks_ = stop; }

protected:
    void onConstruct() override;

private:
    engine::RefPtr<KRVKit> kit_;
    PlayHandler onPlay_;
    bool stopsClicks_ = false;
};
