#pragma once

#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Models/KRVKit.h"
#include "Scenes/KRV/KRVMenuScene.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "support/App.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace test {

/// The app with its menu open on the shipped songs. The library's first row holds Night Ferry, which is on the pads,
/// and then Paper Lanterns and Low Tide, which are still to be downloaded.
class Menu : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    static constexpr const char* NightFerry = "1";
    static constexpr const char* PaperLanterns = "2";
    static constexpr const char* LowTide = "3";

    static inline const std::string Library = "paginator.pageLibrary.list";
    static inline const std::string MySongs = "paginator.pageMySongs";

    explicit Menu(const App::Options& options = {}) : app(options) {}
    void SetUp() override;

    /// Taps, and lets a change of scene happen.
    void tap(const std::string& path);
    void pressBack();
    void openMenu() { tap("navigationBar.btnBackMenu"); }
    /// Whether the play screen comes up with this kit, and its first pad then sounds.
    testing::AssertionResult plays(const std::string& kitId);

    /// Whether anything sounds over the next moment, once what was stopped has faded.
    bool isAudible();
    bool becomesAudible();

    static KRVDBManager& catalogue() { return *KRVPadsAppManager::shared()->getDatabase(); }
    static KRVKit* kit(const std::string& id) { return dynamic_cast<KRVKit*>(catalogue().getKit(id)); }
    /// Adds a kit with Low Tide's cover and preview, whose id is its name.
    static KRVKit* addKit(const std::string& name);

    static std::string card(int row, int index);
    /// The page that a controller of the component at `path` is on.
    static std::string pageOf(const std::string& path, const std::string& controller);
    /// The names on the song tiles of a list that fits the screen.
    static Texts namesIn(const std::string& list);
    static bool shows(const std::string& text);

    template <typename Scene>
    static bool isOn() {
        return dynamic_cast<Scene*>(VLBaseScene::running()) != nullptr;
    }

    App app;
};

} // namespace test
