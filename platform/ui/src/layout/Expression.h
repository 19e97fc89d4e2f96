#pragma once

#include "layout/Axis.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// A layout rule such as "min(100% - 72, title.w)". Cheap to copy; the default one is no rule.
class Expression {
public:
    enum class Measure { Start, Length, Center, End };

    /// What a rule can ask for.
    class Scope {
    public:
        virtual float enclosingLength(Axis axis) = 0;
        /// The empty name is the object itself.
        virtual float measureOf(const std::string& name, Axis axis, Measure measure) = 0;
        virtual float fraction() = 0;

    protected:
        ~Scope() = default;
    };

    /// Throws `std::invalid_argument` saying what is wrong.
    static Expression parse(std::string_view text);
    /// `from` at 0 and `to` at 1. Both must be rules.
    static Expression blend(const Expression& from, const Expression& to, float progress);

    explicit operator bool() const { return steps_ != nullptr; }
    /// Percentages are of the enclosing length along `axis`.
    float evaluate(Scope& scope, Axis axis) const;
    /// For a rule that knows nothing but a size, which both percentages and `w` and `h` refer to.
    float evaluate(engine::Size size, Axis axis) const;
    std::vector<std::string> siblingNames() const;

private:
    struct Step;
    class Parser;

    /// In postfix order.
    std::shared_ptr<const std::vector<Step>> steps_;
};

} // namespace ui
