#pragma once

#include "Components/VLPadSkinComponent.h"

#include <string>

namespace ui {
class Text;
}

/// A pad skin with a text badge. Its package item must have a text called "title".
class VLBadgePadSkinComponent : public VLPadSkinComponent {
public:
    static VLBadgePadSkinComponent* create();

    void setBadge(const std::string& text);
    const std::string& getBadge() const { return badge_; }

protected:
    void onConstruct() override;

private:
    std::string badge_;
    ui::Text* badgeTitle_ = nullptr;
};
