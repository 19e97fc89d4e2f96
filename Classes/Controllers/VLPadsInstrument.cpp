/*
 * Turns notes into synthesizer sounds. Setup makes the items, then loads them and counts the
 * answers until the kit is complete. Playing, stopping and loop queries look an item up by its
 * note and pass it on. The synthesizer is given raw pointers, so the map must keep the items until
 * their sounds are unloaded.
 */
#include "Controllers/VLPadsInstrument.h"

#include "Audio/VLSynthItem.h"
#include "Audio/VLSynthesizer.h"
#include "Models/VLPadsKit.h"

namespace {

constexpr int NotesPerPage = 64;
// The pads controller does the choking, because it must also put the choked cell's light out.
constexpr int NoGroup = -1;

std::shared_ptr<VLSynthItem> makeItem(const VLPad& pad) {
    // Note 130 gives 130 % 64 = 2 and 130 / 64 + 1 = 3: the first counts from 0, the second from
    // 1.
    return std::make_shared<VLSynthItem>(pad.getFilePath(), pad.getNote() % NotesPerPage,
                                         pad.getNote() / NotesPerPage + 1, NoGroup,
                                         pad.getBehaviour() == VLPad::Behaviour::Loop);
}

} // namespace

VLPadsInstrument::VLPadsInstrument() : synthesizer_(std::make_unique<VLSynthesizer>()) {}

VLPadsInstrument::~VLPadsInstrument() = default;

void VLPadsInstrument::setup(const VLPadsKit* kit, std::function<void()> done) {
    reset();
    // The map is filled before the first load starts, as its size is the number of answers to wait
    // for. If pads share a note, the first one keeps it.
    for (const auto& [index, pad] : kit->pads)
        items_.try_emplace(pad->getNote(), makeItem(*pad));

    const auto finishWhenLoaded = [this, done = std::move(done)] {
        allLoaded_ = loadedCount_ == items_.size();
        if (allLoaded_ && done)
            done();
    };
    // No load would answer for an empty kit; 0 of 0 counts as loaded.
    if (items_.empty())
        return finishWhenLoaded();

    for (const auto& [note, item] : items_) {
        synthesizer_->loadItem(item.get(), loading_.guard([this, finishWhenLoaded](bool) {
            ++loadedCount_;
            finishWhenLoaded();
        }));
    }
}

void VLPadsInstrument::reset() {
    // Late answers for the old kit must not count towards the next one.
    loading_.cancelAll();
    synthesizer_->unloadAllSounds();
    items_.clear();
    loadedCount_ = 0;
    allLoaded_ = false;
}

void VLPadsInstrument::play(int note) {
    VLSynthItem* item = findItem(note);
    if (!item)
        return;
    // Set first, so that the audio thread never sees the voice without its loop.
    if (item->isLoop())
        synthesizer_->setIsLooping(item, true);
    synthesizer_->play(item);
}

void VLPadsInstrument::stop(int note) {
    VLSynthItem* item = findItem(note);
    if (!item)
        return;
    synthesizer_->stop(item);
    if (item->isLoop())
        synthesizer_->setIsLooping(item, false);
}

bool VLPadsInstrument::isLooping(int note) const {
    VLSynthItem* item = findItem(note);
    return item && synthesizer_->getIsLooping(item);
}

void VLPadsInstrument::setSpeed(float speed) {
    synthesizer_->setSpeed(speed);
}

float VLPadsInstrument::getLengthInSeconds(int) const {
    return 1.0f;
}

VLSynthItem* VLPadsInstrument::findItem(int note) const {
    const auto found = items_.find(note);
    return found == items_.end() ? nullptr : found->second.get();
}
