#pragma once

#include "animation/Track.h"
#include "package/Condition.h"

#include <map>

namespace ui {

/// What an item file says about one object, checked and ready to be built any number of times.
/// A `use` is the root element of its item with the changes already made. Each `place` is "file:line".
struct Element {
    struct Tests {
        std::string place;
        std::vector<PageTest> all;
        /// The element's own controllers come before those around it.
        bool ownFirst = false;
    };

    struct Pages {
        std::string name;
        std::vector<std::string> pages;
        int first = 0;
    };

    struct Tweening {
        float seconds = 0;
        Ease ease = Ease::QuadOut;
        float delay = 0;
    };

    struct When {
        Tests tests;
        Settings settings;
        Tweening tweening;
    };

    struct Override {
        std::string place;
        std::string path;
        Settings settings;
    };

    struct Animation {
        struct TargetedFrames {
            std::string place;
            std::string target;
            std::shared_ptr<const Keyframes> frames;
        };

        std::string name;
        std::vector<TargetedFrames> tracks;
        std::map<std::string, float> labels;
        float duration = 0;
        int times = 1;
        /// Without tests, it plays whenever the component is on stage.
        std::optional<Tests> trigger;
    };

    /// The value that the element gives the property, else null.
    const Value* find(std::string_view property) const;

    std::string place;
    std::string tag;
    /// One of `Kinds`.
    unsigned kind = 0;
    std::string name;
    /// The item that this element is, then the item that one is a variant of, and so on.
    std::vector<std::string> urls;
    Settings settings;
    std::vector<Tests> shownIf;
    std::optional<Tests> goesTo;
    std::vector<When> whens;
    std::vector<Pages> controllers;
    std::vector<Override> overrides;
    std::vector<Animation> animations;
    std::vector<std::shared_ptr<const Element>> children;
};

inline const Value* Element::find(std::string_view property) const {
    for (const Setting& setting : settings) {
        if (setting.property->name == property)
            return &setting.value;
    }
    return nullptr;
}

} // namespace ui
