/*
 * Turns the XML of one item into a checked `Element` tree. `read` starts at the root and
 * `readElement` recurses through the children, while attributes pass through `expand` and
 * `propertyOf` to become settings. Settings are layered with `overlay`, weakest first: what the
 * tag implies, the theme's defaults, the styles, the node's own attributes. A `use` starts from a
 * copy of the finished item instead of the first two layers. References to siblings are checked
 * last, when all children of a box are known.
 */
#include "package/ItemReader.h"

#include "package/Tag.h"
#include "ui/Container.h"
#include "ui/Transition.h"

namespace ui {
namespace {

bool isAmong(std::string_view name, std::string_view names) {
    const std::vector<std::string> words = parse::split(names);
    return std::find(words.begin(), words.end(), name) != words.end();
}

bool sets(const Settings& settings, std::string_view names) {
    return std::any_of(settings.begin(), settings.end(),
                       [&](const Setting& setting) { return isAmong(setting.property->name, names); });
}

/// Puts `top` over `base`, which also loses the layout rules that would contradict it.
void overlay(Settings& base, const Settings& top) {
    struct AxisNames {
        std::string_view positions, start, ends, length;
    };
    const auto drop = [&](std::string_view names) {
        std::erase_if(base, [&](const Setting& setting) { return isAmong(setting.property->name, names); });
    };
    if (base.empty()) {
        base = top;
        return;
    }
    for (const AxisNames& axis :
         {AxisNames{"x cx x2 right", "x", "x2 right", "w"}, AxisNames{"y cy y2 bottom", "y", "y2 bottom", "h"}}) {
        // A position in `top` replaces all positions of that axis in `base`: with `x` and `w`
        // below and `right` on top, `x` goes and `right` and `w` remain.
        if (sets(top, axis.positions))
            drop(axis.positions);
        // A start and an end together already fix the length, so `x` and `right` on top also drop
        // a `w` from `base`.
        if (sets(top, axis.start) && sets(top, axis.ends))
            drop(axis.length);
    }
    for (const Setting& setting : top) {
        std::erase_if(base, [&](const Setting& old) { return old.property == setting.property; });
        base.push_back(setting);
    }
}

/// What a shorthand stands for; any other attribute stands for itself.
Attributes expand(const std::string& name, const std::string& value, unsigned kind) {
    // For text kinds `size` is no shorthand and falls through to the last line as an attribute in
    // its own right.
    if (name == "size" && (kind & Kinds::Texts) == 0)
        return {{"w", value}, {"h", value}};
    if (name == "center")
        return parse::choice(value, "false true") == 1 ? Attributes{{"cx", "50%"}, {"cy", "50%"}} : Attributes();
    if (name == "over")
        return {{"x", value + ".x"}, {"y", value + ".y"}, {"w", value + ".w"}, {"h", value + ".h"}};
    if (name == "inset") {
        const auto sides = parse::sides(value);
        return {{"y", sides[0]}, {"right", sides[1]}, {"bottom", sides[2]}, {"x", sides[3]}};
    }
    return {{name, value}};
}

/// Replaces the entry of the same name, so that a variant can redefine a controller or a transition.
template <typename Named>
void put(std::vector<Named>& entries, Named entry) {
    std::erase_if(entries, [&](const Named& old) { return old.name == entry.name; });
    entries.push_back(std::move(entry));
}

// Reads keys written as `time: value~ease` and separated by semicolons; a key without an ease
// takes the track's. Times may repeat but not go back, and at least one timed key is required,
// which `readTrack` relies on.
Keyframes parseKeys(const Property& property, std::string_view text, Ease ease) {
    Keyframes frames{&property};
    for (const std::string& key : parse::split(text, ';')) {
        const std::size_t colon = key.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("'" + key + "' is not time: value");
        const std::size_t tilde = key.find('~', colon);
        // In `0.5: 20~linear` the colon is at 3 and the tilde at 7, so three characters are cut
        // out and trimmed to `20`. Without a tilde the length is huge and `substr` stops at the
        // end of the key.
        const Value value = property.parse(parse::trim(std::string_view(key).substr(colon + 1, tilde - colon - 1)));
        // A `stop` key has a value but no time, so it is taken out before the time is parsed and
        // does not count as a key.
        if (key.starts_with("stop")) {
            frames.stopValue = value;
            continue;
        }
        const float time = parse::number(key.substr(0, colon));
        if (!frames.keys.empty() && time < frames.keys.back().time)
            throw std::invalid_argument("the key '" + key + "' is earlier than the one before it");
        frames.keys.push_back({time, value, tilde == std::string::npos ? ease : parse::ease(key.substr(tilde + 1))});
    }
    if (frames.keys.empty())
        throw std::invalid_argument("'" + std::string(property.name) + "' has no keys");
    return frames;
}

} // namespace

ItemReader::ItemReader(ItemPath path, const std::string& file) : path_(std::move(path)), file_(file) {}

std::shared_ptr<const Element> ItemReader::read() {
    const std::shared_ptr<Element> root = readElement(file_.root());
    if (root->kind == Kinds::Group)
        file_.fail(file_.root(), "a group cannot be an item; give a component a layout");
    // The root has no siblings, so an item whose root refers to one is refused.
    checkSiblings(*root, {});
    // The item's own URL goes in front of those copied from a used item, which gives the chain
    // from variant to base.
    root->urls.insert(root->urls.begin(), path_.url());
    return root;
}

std::shared_ptr<Element> ItemReader::readElement(pugi::xml_node node) {
    const std::shared_ptr<Element> element = startElement(node);
    const bool isUse = node.name() == std::string_view("use");
    element->place = file_.placeOf(node);
    element->name = node.attribute("name").value();
    overlay(element->settings, readSettings(node, element->kind, isUse ? "name if goto item" : "name if goto"));

    // Defaults that depend on other settings wait until styles and attributes are in, so that an
    // `align` from either wins.
    const Value* layout = element->find("layout");
    if (layout && layout->choice<Flow>() == Flow::Row && !element->find("align"))
        overlay(element->settings, parseSettings(node, element->kind, {{"align", "center"}}));
    if (element->kind == Kinds::Shape && !sets(element->settings, "fill border"))
        overlay(element->settings, parseSettings(node, element->kind, {{"fill", "#FFFFFF"}}));
    // A `use` adds its `if` to one that the item may already have, and both are kept, while `goto`
    // below replaces the item's. Only at the root do the element's own controllers take
    // precedence.
    if (node.attribute("if"))
        element->shownIf.push_back(readTests(node, "if", node == file_.root()));
    if (node.attribute("goto"))
        element->goesTo = readTests(node, "goto", node == file_.root());

    for (const pugi::xml_node child : node.children())
        readChild(*element, child);
    // This waits for the whole loop above, since a child may refer to a sibling written after it.
    for (const auto& child : element->children)
        checkSiblings(*child, element->children);
    return element;
}

std::shared_ptr<Element> ItemReader::startElement(pugi::xml_node node) {
    const std::string name = node.name();
    if (name == "use") {
        const ItemPath used = pathOf(node, file_.required(node, "item"));
        // The stored item is shared by all its uses, so changes go into a copy, whose children are
        // still the shared ones. `pathOf` has already refused an item without a file, so `find`
        // gives an element or throws.
        return std::make_shared<Element>(*file_.at(node, [&] { return ItemStore::shared().find(used); }));
    }
    const Tag* tag = Tag::find(name);
    if (!tag)
        file_.fail(node, name.empty() ? "text belongs in an attribute" : "there is no element <" + name + ">");
    auto element = std::make_shared<Element>();
    element->tag = name;
    element->kind = tag->kind;
    element->settings = parseSettings(node, tag->kind, tag->implied);
    overlay(element->settings, parseSettings(node, tag->kind, Theme::shared().getDefaults(name)));
    return element;
}

void ItemReader::readChild(Element& parent, pugi::xml_node node) {
    const std::string name = node.name();
    const bool declares = isAmong(name, "controller transition set");
    // `when` is allowed in every element. Controllers, transitions and sets need a component, and
    // other children need a container; a `use` is judged by the `kind` copied from its item.
    if (name != "when" && (parent.kind & (declares ? Kinds::Components : Kinds::Containers)) == 0)
        file_.fail(node, "<" + parent.tag + "> cannot hold " + (name.empty() ? "text" : "<" + name + ">"));

    if (name == "when") {
        parent.whens.push_back(readWhen(node, parent.kind));
    } else if (name == "controller") {
        put(parent.controllers, readController(node));
    } else if (name == "transition") {
        put(parent.animations, readTransition(node));
    } else if (name == "set") {
        parent.overrides.push_back(
            {file_.placeOf(node), file_.required(node, "path"), readSettings(node, Kinds::Any, "path")});
    } else {
        parent.children.push_back(readElement(node));
    }
}

void ItemReader::checkSiblings(const Element& element,
                               const std::vector<std::shared_ptr<const Element>>& siblings) const {
    const auto check = [&](const Settings& settings) {
        for (const Setting& setting : settings) {
            for (const std::string& name : setting.value.rule.siblingNames()) {
                if (std::none_of(siblings.begin(), siblings.end(),
                                 [&](const auto& other) { return other->name == name; }))
                    throw PackageError(element.place + ": there is no sibling '" + name + "' in the same box");
            }
        }
    };
    check(element.settings);
    for (const Element::When& when : element.whens)
        check(when.settings);
}

ItemPath ItemReader::pathOf(pugi::xml_node node, const std::string& reference) const {
    // A reference without a scheme gets `//` in front. `button` then has no slash after it, splits
    // into nothing and means this item's own folder, while `Common/button` splits into package and
    // item. An unknown package yields an empty folder, for which `fileOf` finds nothing.
    const auto [package, item] = ItemStore::splitUrl(reference.starts_with("ui://") ? reference : "//" + reference);
    const ItemPath path = package.empty() ? ItemPath{path_.folder, reference}
                                          : ItemPath{ItemStore::shared().folderOf(package, path_.folder), item};
    if (ItemStore::shared().fileOf(path).empty())
        file_.fail(node, "there is no item '" + reference + "'");
    return path;
}

Settings ItemReader::readSettings(pugi::xml_node node, unsigned kind, std::string_view others) const {
    Settings settings;
    for (const std::string& name : parse::split(node.attribute("style").value())) {
        const Attributes* style = Theme::shared().findStyle(name);
        if (!style)
            file_.fail(node, "there is no style '" + name + "'");
        overlay(settings, parseSettings(node, kind, *style));
    }
    Attributes own;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        // An `item` reference becomes a full URL here, because a plain name is relative to this
        // item's folder and the element may be used from another package.
        if (name != "style" && !isAmong(name, others))
            own.emplace_back(name, name == "item" ? pathOf(node, attribute.value()).url() : attribute.value());
    }
    overlay(settings, parseSettings(node, kind, own));
    return settings;
}

