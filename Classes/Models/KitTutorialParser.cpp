/*
 * Converts between a kit's tutorial file and its timed steps, and builds the upload body straight
 * from the file, not from a parsed tutorial. Pad numbers in the file start at 1 and grid indices
 * at 0, while values from VLPage::A up stand for pages; the conversions keep the two kinds apart.
 */
#include "Models/KitTutorialParser.h"

#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLJson.h"
#include "Models/KitTutorial.h"
#include "Models/PadGrid.h"
#include "Models/VLPadsKit.h"

#include <array>

namespace pads {
namespace {

// In the sequence, page A is a major scale over two octaves and page B goes on in semitones.
constexpr std::array<int, VLPage::PadCount> PageANotes = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19};
constexpr int PageBNoteOffset = 11;

VLJson::Document readTutorialFile(const VLPadsKit* kit) {
    auto document = VLJson::document();
    VLJson::parseFile(VLPadsAppManager::shared()->getPathResolver()->getTutorialPath(kit), document);
    // Callers use GetArray without checking, and RapidJSON requires an array there, so a failed
    // read becomes an empty one.
    if (!document.IsArray())
        document.SetArray();
    return document;
}

} // namespace

std::shared_ptr<KitTutorial> KitTutorialParser::parse(VLPadsKit* kit) {
    // Goes through the virtual overload, so a subclass that overrides it changes how files are
    // read too.
    return parse(readTutorialFile(kit), kit);
}

std::shared_ptr<KitTutorial> KitTutorialParser::parse(const rapidjson::Value& json, VLPadsKit* kit) {
    auto tutorial = std::make_shared<KitTutorial>();
    if (!json.IsArray())
        return tutorial;

    for (const auto& element : json.GetArray()) {
        auto step = engine::makeRef<VLTutorialStep>();
        if (!step->init(element))
            continue;
        // A page step belongs to no pad, so it skips the lookup and takes no colour.
        if (!step->isPage()) {
            const auto pad = kit->pads.find(step->getPadIndex());
            if (pad == kit->pads.end())
                continue;
            step->setColor(pad->second->getColor());
        }
        tutorial->timedTutorial.push_back(std::move(step));
    }
    return tutorial;
}

void KitTutorialParser::toJson(const KitTutorial& tutorial, rapidjson::Document& document) {
    document.SetArray();
    for (const auto& step : tutorial.timedTutorial) {
        auto element = VLJson::object();
        VLJson::set(document, element, "pad", step->getPadIndex());
        VLJson::set(document, element, "color", step->isPage() ? "page" : step->getColorName());
        VLJson::set(document, element, "time", step->getTime());
        VLJson::set(document, element, "state", 1);
        VLJson::append(document, element);
    }
}

void KitTutorialParser::toApiJson(VLPadsKit* kit, rapidjson::Document& document) {
    const auto tiles = readTutorialFile(kit);

    auto sequence = VLJson::array();
    auto group = VLJson::array();
    double previousTime = 0.0;
    for (const auto& tile : tiles.GetArray()) {
        const double time = VLJson::getDouble(tile, "time");
        // The gap is measured from the previous tile, not from the group's first. Tiles at 1.00,
        // 1.06 and 1.12 share a group although they span more than the window; one at 1.30 starts
        // the next.
        if (time >= previousTime + KitTutorial::GroupWindow) {
            VLJson::append(document, sequence, group);
            group.SetArray();
        }
        const int number = std::max(VLJson::getInt(tile, "pad"), 0);
        // Pad 3 becomes index 2 and so note 4; a page value goes in as it stands.
        VLJson::append(document, group, number < VLPage::A ? getSequenceValue(number - 1, false) : number);
        previousTime = time;
    }
    // The loop closes a group only when a later tile opens another, so the last one is added here.
    VLJson::append(document, sequence, group);

    // Until here the document only lent its allocator. Changing its type does not free that
    // memory, so `sequence` is still valid below.
    document.SetObject();
    VLJson::set(document, "sequence", VLJson::toString(sequence));
    VLJson::set(document, "tiles", VLJson::toString(tiles));
}

int KitTutorialParser::getSequencePage(int index) const {
    return pageOf(index);
}

int KitTutorialParser::getSequenceValue(int index, bool) const {
    // Page values take this way out, as does -1. With twelve pads to a page, index 12 is the first
    // of page B and gives 12 + 11 = 23.
    if (index < 0 || index >= PadCount)
        return index;
    return index < VLPage::PadCount ? PageANotes[static_cast<size_t>(index)] : index + PageBNoteOffset;
}

int KitTutorialParser::getTimedPage(int index) const {
    return pageOf(index);
}

int KitTutorialParser::getTimedValue(int index, bool) const {
    // The reverse of the step from number to index in toApiJson: index 0 is pad 1.
    return isPageValue(index) ? index : index + 1;
}

} // namespace pads
