#pragma once

#include "support/App.h"

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace test {

/// Works the app as nobody would, while the service and the ads misbehave. The seed fixes every choice, but not the
/// moments at which other threads answer, so a fault that depends on those may need a few runs to show again.
class Monkey {
public:
    Monkey(App& app, unsigned seed) : app_(app), random_(seed) {}

    /// One action, and the few frames after it.
    void act();
    /// Lifts the fingers, and lets the service and the ads behave from now on.
    void calmDown();
    /// Looks for a way to `goal` as a person would, with the back key and the buttons in sight.
    bool findWayTo(const std::function<bool()>& goal);

    /// Whether a touch in the middle of `object` lands in it.
    static bool isWithinReach(ui::Object& object);
    /// The latest actions and what is on the screen, for a failure's message.
    std::string report() const;

private:
    void tapSomething();
    void tapTwice();
    void tapAnywhere();
    void moveAFinger();
    void drag();
    void turnWheel();
    void type();
    void pressBack();
    void leaveAndReturn();
    void wait();
    void upsetService();
    void changeAnswers();

    /// The middle of something that takes touches; what has seldom been touched is the likeliest.
    engine::Vec2 chooseTarget();
    engine::Vec2 anyPoint();
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    template <typename Choices>
    auto oneOf(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }
    void note(std::string action);

    App& app_;
    std::mt19937 random_;
    std::map<std::string, int> touchCounts_;
    std::deque<std::string> latest_;
};

} // namespace test
