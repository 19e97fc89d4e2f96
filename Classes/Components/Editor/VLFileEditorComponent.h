#pragma once

#include "Fairy/VLFairyComponent.h"
#include "Misc/VLLifetime.h"
#include "Models/VLPad.h"

namespace ui {
class Button;
}
class VLKitEditorPad;
class VLKitEditorPadComponent;
class VLMemoryPlayer;
class VLRangeSelectionComponent;
class VLWaveform;
class VLWaveformRange;
class VLWaveformView;

/// The trim editor: shows one sound, and makes the selected stretch of it a pad when a colour is chosen.
/// Several pads may be cut from the one sound. It plays and cuts nothing until it has a player.
class VLFileEditorComponent : public VLFairyComponent {
public:
    VLFileEditorComponent();
    ~VLFileEditorComponent() override;

    /// Null, like a sound that is too short to draw, empties the editor.
    void setPlayer(std::shared_ptr<VLMemoryPlayer> player);
    void setSelectedPad(VLKitEditorPadComponent* cell);
    /// The file that new pads play.
    void setEditingFilePath(const std::string& path) { editingFilePath_ = path; }
    void setMaximumDuration(int seconds) { maximumDuration_ = seconds; }

    void setFileChangedHandler(std::function<void()> handler) { onFileChanged_ = std::move(handler); }
    void setCreatePadDelegate(std::function<VLKitEditorPad*()> delegate) { createPad_ = std::move(delegate); }
    /// Kept for the owner; the editor writes no file.
    void setFileNameDelegate(std::function<std::string()> delegate) { fileName_ = std::move(delegate); }
    const std::function<std::string()>& getFileNameDelegate() const { return fileName_; }

    /// New and autoreleased; null while the editor is empty.
    VLWaveformRange* getSelectedRange() const;
    /// Gives the selected cell the selection, in a new pad when it has none.
    void registerEdition(VLPad::Color color);
    /// Empties the selected cell.
    void unregisterEdition();
    /// Plays the cell's range and moves the handles onto it; with no cell, plays the selection.
    void playRange(VLKitEditorPadComponent* cell);
    void setLooping(bool looping);
    void updateWaveform();
    /// Every cut is kept in its pad as it is made, so that leaving the editor has nothing to save or to throw away.
    void showDiscardOrSaveAlert() {}
    void saveEdition() {}

protected:
    void onConstruct() override;

private:
    void linkRangeSelection();
    void chooseColor(VLPad::Color color);
    void updateSelectedPad(VLWaveformRange* range, VLPad::Color color);
    void removeSelectedRange();
    void fixRangeToolPosition(const VLWaveformRange& range);
    void togglePlayback();
    void showPlayingState();
    void showTrash() { trashButton_->setVisible(true); }
    void hideTrash() { trashButton_->setVisible(false); }

    std::shared_ptr<VLMemoryPlayer> player_;
    /// Null while the editor is empty.
    engine::RefPtr<VLWaveform> waveform_;
    VLWaveformView* waveformView_ = nullptr;
    VLRangeSelectionComponent* rangeSelection_ = nullptr;
    ui::Button* playButton_ = nullptr;
    ui::Button* loopButton_ = nullptr;
    ui::Object* trashButton_ = nullptr;
    float selectionStart_ = 0;
    float selectionEnd_ = 1;
    int maximumDuration_ = 60;
    std::string editingFilePath_;
    VLKitEditorPadComponent* selectedCell_ = nullptr;
    std::function<void()> onFileChanged_;
    std::function<std::string()> fileName_;
    std::function<VLKitEditorPad*()> createPad_;
    VLLifetime lifetime_;
};
