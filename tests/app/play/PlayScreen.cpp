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

} // namespace

engine::RefPtr<KRVKit> PlayScreen::writeKit(const std::string& name, int padCount, const std::string& folder) {
    auto data = VLJson::document();
    auto colors = VLJson::object();
    auto behaviours = VLJson::object();
    auto groups = VLJson::object();
    for (int index = 0; index < padCount; ++index) {
        if (index == Missing)
            continue;
        const std::string key = "pad" + std::to_string(index + 1);
        const bool loops = index == Loop || index == RivalLoop;
        const bool joinsPrevious = index == RivalLoop || index == ClosedHat;
        VLJson::set(data, colors, key, loops ? "azul_loop" : "verde");
        VLJson::set(data, behaviours, key, loops ? Loops : index == Hold ? Holds : PlaysThrough);
        VLJson::set(data, groups, key, joinsPrevious ? index : index + 1);
        Clip::tone(toneOf(index), ToneSeconds, 48000, 1, ToneLevel).write(folder + "/Sounds/" + key + "_tone.wav");
    }
    VLJson::set(data, "colors", colors);
    VLJson::set(data, "behaviour", behaviours);
    VLJson::set(data, "groups", groups);
    VLJson::set(data, "preset", "tone");
    std::filesystem::create_directories(folder + "/Sounds");
    VLJson::save(data, folder + "/Sounds/" + name + ".txt");

    auto kit = engine::makeRef<KRVKit>();
    kit->setId(name);
    kit->setName(name);
    return kit;
}

engine::RefPtr<KRVKit> PlayScreen::installKit(const std::string& name, int padCount) {
    auto kit = writeKit(name, padCount, app.path(name));
    kit->setIsDownloaded(true);
    return kit;
}

engine::RefPtr<KRVKit> PlayScreen::publishKit(const std::string& name) {
    const TempFolder folder;
    auto kit = writeKit(name, pads::PadCount, folder.path("kit"));
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path("kit/Sounds")))
        files.push_back(file.path());
    EXPECT_TRUE(VLZip::zip(files, folder.path("kit.zip"), folder.path("kit/")));
    const std::string url = scene().getPathManager()->getDownloadUrl(kit);
    app.service->answer(url.substr(app.service->url().size()), 200, VLFile::readString(folder.path("kit.zip")));
    return kit;
}

void PlayScreen::open(VLPadsKit* kit) {
    bool loaded = false;
    scene().openKit(kit, [&] { loaded = true; });
    ASSERT_TRUE(app.stepUntil([&] { return loaded; }));
}

std::vector<int> PlayScreen::listen() {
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
