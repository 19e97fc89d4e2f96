/*
 * Turns the arguments into `Options`, starting from the defaults in the struct. Words that are not
 * options are collected as the package and the item, in that order, and may stand anywhere among
 * the options. Steps that change the item are only recorded here, in the order given, because
 * `ItemScene` applies them once the item exists.
 */
#include "Options.h"

#include <cstdio>
#include <stdexcept>

namespace uiview {

const char* const Options::Usage = R"(Usage: uiview PACKAGE ITEM [options]
Shows an item of a UI package in a window. PACKAGE is a shipped package's name, or a folder.

  --size WxH                    the screen in pixels (540x960)
  --branch NAME                 prefers the items of a branch, such as 2x
  --page [PATH.]CONTROLLER:PAGE selects a page, by its name or index
  --set [PATH.]ATTRIBUTE=VALUE  sets an attribute, as in title.text=Hello or w=600
  --play [PATH.]TRANSITION      plays a transition
  --png FILE                    writes a picture in place of opening a window
  --tree                        lists every object with its box in place of opening a window
  --time SECONDS                how long the item runs before --png and --tree (1)

--page, --set and --play may be repeated, and apply in order. A step of a PATH may be a child's index.
)";

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    std::vector<std::string> names;
    // The loop has no increment of its own: reading an option moves `next` on, and `argument`
    // moves it once more for a value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        const auto argument = [&]() -> const std::string& {
            if (next == arguments.end())
                throw std::invalid_argument(option + " needs a value");
            return *next++;
        };
        if (option == "--help") {
            options.help = true;
        } else if (option == "--tree") {
            options.tree = true;
        } else if (option == "--png") {
            options.png = argument();
        } else if (option == "--branch") {
            options.branch = argument();
        } else if (option == "--page" || option == "--set" || option == "--play") {
            // The option is kept with its argument, as in {"--set", "w=600"}, because
            // `ItemScene::apply` chooses by it what to do.
            options.steps.push_back({option, argument()});
        } else if (option == "--time") {
            // `sscanf` returns how many values it read, so "abc" gives 0 and is refused.
            if (std::sscanf(argument().c_str(), "%f", &options.seconds) != 1)
                throw std::invalid_argument("--time needs a number of seconds");
        } else if (option == "--size") {
            engine::Size& frame = options.frame;
            int width = 0;
            int height = 0;
            // What cannot be read stays 0 and leaves the frame empty, so the result of `sscanf`
            // needs no check: "768" gives 768x0 and is refused. A side has at most four digits; in
            // "12345x10" the 5 stands where the "x" should be, and the height stays 0.
            std::sscanf(argument().c_str(), "%4dx%4d", &width, &height);
            frame = {static_cast<float>(width), static_cast<float>(height)};
            if (frame.isEmpty())
                throw std::invalid_argument("--size needs a size such as 768x1024");
        } else if (option.starts_with("--")) {
            throw std::invalid_argument("there is no option " + option);
        } else {
            names.push_back(option);
        }
    }
    if (names.size() != 2 && !options.help)
        throw std::invalid_argument("name a package and an item; --help lists the options");
    // With --help there may be fewer than two names, and the lines below would read past the end.
    // Otherwise there are exactly two already.
    names.resize(2);
    options.package = names[0];
    options.item = names[1];
    return options;
}

} // namespace uiview
