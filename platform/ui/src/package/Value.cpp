/*
 * Turns attribute text into numbers, colours, paints, points and choices, and mixes two finished
 * values for a transition. The parsers build on `trim`, `split` and `number`, and refuse bad text
 * through `reject`, whose exception quotes it. `color` asks the theme for a name before it tries
 * hexadecimal digits; `hexColor` needs no theme.
 */
#include "package/Value.h"

#include "package/Theme.h"

#include <charconv>
#include <stdexcept>

namespace ui {
namespace {

engine::Color4 blend(engine::Color4 from, engine::Color4 to, float progress) {
    // What is fully transparent has no colour to fade through.
    const engine::Color4F a = from.a == 0 ? to.withAlpha(0) : from;
    // Red fading to full transparency stays red while its alpha falls, instead of drifting towards
    // the hidden colour of the other end.
    const engine::Color4F b = to.a == 0 ? from.withAlpha(0) : to;
    const auto mix = [progress](float x, float y) { return std::lerp(x, y, progress); };
    return engine::Color4F(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)).toBytes();
}

[[noreturn]] void reject(std::string_view text, const std::string& wanted) {
    throw std::invalid_argument("'" + std::string(text) + "' is not " + wanted);
}

} // namespace

Value blend(const Value& from, const Value& to, float progress) {
    // The ends are returned untouched, so text, rules and the kind of paint come out exactly as
    // given.
    if (progress == 0 || progress == 1)
        return progress == 0 ? from : to;
    // Whatever is not mixed below, such as the text, already has the target's value.
    Value value = to;
    for (std::size_t index = 0; index < value.numbers.size(); ++index)
        value.numbers[index] = std::lerp(from.numbers[index], to.numbers[index], progress);
    // When a gradient turns solid, its kind, angle and reach are kept on the way and only its two
    // colours move. Towards a gradient, the target's shape applies from the start.
    if (to.paint.kind == engine::Paint::Kind::Solid)
        value.paint = from.paint;
    value.paint.from = blend(from.paint.from, to.paint.from, progress);
    value.paint.to = blend(from.paint.to, to.paint.to, progress);
    // With a rule on one side only there is nothing to mix, and the target's rule, or lack of one,
    // holds at once.
    if (from.rule && to.rule)
        value.rule = Expression::blend(from.rule, to.rule, progress);
    return value;
}

namespace parse {

// Strips spaces only, not tabs. For text that is all spaces the second search finds nothing, and
// adding 1 to `npos` wraps to 0, which gives an empty result.
std::string_view trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Empty pieces are dropped, so repeated spaces do no harm and "1,,2" gives two pieces.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (const std::string_view piece = trim(text.substr(0, end)); !piece.empty())
            pieces.emplace_back(piece);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// `from_chars` stops at the first character that does not fit, so the end is compared to refuse
// "12px". It does accept "inf" and "nan", which `isfinite` turns away.
float number(std::string_view text) {
    text = trim(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        reject(text, "a number");
    return value;
}

int choice(std::string_view text, std::string_view names) {
    const std::vector<std::string> choices = split(names);
    const auto found = std::find(choices.begin(), choices.end(), trim(text));
    if (found == choices.end())
        reject(text, "one of: " + std::string(names));
    return static_cast<int>(found - choices.begin());
}

std::array<std::string, 4> sides(std::string_view text) {
    const std::vector<std::string> words = split(text);
    if (words.size() != 1 && words.size() != 2 && words.size() != 4)
        reject(text, "one, two or four values");
    // The remainder repeats short lists: two words are taken as 0, 1, 0, 1 and one word four
    // times. Three would repeat unevenly and are refused above.
    return {words[0], words[1 % words.size()], words[2 % words.size()], words[3 % words.size()]};
}

std::vector<engine::Vec2> points(std::string_view text) {
    std::vector<engine::Vec2> corners;
    for (const std::string& point : split(text)) {
        // "0.5, 1" fails here, since the split at spaces has already parted it into "0.5," and
        // "1".
        const std::vector<std::string> halves = split(point, ',');
        if (halves.size() != 2)
            reject(point, "a point such as 0.5,1");
        corners.emplace_back(number(halves[0]), number(halves[1]));
    }
    return corners;
}

engine::Color4 hexColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        reject(text, "a colour of the theme, #RRGGBB or #RRGGBBAA");
    // Six digits get an opaque alpha: #FF8000 becomes FF8000FF, then 255, 128, 0 and 255.
    bits = text.size() == 7 ? bits << 8 | 0xFF : bits;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

engine::Color4 color(std::string_view text) {
    text = trim(text);
    const std::size_t slash = text.find('/');
    const std::string name(text.substr(0, slash));
    const std::optional<engine::Color4> named = Theme::shared().findColor(name);
    engine::Color4F result = named ? *named : hexColor(name);
    // The part after the slash is a percentage of the colour's own alpha, so "#FF000080/50" is
    // about a quarter opaque.
    if (slash != std::string_view::npos)
        result.a *= number(text.substr(slash + 1)) / 100;
    return result.toBytes();
}

engine::Paint paint(std::string_view text) {
    text = trim(text);
    const std::size_t bracket = text.find('(');
    if (bracket == std::string_view::npos)
        return color(text);
    const bool radial = choice(text.substr(0, bracket), "linear radial") == 1;
    // The count leaves out both brackets. When the text ends at the opening one it wraps round to
    // a huge number, `substr` still yields nothing, and the test below refuses it.
    const std::vector<std::string> parts = split(text.substr(bracket + 1, text.size() - bracket - 2), ',');
    if (!text.ends_with(')') || parts.size() < 2 || parts.size() > 3)
        reject(text, "a gradient of two colours and perhaps a number");
    engine::Paint gradient = radial ? engine::Paint::radial(color(parts[0]), color(parts[1]))
                                    : engine::Paint::linear(color(parts[0]), color(parts[1]));
    // The optional number is the reach of a radial gradient or the angle of a linear one.
    if (parts.size() == 3)
        (radial ? gradient.reach : gradient.angle) = number(parts[2]);
    return gradient;
}

// The position is cast to `Ease`, so the words must stay in the enumeration's order.
Ease ease(std::string_view text) {
    return static_cast<Ease>(choice(text, "linear sine-in sine-out sine-in-out quad-in quad-out quad-in-out cubic-in "
                                          "cubic-out cubic-in-out quint-in quint-out quint-in-out back-in back-out "
                                          "back-in-out step"));
}

} // namespace parse
} // namespace ui
