#pragma once

#include "Misc/VLEvent.h"
#include "ui/Component.h"

#include <string>

/// A speech bubble that points at another object. Its item has the text "title", the images "arrowTop" and
/// "arrowBottom", and the controllers "modal" (hidden, shown, hiding) and "anchor" (above the target, below it, and
/// beside it on its left, where the item may have the image "arrowRight").
class VLPopUpComponent : public ui::Component {
public:
    ~VLPopUpComponent() override;

    /// Wraps the text and sizes the bubble around it.
    void setText(const std::string& text) override;

    /// Points at `target`, `offsetX` to the right of its origin; with `track`, anew in every frame. The target is held
    /// until the next call. The bubble needs a parent.
    void highlight(ui::Object* target, bool track = true, float offsetY = 0, float offsetX = 0, bool show = true);
    void highlightHorizontallyCentered(ui::Object* target, bool track = true, float offsetY = 0, bool show = true);
    /// Points at `target` from its left, level with it, so that what lies under the target stays in sight; where the
    /// screen leaves no room on the left, or the item has no "arrowRight", as `highlightHorizontallyCentered` does.
    void highlightFromTheLeft(ui::Object* target, bool track = true, bool show = true);
    void stopTracking();
    void updatePosition();

    /// While the master is shown, a tracking bubble waits for it to hide.
    void show();
    void hide();
    void hideImmediately();
    /// The next tap on the bubble hides it.
    void hideOnClick();
    bool isShown() const;
    bool canShow() const;

    void setMaster(VLPopUpComponent* master) { master_ = master; }
    VLPopUpComponent* getMaster() const { return master_; }

    /// When set, as it is at first, the bubble takes touches exactly while it is shown.
    void setForceOpaqueness(bool force) { forceOpaqueness_ = force; }
    bool isForceOpaqueness() const { return forceOpaqueness_; }

    /// Fired by every tap on the bubble.
    VLEvent<>& getOnClick() { return onClick_; }

    /// Breaks a line once it is longer than `maxLetters`: at the next space, or at once with `breakAnywhere`.
    static std::string sanitizeMaxLettersPerLine(const std::string& text, std::size_t maxLetters, bool breakAnywhere);

protected:
    void onConstruct() override;

private:
    enum class Page { Hidden, Shown, Hiding };

    void selectPage(Page page);
    void aim(ui::Object* target, engine::Vec2 offset, bool fromTheLeft, bool track, bool show);
    void follow();
    /// False, leaving the bubble where it is, when it does not fit left of the target.
    bool placeLeftOf(engine::Vec2 target);

    engine::Vec2 offset_;
    bool fromTheLeft_ = false;
    bool wantShown_ = false;
    engine::RefPtr<ui::Object> target_;
    ui::Object* title_ = nullptr;
    ui::Object* arrowTop_ = nullptr;
    ui::Object* arrowBottom_ = nullptr;
    ui::Object* arrowRight_ = nullptr;
    ui::Controller* modal_ = nullptr;
    engine::RefPtr<VLPopUpComponent> master_;
    bool forceOpaqueness_ = true;
    VLEvent<> onClick_;
};
