#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// One sample of a `VLSynthesizer`. Its page (1 to 16) and note (0 to 127) identify it there.
class VLSynthItem {
public:
    static constexpr int NoGroup = -1;
    /// The most samples, of all its channels together, that an item may hold in memory: 100 s of stereo at 48 kHz,
    /// room for the longest pad that the kit builder makes, 64 beats at 40 BPM with its ring. A longer file loads on
    /// neither back-end, nor passes for a sound of a downloaded kit.
    static constexpr std::int64_t MaxSamples = std::int64_t{100} * 48000 * 2;
    /// The most that the items of one synthesizer, a kit's pads, hold together, so that the largest kit that loads
    /// leaves the app well inside the memory of a phone. What loads past it stays silent.
    static constexpr std::int64_t MaxKitSamples = std::int64_t{80} << 20;

    VLSynthItem(std::string filePath, int note, int page, int group, bool loop)
        : filePath_(std::move(filePath)), note_(note), page_(page), group_(group), loop_(loop) {}

    static int getIdFromNoteAndPage(int note, int page) { return note + page * 100; }
    int getId() const { return getIdFromNoteAndPage(note_, page_); }

    void setFilePath(std::string filePath) { filePath_ = std::move(filePath); }
    const std::string& getFilePath() const { return filePath_; }
    void setNote(int note) { note_ = note; }
    int getNote() const { return note_; }
    void setPage(int page) { page_ = page; }
    int getPage() const { return page_; }
    void setGroup(int group) { group_ = group; }
    int getGroup() const { return group_; }
    bool shouldHandleGroup() const { return group_ != NoGroup; }
    /// Read when the item is loaded; afterwards `VLSynthesizer::setIsLooping` decides.
    void setLoop(bool loop) { loop_ = loop; }
    bool isLoop() const { return loop_; }

private:
    std::string filePath_;
    int note_;
    int page_;
    int group_;
    bool loop_;
};
