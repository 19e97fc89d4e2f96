#pragma once

#include "Models/VLPad.h"

#include <rapidjson/document.h>

#include <array>
#include <map>
#include <string>
#include <vector>

class VLKit;
class VLPadsKit;
class VLPadsPathResolver;

struct VLKitPadsParserParams {
    /// What the file calls blue, green, pink, orange and purple.
    std::array<std::string, 5> colorNames;
    /// The number of the pad with index 0.
    int firstPadNumber = 0;
    int lastPadNumber = 0;
};

/// The content of one pads data file. The keys of its maps are "pad1", "pad2" and so on.
struct VLKitPadsData {
    std::string preset;
    std::map<std::string, int> groups;
    std::map<std::string, std::string> colors;
    std::map<std::string, int> behaviours;
};

/// Reads and writes a kit's pads data file, which says which pads exist and how each looks and plays.
class VLKitPadsParser : public engine::Ref {
public:
    /// Takes its path resolver from the app manager. Always true.
    bool init(VLKitPadsParserParams params);

    /// Fills `kit->pads` from the kit's file, and settles the kit's format by the sound files that
    /// exist. A file that cannot be read adds no pad. Always true.
    bool parse(VLPadsKit* kit) const;
    /// Whether the kit's pads data file is there and can be read.
    bool canRead(const VLKit* kit) const;
    /// Fills `kit->pads` afresh from the kit's pads data file, as `parse` does, when the file can be read; then tells
    /// whether it could, and every sound that it names would load.
    bool parseAndCheckWhole(VLPadsKit* kit) const;
    /// Empty data when the file cannot be read.
    VLKitPadsData parseKitJson(const std::string& path) const;
    VLKitPadsData parseJson(const rapidjson::Value& document) const;
    /// The autoreleased pad that `data` describes under `key`.
    VLPad* parsePad(const VLPadsKit* kit, int index, const std::string& key, const VLKitPadsData& data) const;

    /// Writes the kit's pads into `document`'s root object, with the kit's id as the preset.
    void toJson(const VLPadsKit* kit, rapidjson::Document& document) const;

    /// The path of every pad's sound, then of the pads data file, whether they exist or not.
    std::vector<std::string> getKitFiles(const VLPadsKit* kit) const;

    VLPad::Behaviour parseBehaviour(int code) const;
    int behaviourToInt(VLPad::Behaviour behaviour) const;
    VLPad::Color parseColor(const std::string& name) const;
    std::string colorToString(VLPad::Color color) const;

private:
    std::string getPadKey(int index) const;
    void probeFormat(VLPadsKit* kit, const std::string& preset) const;

    VLKitPadsParserParams params_;
    engine::RefPtr<VLPadsPathResolver> pathResolver_;
};
