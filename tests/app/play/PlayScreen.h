#pragma once

#include "Models/KRVKit.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "support/App.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace test {

/// The app on its play screen, and test kits in which every pad is a tone of its own, so that the rendered
/// sound tells which pads are playing.
class PlayScreen : public testing::Test {
protected:
    // Grid indexes of a test kit. The two loops share a choke group, and so do the two hats.
    static constexpr int Loop = 0;
    static constexpr int RivalLoop = 1;
    static constexpr int Hold = 3;
    static constexpr int OpenHat = 4;
    static constexpr int ClosedHat = 5;
    static constexpr int OneShot = 6;
    static constexpr int Missing = 11;
    static constexpr int PageB = 12;

    static constexpr float ToneSeconds = 1;

    explicit PlayScreen(const App::Options& options = {}) : app(options) {}
    void SetUp() override { app.goToPads(); }

    static KRVPadsScene& scene() { return *KRVPadsScene::shared(); }
    static VLPadComponent& pad(int index) { return *scene().getPad(index); }
    static double toneOf(int index) { return 400 + 100 * index; }

    /// A test kit with the pads below `padCount`, whose files are on disk.
    engine::RefPtr<KRVKit> installKit(const std::string& name, int padCount = 24);
    /// A test kit that only the service has, in an archive whose entries are named by the kit's name and preset
    /// as they are, and some of whose entries are replaced by name.
    engine::RefPtr<KRVKit> publishKit(const std::string& name, const std::string& preset = "tone",
                                      const std::map<std::string, std::string>& replaced = {});
    /// Has the service give the kit's archive of these files, some of them replaced, from now on.
    void publishArchive(const KRVKit* kit, std::map<std::string, std::string> files,
                        const std::map<std::string, std::string>& replaced = {});
    /// The files of a test kit, by their names in its archive.
    static std::map<std::string, std::string> kitFiles(const std::string& name, int padCount,
                                                       const std::string& preset);
    /// Returns once the kit can be played.
    void open(VLPadsKit* kit);

    /// The pads of a test kit that sound over the next few frames, once those that were stopped have faded.
    std::vector<int> listen();
    /// 0 for a dark pad, 1 for one that is fully lit.
    static float lightOf(int index);
    static bool shows(const std::string& text);

    /// The parameters of the latest analytics event of that name, each as `key=value`.
    std::vector<std::string> lastEvent(const std::string& name);
    bool wasSent(const std::string& name);

    App app;

private:
    static engine::RefPtr<KRVKit> makeKit(const std::string& name);
};

/// The same with the test kit "Tones" on the pads.
class PlayScreenWithTones : public PlayScreen {
protected:
    using PlayScreen::PlayScreen;

    void SetUp() override {
        PlayScreen::SetUp();
        open(installKit("Tones"));
    }
};

} // namespace test
