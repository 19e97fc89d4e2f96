#pragma once

#include "Fairy/VLFairyComponent.h"

class KRVKit;
class KRVKitLesson;

/// One lesson in a kit's list: its pads, its best result, and the button that opens it on the play screen.
class KRVKitLessonCard : public VLFairyComponent {
public:
    /// Pages of the controller "status".
    enum class Status { Play, Replay, Disabled };

    static KRVKitLessonCard* create() { return engine::create<KRVKitLessonCard>(); }

    void setLesson(KRVKit* kit, std::shared_ptr<KRVKitLesson> kitLesson, unsigned index);
    void setStatus(Status status);
    void setLoading(bool loading) { setControllerIndex("skeletonLoad", loading); }

protected:
    void onConstruct() override;

private:
    void open();

    engine::RefPtr<KRVKit> kit_;
    std::shared_ptr<KRVKitLesson> kitLesson_;
    unsigned index_ = 0;
    Status status_ = Status::Disabled;
};
