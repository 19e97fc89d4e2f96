/*
 * Reads tutorial steps from JSON. A single index field holds either a pad or a page value, and the
 * page test tells them apart. A sequenced step reads a plain array of integers instead and leaves
 * the inherited fields untouched.
 */
#include "Models/VLTutorialStep.h"

#include "Misc/VLJson.h"
#include "Models/PadGrid.h"

namespace {

struct ColorName {
    VLPad::Color color;
    const char* name;
};

// The file format is older than the purple pads, and has no name for them.
constexpr ColorName ColorNames[] = {{VLPad::Color::Blue, "blue"},
                                    {VLPad::Color::Green, "green"},
                                    {VLPad::Color::Pink, "pink"},
                                    {VLPad::Color::Orange, "orange"}};

VLPad::Color colorNamed(const std::string& name) {
    for (const auto& entry : ColorNames) {
        if (name == entry.name)
            return entry.color;
    }
    // Any unlisted name, "purple" included, becomes green.
    return VLPad::Color::Green;
}

} // namespace

bool VLTutorialStep::init(const rapidjson::Value& json) {
    color_ = colorNamed(VLJson::getString(json, "color"));
    time_ = VLJson::getDouble(json, "time");
    state_ = VLJson::getInt(json, "state");

    const int number = VLJson::getInt(json, "pad");
    if (number < 0 || number > VLPage::B)
        return false;
    // Pads are counted from 1 in the file: 1 becomes 0 and 13 becomes 12, while page value 100
    // stays. A 0 becomes -1, which getPage then rejects.
    padIndex_ = number < VLPage::A ? number - 1 : number;
    return getPage() != VLPage::Invalid;
}

VLPage VLTutorialStep::getPage() const {
    // Must come before the range check, which would reject page values such as 100.
    if (isPage())
        return padIndex_;
    if (padIndex_ < 0 || padIndex_ >= pads::PadCount)
        return VLPage::Invalid;
    return pads::pageOf(padIndex_);
}

std::string VLTutorialStep::getColorName() const {
    for (const auto& entry : ColorNames) {
        if (color_ == entry.color)
            return entry.name;
    }
    return {};
}

bool VLTutorialStep::isPage() const {
    return pads::isPageValue(padIndex_);
}

bool VLSequencedTutorialStep::init(const rapidjson::Value& json) {
    if (!json.IsArray())
        return false;
    // Reading again replaces the old values; input that is not an array leaves them as they were.
    values.clear();
    for (const auto& value : json.GetArray()) {
        if (value.IsInt())
            values.push_back(value.GetInt());
    }
    return true;
}
