#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/KRVKit.h"

enum class VLPreviewStatus;

/// A kit in a row of the library: its cover, name, genre and difficulty, and a preview button.
class KRVSongCard : public VLFairyComponent {
public:
    using Callback = std::function<void(KRVKit*, unsigned cardIndex)>;

    void setKit(KRVKit* kit, unsigned index);
    KRVKit* getKit() const { return kit_; }
    void setStatus(VLPreviewStatus status);

    void setPreviewCallback(Callback callback) { onPreview_ = std::move(callback); }
    void setClickCallback(Callback callback) { onClick_ = std::move(callback); }

protected:
    void onConstruct() override;

private:
    void notify(Callback callback);

    ui::Component* previewButton_ = nullptr;
    engine::RefPtr<KRVKit> kit_;
    unsigned index_ = 0;
    Callback onPreview_;
    Callback onClick_;
};
