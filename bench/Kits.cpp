/*
 * Supplies the songs that benchmarks play, either written to disk as an installed kit or taken
 * from the shipped ones. It also opens a kit while stepping frames in real time, and decodes a
 * kit's sounds separately to learn how much memory their samples need.
 */
#include "Kits.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Measure.h"
#include "Misc/VLJson.h"
#include "Models/PadGrid.h"
#include "Scenes/KRV/KRVPadsScene.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace bench {

engine::RefPtr<KRVKit> installKit(test::App& app, const test::Clip& sound, const std::string& extension) {
    constexpr int PlaysThrough = 200;
    // Shared by the folder, the settings file and the kit's id, which have to agree.
    const std::string name = "Bench";
    const std::filesystem::path folder = app.path(name + "/Sounds");
    // Encoded once and then copied for each pad; the original is removed afterwards, so only the
    // pads' files remain.
    const std::string encoded = sound.write(folder / ("sound" + extension));

    auto data = VLJson::document();
    auto colors = VLJson::object();
    auto behaviours = VLJson::object();
    auto groups = VLJson::object();
    for (int number = 1; number <= pads::PadCount; ++number) {
        const std::string key = "pad" + std::to_string(number);
        VLJson::set(data, colors, key, "verde");
        VLJson::set(data, behaviours, key, PlaysThrough);
        VLJson::set(data, groups, key, number);
        std::filesystem::copy_file(encoded, folder / (key + "_bench" + extension));
    }
    std::filesystem::remove(encoded);
    VLJson::set(data, "colors", colors);
    VLJson::set(data, "behaviour", behaviours);
    VLJson::set(data, "groups", groups);
    VLJson::set(data, "preset", "bench");
    VLJson::save(data, folder / (name + ".txt"));

    auto kit = engine::makeRef<KRVKit>();
    kit->setId(name);
    kit->setName(name);
    kit->setIsDownloaded(true);
    return kit;
}

VLPadsKit* shippedKit(int turn) {
    // Turns 0, 1, 2 and 3 give songs 1, 2, 3 and 1. The turn must not be negative.
    auto* kit = KRVPadsAppManager::shared()->getDatabase()->getKit(std::to_string(1 + turn % 3));
    require(kit != nullptr, "a shipped song is missing");
    return static_cast<VLPadsKit*>(kit);
}

void openKit(test::App& app, VLPadsKit* kit) {
    constexpr double LongestWait = 60;
    // Shared with the callback, which could still run after a timeout has thrown out of this
    // function.
    const auto opened = std::make_shared<bool>(false);
    KRVPadsScene::shared()->openKit(kit, [opened] { *opened = true; });
    for (const double start = wallTime(); !*opened; stepInRealTime(app))
        require(wallTime() - start < LongestWait, "the kit did not open");
}

double decodeSerially(const VLPadsKit& kit) {
    // Keeps all sounds until the return, so the whole kit is in memory at once. A second of stereo
    // at 44100 Hz takes 2 * 44100 * 4 = 352800 bytes, about 0.34 megabytes.
    std::vector<juce::AudioBuffer<float>> sounds;
    double bytes = 0;
    for (const auto& [index, pad] : kit.pads) {
        const auto reader = VLJuceHelper::createReaderFor(pad->getFilePath());
        require(reader != nullptr, "cannot read " + pad->getFilePath());
        auto& sound =
            sounds.emplace_back(static_cast<int>(reader->numChannels), static_cast<int>(reader->lengthInSamples));
        reader->read(&sound, 0, sound.getNumSamples(), 0, true, true);
        bytes += static_cast<double>(sizeof(float)) * sound.getNumChannels() * sound.getNumSamples();
    }
    return bytes / (1 << 20);
}

void stepInRealTime(test::App& app) {
    constexpr double Frame = test::App::FrameTime;
    // Sleeps to the next whole multiple of the frame time, so delays do not add up: at 10.3 frames
    // it waits 0.7 of a frame.
    std::this_thread::sleep_for(std::chrono::duration<double>(Frame - std::fmod(wallTime(), Frame)));
    app.step();
}

} // namespace bench