Settings ItemReader::parseSettings(pugi::xml_node node, unsigned kind, const Attributes& attributes) const {
    Settings settings;
    for (const auto& [written, text] : attributes) {
        try {
            for (const auto& [name, value] : expand(written, text, kind)) {
                const Property& property = propertyOf(node, kind, name);
                // A later attribute wins: on a shape, `size="50" w="80"` gives `w` 80 and `h` 50,
                // but in the other order both are 50. Unlike `overlay`, this keeps `x` beside
                // `right`, so one node can set both.
                std::erase_if(settings, [&](const Setting& old) { return old.property == &property; });
                settings.push_back({&property, property.parse(value)});
            }
        } catch (const std::invalid_argument& error) {
            file_.fail(node, written + ": " + error.what());
        }
    }
    return settings;
}

const Property& ItemReader::propertyOf(pugi::xml_node node, unsigned kind, const std::string& name) const {
    const Property* property = Property::find(name);
    if (!property || (property->kinds & kind) == 0)
        file_.fail(node, std::string("<") + node.name() + "> has no attribute '" + name + "'");
    return *property;
}

Element::Tests ItemReader::readTests(pugi::xml_node node, const char* attribute, bool ownFirst) const {
    auto tests = file_.at(node, [&] { return PageTest::parseAll(file_.required(node, attribute)); });
    // An empty list must not pass, since a condition with no clauses always holds, and a trigger
    // with no tests means `enter`.
    if (tests.empty())
        file_.fail(node, std::string("'") + attribute + "' names no page");
    return {file_.placeOf(node), std::move(tests), ownFirst};
}

