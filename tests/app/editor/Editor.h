#pragma once

#include "Scenes/VLKitEditorScene.h"
#include "support/App.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace test {

/// The smallest concrete editor: a cell for each of the 24 pads.
class GridEditorScene : public VLKitEditorScene {
public:
    Cell& cell(int index) const { return *cells_.at(static_cast<std::size_t>(index)); }

protected:
    void populatePadsAndListeners() override;
};

/// Works the kit editor by touch, in an app that has reached its play screen.
class Editor {
public:
    // Items of the colour lists.
    static constexpr int Pink = 0;
    static constexpr int Orange = 1;
    static constexpr int Green = 2;
    static constexpr int Blue = 4;

    static inline const std::string Pad = "menu.n85.";
    static inline const std::string Trim = "menu.compEditSound.";
    static inline const std::string Mic = "menu.mic.";

    explicit Editor(App& app) : app_(app) {}

    void open(VLPadsKit* kit = nullptr);
    static bool isOpen();
    static GridEditorScene& scene();
    static VLKitEditorPad* pad(int index) { return scene().cell(index).getPad(); }

    /// Each of these returns when nothing is loading any more.
    void tap(const std::string& path, int times = 1);
    void select(int cell);
    /// Opens the trim editor on `sound`, as the device's only one. Returns its path.
    std::string openDeviceSound(const Clip& sound);
    /// Moves the handles to these fractions and chooses the colour.
    void cut(float start, float end, int color);
    /// Makes a pad of a whole one-second tone. Returns the path of its file.
    std::string addTone(int cell, double hertz, int color = Pink);
    /// Leaves the take on the microphone's preview page.
    void record(double hertz);
    void type(const std::string& input, const std::string& text);
    /// Opens the save form and fills it in.
    void describe(const std::string& name);
    /// Returns the kit once it is on the play screen.
    VLUserKit* save();

    /// What the play screen makes of a press on a pad, over a second and a half.
    Clip play(int index);
    void waitForPads();
    /// What sounds over the next moment.
    Clip listen(float seconds = 0.3f);
    static bool shows(const std::string& text);

private:
    void settle();

    App& app_;
    TempFolder sounds_;
    int soundCount_ = 0;
};

} // namespace test
