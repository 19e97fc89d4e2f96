#pragma once

#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "support/Engine.h"
#include "support/Ui.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

} // namespace engine

namespace test {

/// An empty running scene with a root, and a package "Test" that a test writes its items into.
class Stage : public testing::Test, public Ui {
protected:
    explicit Stage(engine::Size frame = {540, 960}) : engine_(frame) {
        engine::FileUtils::shared()->createDirectory(engine_.path("Test"));
        ui::Package::add(engine_.path("Test"));
        root_ = engine::makeRef<ui::Root>(engine_.show());
    }

    /// `item` may lie in a subfolder, or in another package as "../Other/item".
    void write(const std::string& item, const std::string& xml) {
        const auto file = std::filesystem::path(engine_.path("Test/" + item + ".xml")).lexically_normal();
        engine::FileUtils::shared()->createDirectory(file.parent_path());
        engine::FileUtils::shared()->writeFile(file, xml);
    }

    /// Shows a full-screen component with these children.
    ui::Component& show(const std::string& children) {
        const std::string item = "view" + std::to_string(++views_);
        write(item, "<component>" + children + "</component>");
        auto* view = ui::Package::createObject("Test", item)->as<ui::Component>();
        root_->removeChildren();
        root_->addChild(view);
        return *view;
    }

    /// In the root's coordinates, to the nearest unit.
    static engine::Rect box(const std::string& path) {
        const ui::Object& object = get(path);
        const engine::Vec2 corner = object.localToGlobal();
        return {std::round(corner.x), std::round(corner.y), std::round(object.getWidth()),
                std::round(object.getHeight())};
    }

    /// Notes `label` each time the object sends the event.
    void note(const std::string& path, ui::UIEvent type, const std::string& label) {
        get(path).addEventListener(type, [this, label](ui::EventContext&) { notes_.push_back(label); });
    }

    /// What was noted since the last call, joined by spaces.
    std::string noted() {
        std::string all;
        for (const std::string& label : std::exchange(notes_, {}))
            all += (all.empty() ? "" : " ") + label;
        return all;
    }

    Engine engine_;
    engine::RefPtr<ui::Root> root_;
    std::vector<std::string> notes_;

private:
    int views_ = 0;
};

} // namespace test
