#pragma once

#include <rapidjson/fwd.h>

#include <memory>

class VLPadsKit;

namespace pads {

struct KitTutorial;

/// Reads and writes a kit's tutorial file, and builds the form in which the web API takes it.
class KitTutorialParser {
public:
    virtual ~KitTutorialParser() = default;

    /// Reads the kit's tutorial file. A missing or unreadable file gives an empty tutorial.
    std::shared_ptr<KitTutorial> parse(VLPadsKit* kit);
    /// Pad steps take the colour of the kit's pad; a step on a pad that the kit lacks is skipped.
    virtual std::shared_ptr<KitTutorial> parse(const rapidjson::Value& json, VLPadsKit* kit);
    /// Makes `document` the array of the timed steps. The sequence is not stored.
    virtual void toJson(const KitTutorial& tutorial, rapidjson::Document& document);
    /// Makes `document` the upload body of the kit's tutorial file: "sequence" and "tiles", both JSON text.
    virtual void toApiJson(VLPadsKit* kit, rapidjson::Document& document);

    /// The value of the page that a grid index lies on.
    virtual int getSequencePage(int index) const;
    /// A grid index as a note of the sequence. Page values pass unchanged.
    virtual int getSequenceValue(int index, bool isPage) const;
    virtual int getTimedPage(int index) const;
    /// A grid index as a pad number. Page values pass unchanged.
    virtual int getTimedValue(int index, bool isPage) const;
};

} // namespace pads
