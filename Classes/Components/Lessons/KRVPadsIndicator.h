#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Models/VLPage.h"

struct VLLesson;

/// A miniature of one page of pads that marks those which a lesson uses. Its item has the children "pad1" to "pad12",
/// each with a controller "type" (unused, used).
class KRVPadsIndicator : public VLFairyComponent {
public:
    static KRVPadsIndicator* create();

    /// For any component with those children. Throws when one is missing.
    static void markPads(ui::Component& miniature, const VLLesson& lesson, VLPage page);

    void setLesson(const VLLesson& lesson, VLPage page) { markPads(*this, lesson, page); }
};
