#include "Models/Parsers/VLKitPadsParser.h"

#include "Audio/VLAudioLoader.h"
#include "Audio/VLSynthItem.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLDebug.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Models/VLPadsKit.h"

#include <algorithm>

namespace {

constexpr int LoopCode = 100;
constexpr int OneShotCode = 200;
constexpr int HoldCode = 300;

template <class T>
T valueOrDefault(const std::map<std::string, T>& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry == values.end() ? T{} : entry->second;
}

std::map<std::string, int> readNumbers(const rapidjson::Value& document, const char* key) {
    std::map<std::string, int> numbers;
    for (const auto& member : VLJson::getObject(document, key).GetObject()) {
        if (member.value.IsInt())
            numbers.emplace(member.name.GetString(), member.value.GetInt());
    }
    return numbers;
}

} // namespace

bool VLKitPadsParser::init(VLKitPadsParserParams params) {
    params_ = std::move(params);
    pathResolver_ = VLPadsAppManager::shared()->getPathResolver();
    return true;
}

bool VLKitPadsParser::parse(VLPadsKit* kit) const {
    const VLKitPadsData data = parseKitJson(pathResolver_->getDataJsonPath(kit));
    for (int index = 0; index <= params_.lastPadNumber - params_.firstPadNumber; ++index) {
        const std::string key = getPadKey(index);
        if (valueOrDefault(data.groups, key) != 0 && valueOrDefault(data.behaviours, key) != 0)
            kit->pads[index] = parsePad(kit, index, key, data);
    }

    probeFormat(kit, data.preset);
    for (const auto& [index, pad] : kit->pads)
        pad->setFilePath(pathResolver_->getSoundPath(kit, index, data.preset));
    return true;
}

bool VLKitPadsParser::canRead(const VLKit* kit) const {
    const std::string path = pathResolver_->getDataJsonPath(kit);
    auto document = VLJson::document();
    return VLFile::exists(path) && VLJson::parseFile(path, document) && document.IsObject();
}

bool VLKitPadsParser::parseAndCheckWhole(VLPadsKit* kit) const {
    if (!canRead(kit))
        return false;
    kit->pads.clear();
    parse(kit);
    return std::all_of(kit->pads.begin(), kit->pads.end(), [](const auto& entry) {
        return VLAudioLoader::isLoadable(entry.second->getFilePath(), VLSynthItem::MaxSamples);
    });
}

void VLKitPadsParser::probeFormat(VLPadsKit* kit, const std::string& preset) const {
    if (kit->pads.empty())
        return;
    VLAudioFormat::FORMAT found = kit->getFormat();
    for (const auto candidate : {VLAudioFormat::OGG, VLAudioFormat::MP3, VLAudioFormat::WAV}) {
        kit->setFormat(candidate);
        if (VLFile::exists(pathResolver_->getSoundPath(kit, kit->pads.begin()->first, preset)))
            found = candidate;
    }
    kit->setFormat(found);
}

VLKitPadsData VLKitPadsParser::parseKitJson(const std::string& path) const {
    auto document = VLJson::document();
    VLDebug::ensure(VLJson::parseFile(path, document), "Could not load TXT from Sounds.");
    return parseJson(document);
}

VLKitPadsData VLKitPadsParser::parseJson(const rapidjson::Value& document) const {
    VLKitPadsData data;
    for (const auto& member : VLJson::getObject(document, "colors").GetObject()) {
        if (member.value.IsString())
            data.colors.emplace(member.name.GetString(), member.value.GetString());
    }
    data.behaviours = readNumbers(document, "behaviour");
    data.groups = readNumbers(document, "groups");
    data.preset = VLJson::getString(document, "preset");
    return data;
}

VLPad* VLKitPadsParser::parsePad(const VLPadsKit* kit, int index, const std::string& key,
                                 const VLKitPadsData& data) const {
    auto* pad = engine::create<VLPad>();
    pad->setName("pad" + std::to_string(index));
    pad->group = valueOrDefault(data.groups, key);
    pad->setColor(parseColor(valueOrDefault(data.colors, key)));
    pad->setBehaviour(parseBehaviour(valueOrDefault(data.behaviours, key)));
    pad->setNote(index);
    pad->setFilePath(pathResolver_->getSoundPath(kit, index, data.preset));
    return pad;
}

void VLKitPadsParser::toJson(const VLPadsKit* kit, rapidjson::Document& document) const {
    auto behaviours = VLJson::object();
    auto colors = VLJson::object();
    auto groups = VLJson::object();
    for (const auto& [index, pad] : kit->pads) {
        const std::string key = getPadKey(index);
        VLJson::set(document, behaviours, key, behaviourToInt(pad->getBehaviour()));
        VLJson::set(document, colors, key, colorToString(pad->getColor()));
        VLJson::set(document, groups, key, pad->group);
    }
    VLJson::set(document, "behaviour", behaviours);
    VLJson::set(document, "colors", colors);
    VLJson::set(document, "groups", groups);
    VLJson::set(document, "preset", kit->getId());
    VLDebug::consoleLog("VLKitPadsParser::toJson", VLJson::toString(document));
}

std::vector<std::string> VLKitPadsParser::getKitFiles(const VLPadsKit* kit) const {
    std::vector<std::string> files;
    for (const auto& [index, pad] : kit->pads)
        files.push_back(pad->getFilePath());
    files.push_back(pathResolver_->getDataJsonPath(kit));
    return files;
}

VLPad::Behaviour VLKitPadsParser::parseBehaviour(int code) const {
    if (code == LoopCode)
        return VLPad::Behaviour::Loop;
    return code == HoldCode ? VLPad::Behaviour::Hold : VLPad::Behaviour::OneShot;
}

int VLKitPadsParser::behaviourToInt(VLPad::Behaviour behaviour) const {
    if (behaviour == VLPad::Behaviour::Loop)
        return LoopCode;
    return behaviour == VLPad::Behaviour::Hold ? HoldCode : OneShotCode;
}

VLPad::Color VLKitPadsParser::parseColor(const std::string& name) const {
    using enum VLPad::Color;
    for (const VLPad::Color color : {Blue, Pink, Green, Orange, Purple}) {
        if (colorToString(color) == name)
            return color;
    }
    return None;
}

std::string VLKitPadsParser::colorToString(VLPad::Color color) const {
    if (color == VLPad::Color::None)
        return {};
    if (color < VLPad::Color::Blue || color > VLPad::Color::Purple)
        color = VLPad::Color::Green;
    return params_.colorNames[static_cast<size_t>(color) - 1];
}

std::string VLKitPadsParser::getPadKey(int index) const {
    return "pad" + std::to_string(index + params_.firstPadNumber);
}
