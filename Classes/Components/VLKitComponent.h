/*
 * Declares a card that finds three text children by their paths and fills them from the kit it is
 * given.
 */
#pragma once

#include "Fairy/VLFairyComponent.h"

class VLKit;

struct VLKitComponentParams : VLFairyComponentParams {
    std::string kitNamePath;
    std::string musicNamePath;
    std::string authorNamePath;
};

/// A card that shows one kit.
class VLKitComponent : public VLFairyComponent {
public:
    /// Null empties the card.
    virtual void setKit(VLKit* kit);
    virtual VLKit* getKit() const { return kit_; }

protected:
    void onConstruct() override;

private:
    ui::Object* kitName_ = nullptr;
    ui::Object* musicName_ = nullptr;
    ui::Object* authorName_ = nullptr;
    // A counted reference, which keeps the kit alive while the card shows it.
    engine::RefPtr<VLKit> kit_;
};
