/*
 * Performs random actions on the app: touches, typing, the back key, trips to the background, and
 * changes to what the service and the ads answer. act draws one action by its share and then runs
 * a few frames. Touch targets are gathered from the live object tree, and per-path counts steer
 * the choice towards neglected ones. Choices are drawn from one generator, so adding, removing or
 * reordering a draw changes what a given seed does from there on. Actions leave notes, which
 * report prints together with the texts on the screen.
 */
#include "Monkey.h"

#include "Scenes/VLWalkthroughScene.h"
#include "engine/Application.h"

#include <chrono>

namespace test {
namespace {

using engine::Key;
using engine::Vec2;

// Numbered from 1. moveAFinger picks among them and calmDown lifts them, so both must go by this
// count.
constexpr int ExtraFingers = 2;

// A hidden or untouchable object rules out its members as well. One that is covered at its centre
// is not a target itself, but its members are still searched.
void collectTargets(ui::Object& object, std::vector<ui::Object*>& targets) {
    if (!object.isVisible() || !object.isTouchable())
        return;
    if (Ui::root().hitTest(Ui::centerOf(object)) == &object)
        targets.push_back(&object);
    if (auto* container = object.as<ui::Container>()) {
        for (ui::Object* member : container->getMembers())
            collectTargets(*member, targets);
    }
}

// Recurses to the outermost owner first, so the names read from the root down, joined by dots.
std::string pathOf(const ui::Object& object) {
    const ui::Object* owner = object.getOwner();
    return (owner ? pathOf(*owner) + "." : "") + object.getName();
}

} // namespace

void Monkey::act() {
    // The shares must add up to 100, or some rolls would do nothing. A roll of 50 leaves 2 after
    // the first share of 48, then falls to -3 at the next one, so it taps twice.
    static constexpr std::pair<int, void (Monkey::*)()> Percentages[] = {
        {48, &Monkey::tapSomething},  {5, &Monkey::tapTwice},  {6, &Monkey::tapAnywhere},  {8, &Monkey::moveAFinger},
        {7, &Monkey::drag},           {2, &Monkey::turnWheel}, {6, &Monkey::type},         {7, &Monkey::pressBack},
        {2, &Monkey::leaveAndReturn}, {3, &Monkey::wait},      {4, &Monkey::upsetService}, {2, &Monkey::changeAnswers}};
    int roll = below(100);
    for (const auto& [share, action] : Percentages) {
        if ((roll -= share) < 0) {
            (this->*action)();
            break;
        }
    }
    // With no frame between them, two actions meet a scene that is on its way out.
    app_.step(oneOf(std::array{0, 1, 1, 2, 4, 10}));
    if (below(10) == 0) {
        app_.drawIfNeeded();
        app_.audio.take();
        app_.java.forgetCalls();
    }
}

void Monkey::calmDown() {
    for (int finger = 1; finger <= ExtraFingers; ++finger)
        Ui::release(finger);
    app_.service->recover();
    app_.java.answer("AdsManager.showInterstitial", "0,-1");
    app_.java.answer("AdsManager.showRewarded", "0,-1");
    note("calm down");
}

bool Monkey::findWayTo(const std::function<bool()>& goal) {
    // Both must run out: on a busy machine a download outlasts any number of frames.
    constexpr int Attempts = 400;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int attempt = 0; attempt < Attempts || std::chrono::steady_clock::now() < deadline; ++attempt) {
        // Frames run before the goal is asked, so the previous action has had time to show. The
        // goal may act on the app itself and is asked once in each attempt.
        app_.advance(0.3f);
        if (goal())
            return true;
        if (below(2) == 0)
            pressBack();
        else
            tapSomething();
    }
    return false;
}

bool Monkey::isWithinReach(ui::Object& object) {
    ui::Object* hit = Ui::root().hitTest(Ui::centerOf(object));
    // A hit on a member counts for its owners too. If something else covers the object, the climb
    // ends at null.
    while (hit && hit != &object)
        hit = hit->getOwner();
    return hit != nullptr;
}

std::string Monkey::report() const {
    std::string text = "The latest actions:";
    for (const std::string& action : latest_)
        text += "\n  " + action;
    text += "\nOn the screen:";
    for (const std::string& shown : Ui::showingTexts())
        text += " [" + shown + "]";
    return text;
}

void Monkey::tapSomething() {
    Ui::tap(chooseTarget());
}

void Monkey::tapTwice() {
    // The point is chosen once, so the second tap lands on the same place even if the first has
    // changed what is there. Between them pass 0 to 2 frames.
    const Vec2 point = chooseTarget();
    note("twice");
    Ui::tap(point);
    app_.step(below(3));
    Ui::tap(point);
}

void Monkey::tapAnywhere() {
    note("tap anywhere");
    Ui::tap(anyPoint());
}

// These fingers stay down through the other actions.
void Monkey::moveAFinger() {
    const int finger = 1 + below(ExtraFingers);
    // Lifting takes two of the four values, so it comes up twice as often as pressing and fingers
    // do not pile up on the screen.
    const int move = below(4);
    note("finger " + std::to_string(finger) + (move == 0 ? " down" : move == 1 ? " moves" : " up"));
    if (move == 0)
        Ui::press(chooseTarget(), finger);
    else if (move == 1)
        Ui::moveTo(anyPoint(), finger);
    else
        Ui::release(finger);
}

