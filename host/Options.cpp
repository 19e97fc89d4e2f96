/*
 * Reads the command line into an Options. One table, Known, drives both the parsing and the help
 * text: an entry holds a name, a word for the value, the help and the function that stores the
 * value. Parsing starts from the default data folder and applies the arguments in order, so a
 * repeated option keeps its last value. Bad input leaves as an exception whose text is meant for
 * the user.
 */
#include "Options.h"

#include "Misc/VLString.h"
#include "engine/Network.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr int SmallestSide = 160;
constexpr int LargestSide = 8192;

// The caller's text opens the message and the range ends it: --size 100x900 stops at the 100 with
// "--size takes WxH, each side from 160 to 8192".
int numberBetween(const std::string& text, int least, int most, const std::string& what) {
    const int number = VLString::getInt(text);
    if (number < least || number > most)
        throw std::runtime_error(what + " from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

void setSize(Options& options, const std::string& text) {
    auto sides = VLString::split(text, 'x');
    // When the split gives anything but two parts, two empty texts take their place, so that the
    // indexes 0 and 1 below exist.
    if (sides.size() != 2)
        sides.assign(2, {});
    const auto side = [](const std::string& digits) {
        return static_cast<float>(numberBetween(digits, SmallestSide, LargestSide, "--size takes WxH, each side"));
    };
    options.size = {side(sides[0]), side(sides[1])};
}

void setAudioBlock(Options& options, const std::string& text) {
    options.audioBlock = numberBetween(text, audio::DeviceOptions::MinBlockSize, audio::DeviceOptions::MaxBlockSize,
                                       "--audio-block takes a number of frames");
}

void setService(Options& options, const std::string& url) {
    if (const std::string problem = engine::network::findUrlProblem(url); !problem.empty())
        throw std::runtime_error("--service takes an http or https URL (" + problem + ")");
    options.serviceUrl = url;
}

template <bool Options::*Flag>
void setFlag(Options& options, const std::string&) {
    options.*Flag = true;
}

template <std::string Options::*Path>
void setPath(Options& options, const std::string& text) {
    // Made absolute at once, so a relative path counts from the working directory at the start,
    // whatever it is later.
    options.*Path = std::filesystem::absolute(text);
}

struct Option {
    std::string name;
    /// Empty for a flag.
    std::string value;
    std::string help;
    // Gets the value's text or, for a flag, the option's own name, which setFlag ignores.
    void (*apply)(Options&, const std::string&);
};

const Option Known[] = {
    {"--data-dir", "DIR", "keep progress, kits and recordings here (default: $XDG_DATA_HOME/korvo)",
     setPath<&Options::dataFolder>},
    {"--size", "WxH", "the window's size in pixels (default: 9:16, fitted to the screen)", setSize},
    {"--audio-block", "N", "frames in a block of sound (default: 128); raise it if the sound crackles", setAudioBlock},
    {"--service", "URL", "get songs from this server instead of the bundled one", setService},
    {"--settings", "FILE", "a JSON file of base URLs, links, login and tokens", setPath<&Options::settingsFile>},
    {"--verbose", "", "write the log to the console", setFlag<&Options::verbose>},
    {"--version", "", "print the version and exit", setFlag<&Options::version>},
    {"--help", "", "print this help and exit", setFlag<&Options::help>},
};

/// Empty when the environment names no home.
std::string defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over, as the XDG base directory rules ask, and the folder
    // under HOME is used.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/korvo";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/korvo" : std::string();
}

} // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    options.dataFolder = defaultDataFolder();
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto* option = std::find_if(std::begin(Known), std::end(Known),
                                          [&](const Option& known) { return known.name == *argument; });
        if (option == std::end(Known))
            throw std::runtime_error("unknown option '" + *argument + "'; --help lists the options");
        // A flag stops at the first test, so the iterator moves on only for an option that takes a
        // value. An empty argument counts as a missing one.
        if (!option->value.empty() && (++argument == arguments.end() || argument->empty()))
            throw std::runtime_error(option->name + " needs a value: " + option->name + ' ' + option->value);
        option->apply(options, *argument);
    }
    return options;
}

std::string Options::usage() {
    constexpr std::size_t HelpColumn = 21;
    std::string text = "Usage: korvo [options]\nPlay and learn beats on drum pads.\n\n";
    for (const Option& option : Known) {
        std::string line = "  " + option.name + ' ' + option.value;
        // Pads to the column where the help begins, but would also cut a longer line. With two
        // spaces before and one between, a name and its value word can have 17 characters together
        // and still leave a gap; --audio-block and N have 14.
        line.resize(HelpColumn, ' ');
        text += line + option.help + '\n';
    }
    return text + "\nKeys: 1 2 3 / Q W E / A S D / Z X C play the pads, Tab switches the page, Escape goes back.\n";
}
