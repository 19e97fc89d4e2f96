/*
 * Parses the page tests of a condition, finds the pages they mean, and evaluates the tests once
 * they are tied to controllers.
 */
#include "package/Condition.h"

#include "package/Value.h"

#include <charconv>
#include <stdexcept>

namespace ui {

std::vector<PageTest> PageTest::parseAll(std::string_view text) {
    std::vector<PageTest> tests;
    for (const std::string& word : parse::split(text)) {
        const std::vector<std::string> halves = parse::split(word, ':');
        const bool negated = halves.size() == 2 && halves[1].starts_with('!');
        // For `tabs:!a,b` the first character is skipped and the pages are a and b, with `negated`
        // covering both.
        const auto pages =
            halves.size() == 2 ? parse::split(halves[1].substr(negated ? 1 : 0), ',') : std::vector<std::string>();
        if (pages.empty())
            throw std::invalid_argument("'" + word + "' is not controller:page");
        tests.push_back({halves[0], pages, negated});
    }
    return tests;
}

int PageTest::indexOf(const Controller& controller, const std::string& page) {
    int index = controller.getPageIndex(page);
    const char* end = page.data() + page.size();
    // A page's name wins over its number. Text such as `2x` leaves a character unread and gives
    // -1, and a failed parse leaves `index` negative.
    if (index < 0 && std::from_chars(page.data(), end, index).ptr != end)
        return -1;
    return index >= 0 && index < controller.getPageCount() ? index : -1;
}

bool Condition::holds() const {
    // With no clauses at all, it holds.
    return std::all_of(clauses.begin(), clauses.end(), [](const Clause& clause) {
        const int page = clause.controller->getSelectedIndex();
        return (std::find(clause.pages.begin(), clause.pages.end(), page) != clause.pages.end()) != clause.negated;
    });
}

} // namespace ui