void Monkey::drag() {
    note("drag");
    // Targets come in screen coordinates, while drag and wheel take design ones. The draws are
    // separate statements because the order in which function arguments are evaluated is not
    // fixed, and a seed must repeat.
    const Vec2 from = ui::Screen::toDesign(chooseTarget());
    const Vec2 to = ui::Screen::toDesign(anyPoint());
    app_.drag(from, to, 1 + below(6));
}

void Monkey::turnWheel() {
    note("wheel");
    const Vec2 point = ui::Screen::toDesign(anyPoint());
    // From -2 to 2 sideways and from -10 to 10 up or down; zero for both is possible.
    app_.wheel(point, {static_cast<float>(below(5) - 2), static_cast<float>(below(21) - 10)});
}

void Monkey::type() {
    // Besides plain words, these try a path, format and markup characters, text beyond ASCII,
    // bytes that are not valid UTF-8, and a very long word.
    static const std::string Texts[] = {"a",
                                        "night",
                                        "low ",
                                        " ",
                                        "\n",
                                        "me@example.com",
                                        "../..",
                                        "%s{0}\"\\<b>",
                                        "çãß日本🥁",
                                        "\xff\xc3",
                                        std::string(300, 'w')};
    static constexpr Key Keys[] = {Key::Enter, Key::Backspace, Key::Backspace, Key::Delete, Key::Left,
                                   Key::Right, Key::Home,      Key::End,       Key::Paste};
    note("type");
    // Drawn apart from the typed text, so that the Paste key may bring in something else.
    app_.clipboard = oneOf(Texts);
    Ui::type(oneOf(Texts));
    for (int presses = below(4); presses > 0; --presses)
        app_.press(oneOf(Keys));
}

void Monkey::pressBack() {
    // The one screen where this is meant to close the app.
    if (dynamic_cast<VLWalkthroughScene*>(VLBaseScene::running()))
        return;
    note("back");
    app_.pressBack();
}

void Monkey::leaveAndReturn() {
    note("background");
    engine::Application::shared()->enterBackground();
    // Up to four frames may run while the app is in the background, or none at all.
    app_.step(below(5));
    engine::Application::shared()->enterForeground();
}

void Monkey::wait() {
    note("wait");
    app_.advance(oneOf(std::array{0.5f, 1.0f, 4.0f}));
}

void Monkey::upsetService() {
    const std::string prefix = oneOf(std::array{"/", "/api/", "/api/kits/", "/kits/", "/media/"});
    // Values from 5 to 11 recover the service, so it gets well more often than any single fault
    // strikes.
    const int fault = below(12);
    note("service fault " + std::to_string(fault) + " at " + prefix);
    Service& service = *app_.service;
    switch (fault) {
    case 0: return service.answer(prefix, oneOf(std::array{401, 404, 500}));
    case 1: return service.answer(prefix, 200, oneOf(std::array{"", "{}", "[]", "<html>"}));
    case 2: return service.stall(prefix);
    case 3: return service.stallHalfway(prefix);
    case 4: return service.cutShort(prefix);
    default: return service.recover();
    }
}

void Monkey::changeAnswers() {
    // Completed, skipped, closed, none to show, no connection, and a code that means nothing.
    static constexpr const char* AdResults[] = {"0,-1", "0,-1", "0,-2", "0,-100", "509", "520", "77"};
    note("new answers");
    for (const char* call : {"AdsManager.showInterstitial", "AdsManager.showRewarded"})
        app_.java.answer(call, oneOf(AdResults));
    // True in three cases out of four, so refusals stay the exception.
    for (const char* call : {"AdsManager.isInterstitialReady", "AdsManager.isRewardedReady",
                             "Permissions.requestMicrophone", "Permissions.requestWriteExternalStorage"})
        app_.java.answer(call, below(4) > 0 ? "true" : "false");
}

Vec2 Monkey::chooseTarget() {
    std::vector<ui::Object*> targets;
    collectTargets(Ui::root(), targets);
    if (targets.empty())
        return anyPoint();

    ui::Object* chosen = oneOf(targets);
    // Up to three rivals challenge the first choice, and one wins only with a strictly lower
    // count. With 5 for the chosen and 2 and 3 for the rivals, the one with 2 is taken. A path not
    // seen before counts as 0.
    for (int rivals = below(4); rivals > 0; --rivals) {
        ui::Object* rival = oneOf(targets);
        if (touchCounts_[pathOf(*rival)] < touchCounts_[pathOf(*chosen)])
            chosen = rival;
    }
    ++touchCounts_[pathOf(*chosen)];
    note("touch " + pathOf(*chosen));
    return Ui::centerOf(*chosen);
}

Vec2 Monkey::anyPoint() {
    const engine::Size size = ui::Screen::getSize();
    return {static_cast<float>(below(static_cast<int>(size.width))),
            static_cast<float>(below(static_cast<int>(size.height)))};
}

void Monkey::note(std::string action) {
    constexpr std::size_t Kept = 30;
    // Read once per process, so a later change to the variable has no effect.
    static const bool verbose = std::getenv("KORVO_MONKEY_VERBOSE") != nullptr;
    if (verbose)
        std::fprintf(stderr, "monkey: %s\n", action.c_str());
    latest_.push_back(std::move(action));
    if (latest_.size() > Kept)
        latest_.pop_front();
}

} // namespace test
