#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/VLPage.h"

#include <array>

struct VLLesson;

/// A miniature of one page of pads that marks those which a lesson uses. Its item has the children "pad1" to "pad12",
/// each with a controller "type" (unused, used).
class KRVPadsIndicator : public VLFairyComponent {
public:
    static KRVPadsIndicator* create();

    void setLesson(const VLLesson& lesson, VLPage page);

protected:
    void onConstruct() override;

private:
    std::array<ui::Controller*, VLPage::PadCount> marks_{};
};
