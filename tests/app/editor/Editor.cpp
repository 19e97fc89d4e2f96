/*
 * Drives the kit editor and the pads screen through their widgets, as a user's taps, drags and
 * typing would. A test opens the editor on a kit, selects a cell, gives it a sound from the device
 * or the microphone, then describes and saves the kit. Steps that may start loading end in
 * `settle`, so the next one finds the widgets ready. After a save the pads scene runs instead, and
 * `play` and `listen` work on the app's audio output.
 */
#include "Editor.h"

#include "Controllers/VLPadsController.h"
#include "Managers/VLPadsAppManager.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLLoadComponent.h"
#include "UI/VLRangeSelectionComponent.h"
#include "engine/Director.h"

#include <algorithm>

namespace test {

void GridEditorScene::populatePadsAndListeners() {
    for (const char* page : {"padsA", "padsB"}) {
        for (int count = 0; count < VLPage::PadCount; ++count) {
            auto* cell = getChild<ui::List>(page)->addItem()->as<Cell>();
            // Numbers run on across both pages, so the first cell of `padsB` gets
            // `VLPage::PadCount`.
            cell->setNumber(static_cast<int>(cells_.size()));
            cell->addClickListener([this, cell](auto&) { selectPad(cell); });
            cells_.push_back(cell);
        }
    }
}

void Editor::open(VLPadsKit* kit) {
    auto params = std::make_unique<VLKitEditorSceneParams>();
    params->kit = kit;
    engine::Director::shared()->pushScene(VLBaseScene::create<GridEditorScene>(std::move(params)));
    settle();
}

bool Editor::isOpen() {
    return dynamic_cast<GridEditorScene*>(VLBaseScene::running());
}

// Throws `std::bad_cast` while another scene runs, where `isOpen` just returns false.
GridEditorScene& Editor::scene() {
    return dynamic_cast<GridEditorScene&>(*VLBaseScene::running());
}

// The step comes first, so that a load component that appears only with the next frame is not
// missed. A failed assertion leaves only this method, and the caller goes on.
void Editor::settle() {
    app_.step();
    ASSERT_TRUE(app_.stepUntil([] { return !VLLoadComponent::isUp(); }));
    app_.advance(0.3f);
}

void Editor::tap(const std::string& path, int times) {
    for (int count = 0; count < times; ++count)
        Ui::tap(path);
    settle();
}

void Editor::select(int cell) {
    Ui::tap(scene().cell(cell));
    settle();
}

// The answer is set before the import button is tapped, and holds one path, hence item 0. The
// counter gives each sound a file of its own.
std::string Editor::openDeviceSound(const Clip& sound) {
    const std::string path = sound.write(sounds_.path("Sound " + std::to_string(++soundCount_) + ".wav"));
    app_.java.answer("FileUtils.getDeviceSoundsPaths", path);
    tap("menu.btnImportFromPhone");
    tap("menu.deviceSounds.list.0");
    return path;
}

// `start` and `end` are fractions of the tool's width. The right stick goes far right first to
// make room for the left one. Each later move is measured from the value then current: for 0.25 to
// 0.75 on a full selection, the left moves by 0.25 and the right by -0.25.
void Editor::cut(float start, float end, int color) {
    auto& selection = Ui::get<VLRangeSelectionComponent>(Trim + "n18.selectionTool");
    const auto moveBy = [&](const char* handle, float fraction) {
        Ui::drag(*selection.getChild(handle), {selection.getWidth() * fraction, 0});
    };
    moveBy("rightStick", 1);
    moveBy("leftStick", start - selection.getStartValue());
    moveBy("rightStick", end - selection.getEndValue());
    tap(Trim + "n36." + std::to_string(color));
}

std::string Editor::addTone(int cell, double hertz, int color) {
    select(cell);
    const std::string path = openDeviceSound(Clip::tone(hertz, 1));
    cut(0, 1, color);
    tap(Trim + "btnBackFiles");
    return path;
}

void Editor::record(double hertz) {
    tap("menu.btnMic");
    tap(Mic + "btnRecord");
    app_.audio.feedInput(Clip::tone(hertz, 1));
    app_.advance(1);
    tap(Mic + "btnRecord");
    // The button stays up until the take has loaded.
    ASSERT_TRUE(app_.stepUntil([] {
        Ui::tap(Mic + "n42");
        return Ui::get<ui::Button>(Mic + "n42").isSelected();
    }));
}

// Clears the old text first, since typing would otherwise add to it.
void Editor::type(const std::string& input, const std::string& text) {
    Ui::get(input).setText("");
    Ui::tap(input);
    Ui::type(text);
}

void Editor::describe(const std::string& name) {
    tap("btnSave");
    type("saveForm.n36.n19", name);
    type("saveForm.n37.n19", "A song");
    type("saveForm.n38.n19", "Me");
}

// Null if the selected kit is not a user's kit, as may be after a failed wait.
VLUserKit* Editor::save() {
    Ui::tap("saveForm.n33");
    waitForPads();
    return dynamic_cast<VLUserKit*>(VLPadsAppManager::shared()->getSelectedKit());
}

void Editor::waitForPads() {
    ASSERT_TRUE(app_.stepUntil([] {
        const KRVPadsScene& pads = *KRVPadsScene::shared();
        return pads.isRunning() && pads.getPadsController()->getInstrument().isAllLoaded() &&
               dynamic_cast<VLUserKit*>(VLPadsAppManager::shared()->getSelectedKit());
    }));
    app_.advance(0.5f);
}

Clip Editor::play(int index) {
    KRVPadsScene::shared()->getPadsController()->stopAll();
    app_.advance(0.3f);
    Ui::tap(*KRVPadsScene::shared()->getPad(index));
    return listen(1.5f);
}

// The first `take` discards earlier sound, so the clip covers only these seconds.
Clip Editor::listen(float seconds) {
    app_.audio.take();
    app_.advance(seconds);
    return app_.audio.take();
}

// Matches parts of texts too: "Sound 1" is found in "Sound 12".
bool Editor::shows(const std::string& text) {
    const auto texts = Ui::showingTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const auto& shown) { return shown.find(text) != shown.npos; });
}

} // namespace test
