/*
 * Builds kits whose pads each play a tone of their own pitch and tells from the rendered sound
 * which pads are playing. The entries of a kit are made in memory, then either written under the
 * app's folder or zipped and given to the service as the answer to the kit's download address. A
 * kit has to be opened before its pads are played, since opening steps the app until the load
 * calls back. Listening moves the app's clock and uses up the captured audio, so sound wanted for
 * another check must be taken first.
 */
#include "PlayScreen.h"

#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLZip.h"
#include "Models/PadGrid.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace test {
namespace {

constexpr float ToneLevel = 0.2f;

// The codes of a kit's pads data file.
constexpr int Loops = 100;
constexpr int PlaysThrough = 200;
constexpr int Holds = 300;

/// The service matches a path as it is once its escapes are undone.
std::string unescape(const std::string& path) {
    std::string plain;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] == '%' && at + 2 < path.size()) {
            plain += static_cast<char>(std::stoi(path.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            plain += path[at];
        }
    }
    return plain;
}

} // namespace

std::map<std::string, std::string> PlayScreen::kitFiles(const std::string& name, int padCount,
                                                        const std::string& preset) {
    const TempFolder folder;
    std::map<std::string, std::string> files;
    auto data = VLJson::document();
    auto colors = VLJson::object();
    auto behaviours = VLJson::object();
    auto groups = VLJson::object();
    for (int index = 0; index < padCount; ++index) {
        // Leaves a gap on purpose: a kit of 24 has no "pad12" in its data and no sound for it, so
        // 23 pads can play.
        if (index == Missing)
            continue;
        const std::string key = "pad" + std::to_string(index + 1);
        const bool loops = index == Loop || index == RivalLoop;
        const bool joinsPrevious = index == RivalLoop || index == ClosedHat;
        VLJson::set(data, colors, key, loops ? "azul_loop" : "verde");
        VLJson::set(data, behaviours, key, loops ? Loops : index == Hold ? Holds : PlaysThrough);
        // A pad's own group is its one-based number, so the plain index is the group of the pad
        // before it: Loop and RivalLoop both get 1, OpenHat and ClosedHat both get 5.
        VLJson::set(data, groups, key, joinsPrevious ? index : index + 1);
        files["Sounds/" + key + "_" + preset + ".wav"] = VLFile::readString(
            Clip::tone(toneOf(index), ToneSeconds, 48000, 1, ToneLevel).write(folder.path(key + ".wav")));
    }
    VLJson::set(data, "colors", colors);
    VLJson::set(data, "behaviour", behaviours);
    VLJson::set(data, "groups", groups);
    VLJson::set(data, "preset", preset);
    files["Sounds/" + name + ".txt"] = VLJson::toString(data);
    return files;
}

engine::RefPtr<KRVKit> PlayScreen::makeKit(const std::string& name) {
    auto kit = engine::makeRef<KRVKit>();
    kit->setId(name);
    kit->setName(name);
    return kit;
}

engine::RefPtr<KRVKit> PlayScreen::installKit(const std::string& name, int padCount) {
    for (const auto& [entry, bytes] : kitFiles(name, padCount, "tone")) {
        std::filesystem::create_directories(std::filesystem::path(app.path(name + "/" + entry)).parent_path());
        EXPECT_TRUE(VLFile::writeString(bytes, app.path(name + "/" + entry)));
    }
    auto kit = makeKit(name);
    kit->setIsDownloaded(true);
    return kit;
}

engine::RefPtr<KRVKit> PlayScreen::publishKit(const std::string& name, const std::string& preset,
                                              const std::map<std::string, std::string>& replaced) {
    auto kit = makeKit(name);
    publishArchive(kit, kitFiles(name, pads::PadCount, preset), replaced);
    return kit;
}

void PlayScreen::publishArchive(const KRVKit* kit, std::map<std::string, std::string> files,
                                const std::map<std::string, std::string>& replaced) {
    // An entry that the kit does not have is added, not refused.
    for (const auto& [entry, bytes] : replaced)
        files[entry] = bytes;
    const TempFolder folder;
    std::vector<std::pair<std::string, std::string>> entries;
    // The files get their position as name on disk, because entry names contain slashes.
    for (const auto& [entry, bytes] : files)
        entries.emplace_back(folder.write(std::to_string(entries.size()), bytes), entry);
    EXPECT_TRUE(VLZip::zip(entries, folder.path("kit.zip")));
    const std::string url = scene().getPathManager()->getDownloadUrl(kit);
    app.service->answer(unescape(url.substr(app.service->url().size())), 200,
                        VLFile::readString(folder.path("kit.zip")));
}

void PlayScreen::open(VLPadsKit* kit) {
    bool loaded = false;
    scene().openKit(kit, [&] { loaded = true; });
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(app.stepUntil([&] { return loaded; }));
}

std::vector<int> PlayScreen::listen() {
    // The first 0.05 seconds let stopped pads fade and are thrown away. The 0.1 seconds measured
    // next hold whole periods of the tones, 40 at 400 Hz and 50 at 500 Hz.
    app.advance(0.05f);
    app.audio.take();
    app.advance(0.1f);
    const Clip heard = app.audio.take();

    std::vector<int> sounding;
    for (int index = 0; index < pads::PadCount; ++index) {
        if (heard.levelAt(toneOf(index)) > ToneLevel / 4)
            sounding.push_back(index);
    }
    return sounding;
}

float PlayScreen::lightOf(int index) {
    return pad(index).getSkin()->getChild("light")->getAlpha();
}

bool PlayScreen::shows(const std::string& text) {
    // The text must equal a whole shown text; a part of one does not match.
    return testing::Value(Ui::showingTexts(), testing::Contains(text));
}

std::vector<std::string> PlayScreen::lastEvent(const std::string& name) {
    const auto events = app.events(name);
    return events.empty() ? std::vector<std::string>{} : events.back();
}

bool PlayScreen::wasSent(const std::string& name) {
    return !app.events(name).empty();
}

} // namespace test
