/*
 * Brings the app to the state the menu tests start from and gives them their shared steps and
 * questions. Set-up goes through the pads to the menu, so the play screen already exists beneath
 * it. Taps and back presses step the app afterwards, and the listening helpers take the app's
 * audio in short spells to tell sound from silence.
 */
#include "MenuFixture.h"

#include "Controllers/VLPadsController.h"
#include "Controllers/VLPadsInstrument.h"

namespace test {

void Menu::SetUp() {
    app.goToPads();
    openMenu();
    ASSERT_TRUE(isOn<KRVMenuScene>());
}

void Menu::tap(const std::string& path) {
    Ui::tap(path);
    app.step(2);
}

void Menu::pressBack() {
    app.pressBack();
    app.step(2);
}

testing::AssertionResult Menu::plays(const std::string& kitId) {
    KRVPadsScene* pads = KRVPadsScene::shared();
    // Being the current kit is not enough: until its instrument is loaded a pad could be silent
    // for that reason alone.
    const bool loaded = app.stepUntil([&] {
        return pads->isRunning() && pads->getKit() == kit(kitId) &&
               pads->getPadsController()->getInstrument().isAllLoaded();
    });
    if (!loaded)
        return testing::AssertionFailure() << "the kit did not reach the pads";
    // Silence beforehand is what ties the sound heard after the tap to the pad, and not to a
    // preview still running.
    if (isAudible())
        return testing::AssertionFailure() << "something sounds before a pad is touched";
    Ui::tap(*pads->getPad(0));
    return testing::AssertionResult(becomesAudible()) << "the pad is silent";
}

bool Menu::isAudible() {
    app.advance(0.4f);
    // The first take throws away 0.4 s in which a stopped sound may still fade, and only the next
    // 0.4 s is judged. Each call therefore moves the app on by 0.8 s.
    app.audio.take();
    app.advance(0.4f);
    return !app.audio.take().isSilent();
}

bool Menu::becomesAudible() {
    return app.stepUntil([this] { return isAudible(); });
}

KRVKit* Menu::addKit(const std::string& name) {
    const auto added = engine::makeRef<KRVKit>();
    added->setId(name);
    added->setName(name);
    added->setImageUrl(kit(LowTide)->getImageUrl());
    added->setSoundtrackUrl(kit(LowTide)->getSoundtrackUrl());
    catalogue().addOrUpdateKit(added);
    // The local reference ends here, so the pointer is good only while something else, such as the
    // catalogue, holds the kit.
    return added;
}

std::string Menu::card(int row, int index) {
    // For example, row 0 and index 2 give paginator.pageLibrary.list.0.listSongs.2, the card of
    // Low Tide.
    return Library + "." + std::to_string(row) + ".listSongs." + std::to_string(index);
}

std::string Menu::pageOf(const std::string& path, const std::string& controller) {
    return Ui::get<ui::Component>(path).getController(controller)->getSelectedPage();
}

Menu::Texts Menu::namesIn(const std::string& list) {
    Texts names;
    for (int index = 0; index < Ui::get<ui::List>(list).getItemCount(); ++index)
        names.push_back(Ui::text(list + "." + std::to_string(index) + ".titleNameSong"));
    return names;
}

bool Menu::shows(const std::string& text) {
    return testing::Value(Ui::showingTexts(), testing::Contains(text));
}

} // namespace test
