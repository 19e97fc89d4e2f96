/*
 * Turns the text of a layout rule into a flat list of steps in postfix order and runs that list on
 * a small stack. The parser descends from sums through products to terms and appends an operator
 * after both its operands, so running the steps needs no precedence or brackets. Values that
 * depend on the layout are fetched from a scope while the rule runs, so one parsed rule can serve
 * many sizes. Finished step lists are shared and not changed; blending builds a new one.
 */
#include "layout/Expression.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace ui {

// `number` is the literal, the percentage as a share of 1, or the progress of a blend, depending
// on the kind. `name` is the sibling to measure, and is empty for the object itself.
struct Expression::Step {
    enum Kind { Number, Percent, Enclosing, Measured, Fraction, Add, Subtract, Multiply, Divide, Min, Max, Blend };

    Kind kind;
    float number = 0;
    Axis axis = X;
    Measure measure = Measure::Length;
    std::string name = {};

    float combine(float left, float right) const {
        switch (kind) {
        case Add: return left + right;
        case Subtract: return left - right;
        case Multiply: return left * right;
        // Dividing by zero gives 0, because an infinite result would read as `Open`.
        case Divide: return right == 0 ? 0 : left / right;
        case Min: return std::min(left, right);
        case Max: return std::max(left, right);
        // Blend: 10 and 30 at a progress of 0.25 give 10 + 20 * 0.25 = 15.
        default: return left + (right - left) * number;
        }
    }
};

class Expression::Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    // Throws if text is left over after a whole sum: "2 3" stops before the 3. The steps are moved
    // out, so a parser can be used once.
    std::vector<Step> parse() {
        sum();
        if (peek() != 0)
            fail("an operator");
        return std::move(steps_);
    }

private:
    void sum() {
        product();
        // The sign is read before `take` removes it, since `take` only says whether it matched.
        // Pushing the operator inside the loop makes equal operators group from the left: "9 - 3 -
        // 2" is 4.
        for (char sign = peek(); take('+') || take('-'); sign = peek()) {
            product();
            steps_.push_back({sign == '+' ? Step::Add : Step::Subtract});
        }
    }

    void product() {
        term();
        for (char sign = peek(); take('*') || take('/'); sign = peek()) {
            term();
            steps_.push_back({sign == '*' ? Step::Multiply : Step::Divide});
        }
    }

    void term() {
        if (take('-')) {
            // A leading minus becomes 0 minus the term. It takes just one term, so "-2 * 3" runs
            // as (0 - 2) * 3.
            steps_.push_back({Step::Number});
            term();
            steps_.push_back({Step::Subtract});
        } else if (take('(')) {
            sum();
            expect(')');
        } else if (std::isalpha(static_cast<unsigned char>(peek()))) {
            named(word());
        } else {
            number();
        }
    }

    void number() {
        float value = 0;
        // `from_chars` does not skip spaces; the `peek` calls in `term` have already removed them.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc())
            fail("a number or a name");
        rest_.remove_prefix(end - rest_.data());
        steps_.push_back(take('%') ? Step{Step::Percent, value / 100} : Step{Step::Number, value});
    }

    // The dot is tested first, so a sibling may even be called "min" and be asked for as "min.w".
    // Without a dot, a word is a two-argument function, the fraction, or a measure of the object
    // itself.
    void named(const std::string& name) {
        if (take('.')) {
            Step step = measured(word());
            if (name != "parent")
                step.name = name;
            else if (step.measure == Measure::Length)
                step.kind = Step::Enclosing;
            else
                throw std::invalid_argument("the parent has only w and h");
            steps_.push_back(step);
        } else if (name == "min" || name == "max") {
            expect('(');
            sum();
            expect(',');
            sum();
            expect(')');
            steps_.push_back({name == "min" ? Step::Min : Step::Max});
        } else {
            steps_.push_back(name == "value" ? Step{Step::Fraction} : measured(name));
        }
    }

    static Step measured(const std::string& name) {
        static const std::map<std::string, std::pair<Axis, Measure>> measures = {
            {"x", {X, Measure::Start}},   {"y", {Y, Measure::Start}},   {"w", {X, Measure::Length}},
            {"h", {Y, Measure::Length}},  {"cx", {X, Measure::Center}}, {"cy", {Y, Measure::Center}},
            {"x2", {X, Measure::End}},    {"y2", {Y, Measure::End}},    {"right", {X, Measure::End}},
            {"bottom", {Y, Measure::End}}};
        const auto found = measures.find(name);
        if (found == measures.end())
            throw std::invalid_argument("'" + name + "' is no measure");
        return {Step::Measured, 0, found->second.first, found->second.second};
    }

    std::string word() {
        std::string text;
        for (; !rest_.empty() && (std::isalnum(static_cast<unsigned char>(rest_[0])) || rest_[0] == '_');
             rest_.remove_prefix(1))
            text += rest_[0];
        return text;
    }

    char peek() {
        // `find_first_not_of` returns `npos` when only spaces are left, so the minimum removes
        // them all instead of running past the end.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return rest_.empty() ? '\0' : rest_[0];
    }

    bool take(char character) {
        const bool found = peek() == character;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    void expect(char character) {
        if (!take(character))
            fail(std::string("'") + character + "'");
    }

    [[noreturn]] void fail(const std::string& wanted) const {
        throw std::invalid_argument("expected " + wanted +
                                    (rest_.empty() ? " at the end" : " before '" + std::string(rest_) + "'"));
    }

    std::string_view rest_;
    std::vector<Step> steps_;
};

