/*
 * Builds live objects from parsed package elements. Each object is made, filled with controllers,
 * children, settings, bindings and transitions, and then finished, with children going through the
 * same steps recursively. A stack of enclosing components supplies the parent for new children and
 * the controllers that page conditions refer to. References to missing controllers, pages or
 * children end the build with a PackageError that names the place.
 */
#include "package/Builder.h"

#include "layout/Layout.h"
#include "package/Tag.h"
#include "package/WhenBinding.h"
#include "ui/Ui.h"

namespace ui {
namespace {

/// Keeps the listener of `goto` apart from the program's own.
constexpr int GotoTag = std::numeric_limits<int>::min();

// Turns page names into indexes once, so that a misspelt page or controller is reported while
// building.
Condition::Clause clauseOf(const PageTest& test, Controller* controller, const std::string& place) {
    if (!controller)
        throw PackageError(place + ": there is no controller '" + test.controller + "'");
    Condition::Clause clause{controller, {}, test.negated};
    for (const std::string& page : test.pages) {
        clause.pages.push_back(PageTest::indexOf(*controller, page));
        if (clause.pages.back() < 0)
            throw PackageError(place + ": the controller '" + test.controller + "' has no page '" + page + "'");
    }
    return clause;
}

// The clauses are thrown away; only the errors matter. An object that is no component has no
// controllers, so a page test in its "pages" setting fails.
void checkPages(Object& object, const Settings& settings, const std::string& place) {
    auto* component = object.as<Component>();
    for (const Setting& setting : settings) {
        if (setting.property->name != "pages")
            continue;
        for (const PageTest& test : PageTest::parseAll(setting.value.text))
            clauseOf(test, component ? component->getController(test.controller) : nullptr, place);
    }
}

} // namespace

engine::RefPtr<Object> Builder::build(const std::shared_ptr<const Element>& element) {
    const engine::RefPtr<Object> object = make(*element);
    fill(*object, element);
    finish(*object, true);
    return object;
}

// Expects a known tag, as the result of the lookup is used unchecked. The object comes back
// suspended, and stays so until finish.
engine::RefPtr<Object> Builder::make(const Element& element) const {
    const Tag& tag = *Tag::find(element.tag);
    engine::RefPtr<Object> object;
    // Urls are tried in order, and the first with a bound class wins.
    for (auto url = element.urls.begin(); !object && url != element.urls.end(); ++url)
        object = ObjectFactory::createBound(*url);
    if (object && (element.kind & Kinds::Components) == 0)
        throw PackageError(element.place + ": a component class is bound to this <" + element.tag + ">");
    if (!object && tag.make)
        object = tag.make();
    else if (!object)
        object = tag.kind == Kinds::Loader ? static_cast<Object*>(ObjectFactory::createLoader())
                                           : ObjectFactory::createTextInput();

    object->name_ = element.name;
    object->itemUrl_ = element.urls.empty() ? std::string() : element.urls.front();
    Placement& rules = Placement::of(*object);
    const Value* scroll = element.find("scroll");
    const bool scrolls = scroll && scroll->flag();
    // A scrolling element fills its space on both axes instead of taking the tag's usual sizing.
    rules.setUsualSizing(scrolls ? Sizing::Fill : tag.width, scrolls ? Sizing::Fill : tag.height);
    rules.yields |= tag.kind == Kinds::Group;
    rules.suspended = true;
    return object;
}

void Builder::fill(Object& object, const std::shared_ptr<const Element>& element) {
    auto* component = object.as<Component>();
    if (component) {
        // Controllers come first, because the children's conditions and the settings below may
        // name them.
        addControllers(*component, *element);
        scopes_.push_back(component);
    }
    addChildren(*element, object.as<Group>());
    // The component leaves the stack before its own conditions are resolved, so findController can
    // tell its own controllers from the outer ones.
    if (component)
        scopes_.pop_back();

    applySettings(object, element->settings, element->place);
    // Overrides reach into children by path, so they need the finished children. They come after
    // the component's own settings, and only components may have them.
    for (const Element::Override& change : element->overrides)
        applySettings(childAt(*component, change.path, change.place), change.settings, change.place);
    bindPages(object, element);
    // Transitions come last, since their tracks look up children too.
    for (const Element::Animation& animation : element->animations)
        addTransition(*component, animation);
}

// Ends the suspension before any layout, and calls onConstruct last, when the object is filled.
void Builder::finish(Object& object, bool layOut) const {
    Placement::of(object).suspended = false;
    object.layoutStale_ = true;
    if (layOut)
        Layout::placeAlone(object);
    object.onConstruct();
}

void Builder::addControllers(Component& component, const Element& element) const {
    const auto add = [&](const Element::Pages& pages) {
        component.controllers_.push_back(engine::makeRef<Controller>(pages.name, pages.pages));
        component.controllers_.back()->setSelectedIndex(pages.first);
    };
    std::for_each(element.controllers.begin(), element.controllers.end(), add);
    // A button gets a "button" controller with the pages up and down unless the element has
    // declared one by that name.
    if ((element.kind == Kinds::Button || component.as<Button>()) && !component.getController("button"))
        add({"button", {"up", "down"}});
}

// Members of a group become children of the nearest enclosing component and only point to their
// group. The stack must therefore hold a component whenever there are children.
void Builder::addChildren(const Element& element, Group* group) {
    for (const auto& described : element.children) {
        const engine::RefPtr<Object> child = make(*described);
        const auto add = [&] {
            child->group_ = group;
            scopes_.back()->addChild(child);
        };
        // A group must be in place before its members join it. Anything else is complete before it gets a parent, and
        // a component also has a size by the time it is constructed.
        const bool isGroup = described->kind == Kinds::Group;
        if (isGroup)
            add();
        fill(*child, described);
        finish(*child, !described->urls.empty() && (described->kind & Kinds::Components) != 0);
        if (!isGroup)
            add();
    }
}

void Builder::applySettings(Object& object, const Settings& settings, const std::string& place) const {
    checkPages(object, settings, place);
    // Whether a button can be selected depends on its mode, wherever that is written.
    for (const bool late : {false, true}) {
        // The first pass applies everything except "selected", in written order; the second
        // applies only "selected".
        for (const Setting& setting : settings) {
            if ((setting.property->name == "selected") == late)
                setting.property->apply(object, setting.value);
        }
    }
}

void Builder::bindPages(Object& object, const std::shared_ptr<const Element>& element) const {
    if (!element->shownIf.empty()) {
        // The tests are gathered into one condition with a single binding. Several bindings would
        // overwrite each other's setOnPage.
        Condition shown;
        for (const Element::Tests& tests : element->shownIf) {
            const Condition part = resolve(tests, object);
            shown.clauses.insert(shown.clauses.end(), part.clauses.begin(), part.clauses.end());
        }
        object.bindings_.push_back(
            std::make_unique<ConditionBinding>(shown, [&object](bool holds) { object.setOnPage(holds); }));
    }
    if (!element->whens.empty()) {
        std::vector<Condition> conditions;
        for (const Element::When& when : element->whens) {
            // Settings that apply only under a condition are checked now, even if that condition
            // does not hold yet.
            checkPages(object, when.settings, when.tests.place);
            conditions.push_back(resolve(when.tests, object));
        }
        // Conditions are in the same order as the element's whens, and the shared element is
        // passed along with them.
        object.bindings_.push_back(std::make_unique<WhenBinding>(object, element, std::move(conditions)));
    }
    if (element->goesTo)
        bindGoto(object, resolve(*element->goesTo, object));
}

// Links both ways: a click selects the pages, and for a button the pages in turn decide whether it
// is selected. The click handler captures its own copy of the condition, so the original can be
// moved into the binding.
void Builder::bindGoto(Object& object, Condition pages) const {
    auto* button = object.as<Button>();
    const auto go = [pages, button](EventContext&) {
        const bool switchedOff = button && button->getMode() == Button::Mode::Toggle && !button->isSelected();
        for (const Condition::Clause& clause : pages.clauses) {
            // Only the first page of each clause is a target, so a clause must name at least one.
            const int page = clause.pages.front();
            // A toggle that was switched off has to leave its page: from page 2 it goes to page 0,
            // and from page 0 to page 1.
            clause.controller->setSelectedIndex(!switchedOff ? page : page == 0 ? 1 : 0);
        }
    };
    object.addClickListener(go, GotoTag);
    if (button) {
        button->followsPage_ = true;
        object.bindings_.push_back(
            std::make_unique<ConditionBinding>(std::move(pages), [button](bool holds) { button->setSelected(holds); }));
    }
}

void Builder::addTransition(Component& component, const Element::Animation& animation) const {
    Transition* transition =
        component.transitions_.emplace_back(engine::makeRef<Transition>(component, animation.name));
    transition->labels_ = animation.labels;
    transition->duration_ = animation.duration;
    transition->times_ = animation.times;
    for (const auto& track : animation.tracks) {
        // A track without a target path keeps a null target; a path that leads nowhere throws.
        Object* target = track.target.empty() ? nullptr : &childAt(component, track.target, track.place);
        transition->tracks_.push_back({track.frames, target});
    }
    if (animation.trigger) {
        // A trigger without tests means playing on every entry; otherwise the resolved condition
        // drives setAutomatic.
        transition->playsOnEveryEntry_ = animation.trigger->all.empty();
        component.bindings_.push_back(std::make_unique<ConditionBinding>(
            resolve(*animation.trigger, component), [transition](bool holds) { transition->setAutomatic(holds); }));
        // A condition that holds from the start has not come true: the component starts in the last pose.
        if (!transition->playsOnEveryEntry_ && std::exchange(transition->pending_, false))
            transition->pose(transition->duration_);
    }
}

Condition Builder::resolve(const Element::Tests& tests, Object& object) const {
    Condition condition;
    for (const PageTest& test : tests.all)
        condition.clauses.push_back(
            clauseOf(test, findController(test.controller, object, tests.ownFirst), tests.place));
    return condition;
}

// Searches the enclosing components from the innermost outwards. The object's own controller wins
// at once when ownFirst is set, and otherwise serves only if no outer one has the name. Null means
// that neither was found.
Controller* Builder::findController(const std::string& name, Object& object, bool ownFirst) const {
    auto* component = object.as<Component>();
    Controller* own = component ? component->getController(name) : nullptr;
    for (auto scope = scopes_.rbegin(); !(own && ownFirst) && scope != scopes_.rend(); ++scope) {
        if (Controller* outer = (*scope)->getController(name))
            return outer;
    }
    return own;
}

// Throws instead of returning null, so callers can use the reference directly.
Object& Builder::childAt(Component& component, const std::string& path, const std::string& place) {
    Object* child = component.getChildByPath(path);
    if (!child)
        throw PackageError(place + ": there is no child '" + path + "'");
    return *child;
}

} // namespace ui