Element::Pages ItemReader::readController(pugi::xml_node node) const {
    file_.allowOnly(node, "name pages page");
    const std::string pages = file_.required(node, "pages");
    Element::Pages controller{file_.required(node, "name"), parse::split(pages)};
    if (controller.pages.empty())
        file_.fail(node, "a controller needs a page");
    if (const pugi::xml_attribute first = node.attribute("page"))
        controller.first = file_.at(node, [&] { return parse::choice(first.value(), pages); });
    return controller;
}

Element::When ItemReader::readWhen(pugi::xml_node node, unsigned kind) const {
    // A `when` on a nested `use` is written in the item around it, so the used item's own
    // controllers do not come first there. In any other element, the root included, they do.
    const bool onUse = node.parent() != file_.root() && node.parent().name() == std::string_view("use");
    Element::When when{readTests(node, "is", !onUse), readSettings(node, kind, "is tween"), {}};
    std::vector<std::string> words = parse::split(node.attribute("tween").value());
    file_.at(node, [&] {
        // The ease may be left out. `0.3 linear 0.1` loses its second word and becomes `0.3 0.1`,
        // so the delay is then the second word in either form.
        if (words.size() > 1 && std::isalpha(static_cast<unsigned char>(words[1][0]))) {
            when.tweening.ease = parse::ease(words[1]);
            words.erase(words.begin() + 1);
        }
        when.tweening.seconds = words.empty() ? 0 : parse::number(words[0]);
        when.tweening.delay = words.size() < 2 ? 0 : parse::number(words[1]);
    });
    return when;
}

