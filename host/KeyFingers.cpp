/*
 * Turns key presses into touches on the play screen's pads and page switch. A press finds its
 * target, takes the centre of it and sends a Began touch there, unless a button covers that point.
 * The point is kept in held_ under the scancode, which is also the touch's id, so the lift can
 * send the matching Ended.
 */
#include "KeyFingers.h"

#include "Scenes/KRV/KRVPadsScene.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "ui/Controller.h"
#include "ui/Root.h"
#include "ui/Screen.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <array>

namespace {

// A key's index is its pad's number on the first page: Q has index 3 and plays pad 3, or pad 3 +
// 12 = 15 on page "b".
constexpr std::array<int, VLPage::PadCount> PadKeys = {SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_Q,
                                                       SDL_SCANCODE_W, SDL_SCANCODE_E, SDL_SCANCODE_A, SDL_SCANCODE_S,
                                                       SDL_SCANCODE_D, SDL_SCANCODE_Z, SDL_SCANCODE_X, SDL_SCANCODE_C};

ui::Object* findPageSwitch(const KRVPadsScene& scene) {
    for (const char* path : {"navigationBar.btnChangeSide", "navigationSchool.btnChangeSide"}) {
        if (auto* pageSwitch = scene.getChild(path, false); pageSwitch && pageSwitch->isShowing())
            return pageSwitch;
    }
    return nullptr;
}

ui::Object* findTarget(const KRVPadsScene& scene, int scancode) {
    if (scancode == SDL_SCANCODE_TAB)
        return findPageSwitch(scene);

    const auto key = std::find(PadKeys.begin(), PadKeys.end(), scancode);
    if (key == PadKeys.end())
        return nullptr;
    const bool onPageB = scene.getPageController()->getSelectedPage() == "b";
    return scene.getPad(static_cast<int>(key - PadKeys.begin()) + (onPageB ? VLPage::PadCount : 0));
}

// Somebody who is still drumming when a dialog opens does not mean to answer it.
bool isCoveredByButton(ui::Object* target, engine::Vec2 point) {
    // Climbs from the object hit through its owners. Meeting the target on the way settles that it
    // is not covered, even if a button was passed before it.
    bool onButton = false;
    for (ui::Object* hit = target->getRoot()->hitTest(point); hit; hit = hit->getOwner()) {
        if (hit == target)
            return false;
        onButton = onButton || hit->as<ui::Button>();
    }
    return onButton;
}

} // namespace

void KeyFingers::onKey(int scancode, bool down) {
    if (down)
        press(scancode);
    else
        lift(scancode);
}

void KeyFingers::press(int scancode) {
    auto* view = engine::View::shared();
    const auto* scene = KRVPadsScene::shared();
    // A key that is already held is ignored, so key repeat starts no second touch.
    if (held_.contains(scancode) || view->isTextInputActive() || !scene ||
        scene != engine::Director::shared()->getRunningScene())
        return;

    ui::Object* target = findTarget(*scene, scancode);
    if (!target)
        return;
    const engine::Vec2 center = target->localToGlobal({target->getWidth() / 2, target->getHeight() / 2});
    if (isCoveredByButton(target, center))
        return;

    held_[scancode] = view->getDesignToFrameTransform().apply(ui::Screen::toDesign(center));
    view->handleTouch(engine::TouchPhase::Began, scancode, held_[scancode]);
}

void KeyFingers::lift(int scancode) {
    // The checks of press are not repeated here, because a touch that began must end even if the
    // scene has changed since. A key that began none has no entry, and nothing is sent.
    if (const auto finger = held_.extract(scancode))
        engine::View::shared()->handleTouch(engine::TouchPhase::Ended, scancode, finger.mapped());
}
