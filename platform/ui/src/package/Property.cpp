/*
 * Keeps the table that joins each attribute's name to a parser and a setter. The parser turns text
 * into a `Value` and the setter puts that value on an object; they agree only through the slot of
 * `Value` that one fills and the other reads: numbers, paint, rule or text. Bad text is refused
 * while parsing, before an object is touched. Setters first ask for the class that they need and
 * do nothing without it. Attributes that are part of a larger record, such as a box style or a
 * text format, read the record, change their part and write it all back.
 */
#include "package/Property.h"

#include "layout/Placement.h"
#include "package/Condition.h"
#include "package/Theme.h"
#include "ui/Ui.h"

namespace ui {
namespace {

// Parsers.

Value number(std::string_view text) {
    return {{parse::number(text)}};
}

/// One number stands for both.
Value pair(std::string_view text) {
    const std::vector<std::string> words = parse::split(text);
    // Anything but two words goes whole to the number parser, so "2" gives 2 and 2, while "1 2 3"
    // and empty text throw.
    if (words.size() != 2)
        return {{parse::number(text), parse::number(text)}};
    return {{parse::number(words[0]), parse::number(words[1])}};
}

// The slots keep the order that `parse::sides` gives: "4 8" becomes 4, 8, 4, 8. The setters for
// padding and corners pass them on in that same order.
Value sides(std::string_view text) {
    const auto words = parse::sides(text);
    return {{parse::number(words[0]), parse::number(words[1]), parse::number(words[2]), parse::number(words[3])}};
}

// The word is compared before any trimming, so "full" with a space beside it reaches the number
// parser and throws.
Value radius(std::string_view text) {
    return sides(text == "full" ? "10000" : text);
}

// The list is a template argument, so each list yields a function of its own whose address fits
// `Property::parse`. The value is the word's position in the list: "center" among `Aligns` is 1,
// which the setter casts back to the enumeration.
template <const std::string_view& Names>
Value oneOf(std::string_view text) {
    return {{static_cast<float>(parse::choice(text, Names))}};
}

// In the order of the enumerations that they stand for.
constexpr std::string_view Flags = "false true";
constexpr std::string_view Aligns = "start center end stretch between";
constexpr std::string_view Flows = "free row column grid";
constexpr std::string_view Presses = "none scale dim";
constexpr std::string_view Modes = "plain toggle radio";
constexpr std::string_view Fits = "cover contain stretch";
constexpr std::string_view Overflows = "shrink ellipsis";
// The positions also serve as two bits, 1 for x and 2 for y, so "both" at 3 has the two set.
// `setFlip` depends on this order.
constexpr std::string_view Flips = "none x y both";
constexpr auto flag = oneOf<Flags>;

// The colour is stored as a paint, so it takes the same path as `fill` when two values are
// blended.
Value color(std::string_view text) {
    return {.paint = parse::color(text)};
}

Value paint(std::string_view text) {
    return {.paint = parse::paint(text)};
}

/// A width and a colour, white when it is left out.
Value stroke(std::string_view text) {
    // Without a space, `min` turns "not found" into the length and the whole text is the width. In
    // "2 #FF0000" the colour part keeps its leading space, which `parse::color` trims. Text that
    // begins with a space leaves an empty width and throws.
    const std::size_t space = std::min(text.find(' '), text.size());
    const float width = parse::number(text.substr(0, space));
    // A width of 0 gets a transparent colour because blending lets a transparent end borrow the
    // other's colour: from "0" to "2 #FF0000" the stroke fades in as red and does not start from
    // white.
    const engine::Color4 usual = width > 0 ? engine::White : engine::Transparent;
    return {{width}, space < text.size() ? parse::color(text.substr(space)) : usual};
}

// Empty text is accepted and stands for no rule. Setting it replaces the rule that the object had
// with an empty expression.
Value rule(std::string_view text) {
    return {.rule = text.empty() ? Expression() : Expression::parse(text)};
}

// "auto" travels in the text slot with no rule beside it. `setLength` recognises it by that slot
// being filled, so other lengths must leave the text empty.
Value length(std::string_view text) {
    return text == "auto" ? Value{.text = "auto"} : rule(text);
}

Value plain(std::string_view text) {
    return {.text = std::string(text)};
}

// A line break is written as a backslash followed by an n. The search resumes at the break just
// put in, which cannot begin another match, so each pair is replaced once and the loop ends.
Value prose(std::string_view text) {
    std::string result(text);
    for (std::size_t at = result.find("\\n"); at != std::string::npos; at = result.find("\\n", at))
        result.replace(at, 2, "\n");
    return plain(result);
}

// The name is checked here so that a misspelt icon fails while parsing, but the value stays the
// name. Empty text passes, being the usual value. An icon whose code is 0 would count as missing,
// since 0 is how the theme says that it found none.
Value icon(std::string_view text) {
    if (!text.empty() && Theme::shared().findIcon(std::string(text)) == 0)
        throw std::invalid_argument("there is no icon '" + std::string(text) + "'");
    return plain(text);
}

// A name with a slash is passed on without a check; one without must have a file in `Config`.
Value font(std::string_view text) {
    if (text.find('/') == std::string_view::npos && Config::getFontFile(std::string(text)).empty())
        throw std::invalid_argument("there is no font '" + std::string(text) + "'");
    return plain(text);
}

// The corners are thrown away: the call is made for its errors, and `setPoints` parses the kept
// text again when the value is applied.
Value points(std::string_view text) {
    parse::points(text);
    return plain(text);
}

// The tests cannot be tied to controllers yet, because no object is at hand. The text is kept, and
// `setPages` parses it again to look the controllers up.
Value pages(std::string_view text) {
    PageTest::parseAll(text);
    return plain(text);
}

// Setters.

template <typename Argument>
Argument as(const Value& value) {
    // The order of the tests matters: bool is an arithmetic type too, and further down it would be
    // cast from a number instead of read by `flag()`. A type that none of the tests picks gets the
    // text.
    if constexpr (std::is_same_v<Argument, bool>)
        return value.flag();
    else if constexpr (std::is_enum_v<Argument>)
        return value.choice<Argument>();
    else if constexpr (std::is_arithmetic_v<Argument>)
        return static_cast<Argument>(value.number());
    else if constexpr (std::is_same_v<Argument, engine::Color4>)
        return value.color();
    else
        return value.text;
}

// `Class` and `Argument` are deduced from the setter's own signature, so the setter decides how
// the value is read: a bool parameter takes the flag, an integer one a cast number. `decay_t`
// strips const and reference, so that `as` returns a value and not a reference to a temporary. For
// an inherited setter, `Class` is the base that declares it.
template <typename Class, typename Argument>
void invoke(void (Class::*setter)(Argument), Object& object, const Value& value) {
    if (auto* target = object.as<Class>())
        (target->*setter)(as<std::decay_t<Argument>>(value));
}

/// Hands the value to those of the setters that the object's class has.
template <auto... Setters>
void call(Object& object, const Value& value) {
    (invoke(Setters, object, value), ...);
}

// Changes one member in a copy of the whole format and sets the copy, so attributes applied one
// after another keep each other's work. The member's type picks the reading of the value, as a
// setter's parameter does in `invoke`.
template <auto Member>
void format(Object& object, const Value& value) {
    if (auto* text = object.as<Text>()) {
        TextFormat changed = text->getFormat();
        changed.*Member = as<std::decay_t<decltype(changed.*Member)>>(value);
        text->setFormat(changed);
    }
}

// Works as `format` does, on a container's arrangement: setting `columns` after `layout` leaves
// the flow as it was.
template <auto Member>
void arrange(Object& object, const Value& value) {
    if (auto* container = object.as<Container>()) {
        Arrangement changed = container->getArrangement();
        changed.*Member = as<std::decay_t<decltype(changed.*Member)>>(value);
        container->setArrangement(changed);
    }
}

// Needs no class check, as the style belongs to `Object` itself. The edit sees the present style,
// so a new fill keeps the corners and the border.
template <typename Edit>
void restyle(Object& object, Edit edit) {
    BoxStyle style = object.getStyle();
    edit(style);
    object.setStyle(style);
}

// Writes the width and the colour together. A value of "3" therefore also turns the colour white,
// whatever it was before, because `stroke` fills in the colour that is left out.
template <float BoxStyle::*Width, engine::Color4 BoxStyle::*Color>
void setStroke(Object& object, const Value& value) {
    restyle(object, [&](BoxStyle& style) {
        style.*Width = value.number();
        style.*Color = value.color();
    });
}

void setFill(Object& object, const Value& value) {
    restyle(object, [&](BoxStyle& style) { style.fill = value.paint; });
}

void setRadius(Object& object, const Value& value) {
    const auto& radii = value.numbers;
    restyle(object, [&](BoxStyle& style) { style.corners = {radii[0], radii[1], radii[2], radii[3]}; });
}

// Giving an edge also clears `pinned` on that axis, and does so even when the rule is empty.
// `setLimit` below writes its rule and leaves `pinned` alone.
template <Axis Along, Expression Placement::Rules::*Member>
void setEdge(Object& object, const Value& value) {
    Placement::edit(object, [&](Placement& rules) {
        rules[Along].*Member = value.rule;
        rules[Along].pinned = false;
    });
}

template <Axis Along, Expression Placement::Rules::*Member>
void setLimit(Object& object, const Value& value) {
    Placement::edit(object, [&](Placement& rules) { rules[Along].*Member = value.rule; });
}

// Three cases meet here. Empty text clears the rule and returns to the axis's usual sizing; a rule
// is stored and also returns to the usual sizing, which undoes an earlier "auto"; "auto" clears
// the rule and hugs.
template <Axis Along>
void setLength(Object& object, const Value& value) {
    Placement::edit(object, [&](Placement& rules) {
        rules[Along].length = value.rule;
        rules[Along].sizing = value.text.empty() ? rules[Along].usualSizing : Sizing::Hug;
    });
}

template <Axis Along>
void setShift(Object& object, const Value& value) {
    Placement::setShift(object, Along, value.rule);
}

// For a text this is the font size, worked out once with the object's size at the time of the
// call; the rule itself is not kept. Empty text and "auto" both carry no rule and give the default
// size of a new `TextFormat`. For other objects the same value sets width and height.
void setSize(Object& object, const Value& value) {
    if (auto* text = object.as<Text>()) {
        text->setFontSize(value.rule ? value.rule.evaluate(object.getSize(), Y) : TextFormat().size);
    } else {
        setLength<X>(object, value);
        setLength<Y>(object, value);
    }
}

void setGrow(Object& object, const Value& value) {
    Placement::edit(object, [&](Placement& rules) { rules.grow = value.number(); });
}

void setFloating(Object& object, const Value& value) {
    Placement::edit(object, [&](Placement& rules) { rules.floating = value.flag(); });
}

void setPadding(Object& object, const Value& value) {
    object.setPadding({value.numbers[0], value.numbers[1], value.numbers[2], value.numbers[3]});
}

// The first number is the gap between lines and the second the gap between columns: "8 4" gives 8
// and 4, and "8" gives 8 for both.
void setGap(Object& object, const Value& value) {
    if (auto* container = object.as<Container>()) {
        container->setLineGap(value.numbers[0]);
        container->setColumnGap(value.numbers[1]);
    }
}

// The attribute is shared by texts and containers. Both calls are made, and each passes over an
// object that is not of its class.
void setAlign(Object& object, const Value& value) {
    format<&TextFormat::align>(object, value);
    arrange<&Arrangement::align>(object, value);
}

// A component hands the value to its child named "icon", which may be a component with such a
// child in turn; the recursion ends at an object that has none. The last call sets the object
// itself when it is an image.
void setIcon(Object& object, const Value& value) {
    auto* component = object.as<Component>();
    if (Object* child = component ? component->getChild("icon") : nullptr)
        setIcon(*child, value);
    call<&Image::setIcon>(object, value);
}

void setFlip(Object& object, const Value& value) {
    if (auto* image = object.as<Image>())
        image->setFlip((value.choice<int>() & 1) != 0, (value.choice<int>() & 2) != 0);
}

void setPoints(Object& object, const Value& value) {
    if (auto* graph = object.as<Graph>())
        graph->setPoints(parse::points(value.text));
}

// Selects the first page that each test lists and skips controllers that the component does not
// have. Tests are taken in order, so the last one wins when two name the same controller.
void setPages(Object& object, const Value& value) {
    auto* component = object.as<Component>();
    for (const PageTest& test : PageTest::parseAll(value.text)) {
        if (Controller* controller = component ? component->getController(test.controller) : nullptr)
            controller->setSelectedIndex(PageTest::indexOf(*controller, test.pages.front()));
    }
}

using Rules = Placement::Rules;
constexpr unsigned Any = Kinds::Any;
constexpr unsigned Images = Kinds::Shape | Kinds::Image;
constexpr unsigned Meters = Kinds::Progress | Kinds::Slider;
constexpr bool Blends = true;
constexpr bool Jumps = false;

// The columns follow the fields of `Property`. In each row the parser has to fill the slots that
// the setter reads: `setStroke` needs both a number and a paint, which `stroke` supplies. The
// usual value is text in the parser's own form, hence "0" for numbers, which refuse empty text,
// and "" for rules, which accept it. Flags and choices jump because a mixed position, such as 1.5,
// names no word.
constexpr Property Properties[] = {
    {"x", Any, rule, Blends, "", setEdge<X, &Rules::start>},
    {"y", Any, rule, Blends, "", setEdge<Y, &Rules::start>},
    {"cx", Any, rule, Blends, "", setEdge<X, &Rules::center>},
    {"cy", Any, rule, Blends, "", setEdge<Y, &Rules::center>},
    {"x2", Any, rule, Blends, "", setEdge<X, &Rules::end>},
    {"y2", Any, rule, Blends, "", setEdge<Y, &Rules::end>},
    {"right", Any, rule, Blends, "", setEdge<X, &Rules::endInset>},
    {"bottom", Any, rule, Blends, "", setEdge<Y, &Rules::endInset>},
    {"w", Any, length, Blends, "", setLength<X>},
    {"h", Any, length, Blends, "", setLength<Y>},
    {"size", Any, length, Blends, "", setSize},
    {"min-w", Any, rule, Blends, "", setLimit<X, &Rules::minLength>},
    {"min-h", Any, rule, Blends, "", setLimit<Y, &Rules::minLength>},
    {"max-w", Any, rule, Blends, "", setLimit<X, &Rules::maxLength>},
    {"max-h", Any, rule, Blends, "", setLimit<Y, &Rules::maxLength>},
    {"dx", Any, rule, Blends, "0", setShift<X>},
    {"dy", Any, rule, Blends, "0", setShift<Y>},
    {"pad", Any, sides, Blends, "0", setPadding},
    {"grow", Any, number, Blends, "0", setGrow},
    {"float", Any, flag, Jumps, "false", setFloating},

    {"fill", Any, paint, Blends, "#00000000", setFill},
    {"radius", Any, radius, Blends, "0", setRadius},
    {"border", Any, stroke, Blends, "0", setStroke<&BoxStyle::borderWidth, &BoxStyle::borderColor>},
    {"glow", Any, stroke, Blends, "0", setStroke<&BoxStyle::glowSize, &BoxStyle::glowColor>},
    {"color", Any, color, Blends, "#FFFFFF", call<&Object::setColor>},
    {"alpha", Any, number, Blends, "1", call<&Object::setAlpha>},
    {"rotation", Any, number, Blends, "0", call<&Object::setRotation>},
    {"scale", Any, pair, Blends, "1", [](Object& object, const Value& value) { object.setScale(value.pair()); }},
    {"pivot", Any, pair, Blends, "0.5", [](Object& object, const Value& value) { object.setPivot(value.pair()); }},
    {"anchored", Any, flag, Jumps, "false", call<&Object::setAnchored>},
    {"visible", Any, flag, Jumps, "true", call<&Object::setVisible>},
    {"z", Any, number, Jumps, "0", call<&Object::setSortingOrder>},
    {"touchable", Any, flag, Jumps, "true", call<&Object::setTouchable>},
    {"opaque", Any, flag, Jumps, "false", call<&Object::setOpaque>},
    {"enabled", Any, flag, Jumps, "true", call<&Object::setEnabled>},
    {"press", Any, oneOf<Presses>, Jumps, "none", call<&Object::setPressEffect>},
    {"sound", Any, plain, Jumps, "", call<&Object::setSound>},
    {"volume", Any, number, Jumps, "1", call<&Object::setSoundVolume>},

    {"layout", Kinds::Containers, oneOf<Flows>, Jumps, "free", arrange<&Arrangement::flow>},
    {"gap", Kinds::Containers, pair, Blends, "0", setGap},
    {"align", Kinds::Containers | Kinds::Texts, oneOf<Aligns>, Jumps, "start", setAlign},
    {"justify", Kinds::Containers, oneOf<Aligns>, Jumps, "start", arrange<&Arrangement::justify>},
    {"columns", Kinds::Containers, number, Jumps, "1", arrange<&Arrangement::columns>},
    {"column-w", Kinds::Containers, number, Jumps, "0", arrange<&Arrangement::columnWidth>},
    {"clip", Kinds::Containers | Kinds::Loader, flag, Jumps, "false", call<&Container::setClipped>},
    {"scroll", Kinds::Containers & ~Kinds::List, flag, Jumps, "false", call<&Container::setScrollable>},

    {"text", Kinds::Texts, prose, Jumps, "", call<&Object::setText>},
    {"font", Kinds::Texts, font, Jumps, "regular", format<&TextFormat::font>},
    {"spacing", Kinds::Texts, number, Blends, "0", format<&TextFormat::letterSpacing>},
    {"leading", Kinds::Texts, number, Blends, "1", format<&TextFormat::lineSpacing>},
    {"upper", Kinds::Text, flag, Jumps, "false", format<&TextFormat::uppercase>},
    {"valign", Kinds::Texts, oneOf<Aligns>, Jumps, "center", format<&TextFormat::verticalAlign>},
    {"lines", Kinds::Texts, number, Jumps, "0", format<&TextFormat::maxLines>},
    {"overflow", Kinds::Texts, oneOf<Overflows>, Jumps, "shrink", format<&TextFormat::overflow>},
    {"prompt", Kinds::Input, prose, Jumps, "", call<&TextInput::setPrompt>},
    {"prompt-color", Kinds::Input, color, Blends, "#FFFFFF", call<&TextInput::setPromptColor>},
    {"max-length", Kinds::Input, number, Jumps, "0", call<&TextInput::setMaxLength>},

    {"icon", Kinds::Image | Kinds::Components, icon, Jumps, "", setIcon},
    {"src", Kinds::Image, plain, Jumps, "", call<&Image::setSource>},
    {"fit", Kinds::Image | Kinds::Loader, oneOf<Fits>, Jumps, "cover", call<&Image::setFit, &Loader::setFit>},
    {"flip", Images, oneOf<Flips>, Jumps, "none", setFlip},
    {"amount", Images, number, Blends, "1", call<&Image::setFillAmount>},
    {"thickness", Kinds::Shape, number, Blends, "12", call<&Graph::setThickness>},
    {"points", Kinds::Shape, points, Jumps, "", setPoints},
    {"url", Kinds::Loader, plain, Jumps, "", call<&Loader::setUrl>},

    {"title", Kinds::Components, prose, Jumps, "", call<&Object::setText>},
    {"pages", Kinds::Components, pages, Jumps, "", setPages},
    {"mode", Kinds::Button, oneOf<Modes>, Jumps, "plain", call<&Button::setMode>},
    {"selected", Kinds::Button, flag, Jumps, "false", call<&Button::setSelected>},
    {"min", Meters, number, Jumps, "0", call<&ProgressBar::setMin>},
    {"max", Meters, number, Jumps, "100", call<&ProgressBar::setMax>},
    {"value", Meters, number, Blends, "0", call<&ProgressBar::setValue>},
    {"jump", Kinds::Slider, flag, Jumps, "false", call<&Slider::setJumpsToTouch>},
    {"item", Kinds::List, plain, Jumps, "", call<&List::setDefaultItem>},
    {"snap", Kinds::List, flag, Jumps, "false", call<&List::setSnapsToRows>},
    {"preview", Kinds::List, number, Jumps, "0", call<&List::setPreviewCount>},
};

} // namespace

// The match is exact and minds case, and the first row of a name wins, so names have to be unique.
// The pointer leads into a constant table and stays valid, which lets a `Setting` keep it.
const Property* Property::find(std::string_view name) {
    for (const Property& property : Properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

} // namespace ui