Element::Animation ItemReader::readTransition(pugi::xml_node node) const {
    file_.allowOnly(node, "name on repeat duration");
    Element::Animation animation;
    animation.name = file_.required(node, "name");
    for (const pugi::xml_node child : node.children()) {
        if (child.name() == std::string_view("track")) {
            readTrack(child, animation);
        } else if (child.name() == std::string_view("label")) {
            const float time = file_.at(child, [&] { return parse::number(file_.required(child, "time")); });
            animation.labels[file_.required(child, "name")] = time;
            animation.duration = std::max(animation.duration, time);
        } else {
            file_.fail(child, "a transition holds only <track> and <label>");
        }
    }

    const std::string repeat = node.attribute("repeat").as_string("1");
    file_.at(node, [&] {
        animation.times = repeat == "forever" ? Transition::Forever : static_cast<int>(parse::number(repeat));
        // Up to here the duration is the latest label or key, such as 0.8 for a label at 0.8 and a
        // last key at 0.5. The attribute is read after the children so that it replaces this,
        // whether longer or shorter.
        if (const pugi::xml_attribute duration = node.attribute("duration"))
            animation.duration = parse::number(duration.value());
    });
    // Three cases are kept apart: no `on` leaves the trigger unset, `enter` sets it to empty
    // tests, and anything else must name pages.
    if (const pugi::xml_attribute on = node.attribute("on"))
        animation.trigger = on.value() == std::string_view("enter") ? Element::Tests() : readTests(node, "on", true);
    return animation;
}

void ItemReader::readTrack(pugi::xml_node node, Element::Animation& animation) const {
    const Ease ease = file_.at(node, [&] { return parse::ease(node.attribute("ease").as_string("linear")); });
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (isAmong(attribute.name(), "target ease"))
            continue;
        // Each remaining attribute becomes a track of its own, so `x` and `y` on one node give two
        // tracks with the same target.
        const Property& property = propertyOf(node, Kinds::Any, attribute.name());
        auto frames =
            std::make_shared<Keyframes>(file_.at(node, [&] { return parseKeys(property, attribute.value(), ease); }));
        // The last key has the latest time, since `parseKeys` refuses times that go back. This
        // must stay ahead of the move in the next line.
        animation.duration = std::max(animation.duration, frames->keys.back().time);
        animation.tracks.push_back({file_.placeOf(node), node.attribute("target").value(), std::move(frames)});
    }
}

} // namespace ui
