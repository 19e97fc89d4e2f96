#pragma once

#include "Models/VLPad.h"
#include "Models/VLPage.h"
#include "engine/Ref.h"

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

/// One entry of a kit tutorial: a hit on a pad, or a switch to a page.
class VLTutorialStep : public engine::Ref {
public:
    /// Reads one element of a tutorial file. False when it names neither a page nor a pad of the grid.
    virtual bool init(const rapidjson::Value& json);

    /// The page's value for a page step. For a pad step, the grid index when the step was read from a
    /// file, and the pad number (counted from 1) when it was made by the recorder.
    virtual int getPadIndex() const { return padIndex_; }
    virtual void setPadIndex(int index) { padIndex_ = index; }
    virtual VLPad::Color getColor() const { return color_; }
    virtual void setColor(VLPad::Color color) { color_ = color; }
    /// Seconds from the start of the tutorial.
    virtual double getTime() const { return time_; }
    virtual void setTime(double seconds) { time_ = seconds; }
    virtual int getState() const { return state_; }
    virtual void setState(int state) { state_ = state; }

    /// The page switched to, or the page that the pad lies on; invalid for a pad outside the grid.
    virtual VLPage getPage() const;
    /// The colour as the tutorial file spells it; empty for a colour that the file has no name for.
    virtual std::string getColorName() const;
    virtual bool isPage() const;

private:
    int padIndex_ = 0;
    VLPad::Color color_{};
    double time_ = 0.0;
    int state_ = 0;
};

/// A group of a tutorial's sequence: the values that were played together.
class VLSequencedTutorialStep : public VLTutorialStep {
public:
    virtual bool init() { return true; }
    /// Reads an array of integers.
    bool init(const rapidjson::Value& json) override;

    std::vector<int> values;
};
