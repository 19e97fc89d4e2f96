#pragma once

#include "Options.h"
#include "engine/Scene.h"
#include "ui/Root.h"

#include <iosfwd>

namespace uiview {

/// One item on the theme's background. Everything throws `std::runtime_error` for what is not there.
class ItemScene : public engine::Scene {
public:
    ItemScene(const std::string& package, const std::string& item);

    void apply(const Options::Step& step);
    void printTree(std::ostream& out) const;

private:
    /// Splits "a.b.name" into the object at "a.b" and "name".
    std::pair<ui::Object*, std::string> locate(const std::string& path) const;

    engine::RefPtr<ui::Root> root_;
    ui::Object* item_;
};

} // namespace uiview
