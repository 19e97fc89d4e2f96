/*
 * Links a binding and its watched controllers both ways: the binding holds references to them, and
 * each controller lists the binding until the destructor takes it out.
 */
#include "package/PageBinding.h"

namespace ui {

PageBinding::~PageBinding() {
    for (const auto& controller : watched_)
        std::erase(controller->bindings_, this);
}

void PageBinding::watch(const Condition& condition) {
    for (const Condition::Clause& clause : condition.clauses) {
        if (std::find(watched_.begin(), watched_.end(), clause.controller) == watched_.end()) {
            watched_.push_back(clause.controller);
            clause.controller->bindings_.push_back(this);
        }
    }
}

ConditionBinding::ConditionBinding(Condition condition, std::function<void(bool)> report)
    : condition_(std::move(condition)), report_(std::move(report)), holds_(condition_.holds()) {
    watch(condition_);
    report_(holds_);
}

void ConditionBinding::update() {
    const bool holds = condition_.holds();
    // The new result is stored before it is reported, so an update that the report itself sets off
    // does not report the same change again.
    if (std::exchange(holds_, holds) != holds)
        report_(holds);
}

} // namespace ui
