#pragma once

#include "Components/Menu/KRVKitComponent.h"

/// A kit card that also shows whether the kit is a favourite, selected and downloaded, and offers to favour or
/// delete it.
class KRVSmallKitComponent : public KRVKitComponent {
public:
    void setKit(VLKit* kit) override;
    void showDeleteConfirmation();

protected:
    void onConstruct() override;

private:
    void showOptions();

    ui::Object* originLabel_ = nullptr;
};