Expression Expression::parse(std::string_view text) {
    Expression rule;
    rule.steps_ = std::make_shared<std::vector<Step>>(Parser(text).parse());
    return rule;
}

// Works for any two rules, blends included, since each list leaves exactly one value on the stack
// for the final step to mix. The list is copied first because the original may be shared.
Expression Expression::blend(const Expression& from, const Expression& to, float progress) {
    auto steps = std::make_shared<std::vector<Step>>(*from.steps_);
    steps->insert(steps->end(), to.steps_->begin(), to.steps_->end());
    steps->push_back({Step::Blend, progress});
    Expression rule;
    rule.steps_ = std::move(steps);
    return rule;
}

// Must not be called on the default expression, which has no steps to read. For "100% - 72" in a
// length of 400 the stack holds 400, then 400 and 72, then 328.
float Expression::evaluate(Scope& scope, Axis axis) const {
    // A plain number needs neither the scope nor a stack.
    if (steps_->size() == 1 && steps_->front().kind == Step::Number)
        return steps_->front().number;
    std::vector<float> stack;
    stack.reserve(steps_->size());
    for (const Step& step : *steps_) {
        switch (step.kind) {
        case Step::Number: stack.push_back(step.number); break;
        case Step::Percent: stack.push_back(step.number * scope.enclosingLength(axis)); break;
        case Step::Enclosing: stack.push_back(scope.enclosingLength(step.axis)); break;
        case Step::Measured: stack.push_back(scope.measureOf(step.name, step.axis, step.measure)); break;
        case Step::Fraction: stack.push_back(scope.fraction()); break;
        default:
            // The right operand was pushed last, so it comes off first; the result replaces the
            // left one.
            const float right = stack.back();
            stack.pop_back();
            stack.back() = step.combine(stack.back(), right);
        }
    }
    return stack.back();
}

float Expression::evaluate(engine::Size size, Axis axis) const {
    struct SizeScope final : Scope {
        engine::Size size;

        float enclosingLength(Axis asked) override { return along(size, asked); }
        // There are no siblings here, so the name and the kind of measure are ignored.
        float measureOf(const std::string&, Axis asked, Measure) override { return along(size, asked); }
        float fraction() override { return 0; }
    } scope;
    scope.size = size;
    return evaluate(scope, axis);
}

// Names appear in the order of the rule and may repeat. "parent" is not among them, since its
// steps carry no name. The default expression gives an empty list.
std::vector<std::string> Expression::siblingNames() const {
    std::vector<std::string> names;
    if (steps_) {
        for (const Step& step : *steps_) {
            if (!step.name.empty())
                names.push_back(step.name);
        }
    }
    return names;
}

} // namespace ui
