#pragma once

#include "ui/Controller.h"

#include <string_view>

namespace ui {

/// One "controller:page,page" or "controller:!page" of a condition, as it is written.
struct PageTest {
    /// Throws `std::invalid_argument` saying what is wrong.
    static std::vector<PageTest> parseAll(std::string_view text);
    /// Of a page given by its name or its index; -1 when there is none.
    static int indexOf(const Controller& controller, const std::string& page);

    std::string controller;
    std::vector<std::string> pages;
    bool negated = false;
};

/// Page tests tied to their controllers. It holds when all of them do.
class Condition {
public:
    struct Clause {
        engine::RefPtr<Controller> controller;
        std::vector<int> pages;
        bool negated;
    };

    bool holds() const;

    std::vector<Clause> clauses;
};

} // namespace ui
