/*
 * Works out a kit's sound extension, page count and unlock state. The unlock flag of each kit and
 * one shared counter live in the user data, and setUnlocked changes both together.
 */
#include "Models/VLPadsKit.h"

#include "Misc/VLUserData.h"
#include "Models/VLPage.h"

#include <algorithm>

namespace {

constexpr const char* UnlockedCountKey = "kit_unlocked_count";

} // namespace

std::string VLPadsKit::getAudioExtension() const {
    switch (format_) {
    case VLAudioFormat::FLAC: return ".flac";
    case VLAudioFormat::MP3: return ".mp3";
    case VLAudioFormat::WAV: return ".wav";
    default: return ".ogg";
    }
}

bool VLPadsKit::isDoublePage() const {
    // Finds the first index of 12 or more, so a kit with pads 0 to 11 alone gives false.
    return pads.lower_bound(VLPage::PadCount) != pads.end();
}

bool VLPadsKit::isUnlocked() const {
    return isDownloaded() || VLUserData::shared()->getBool(getUnlockedKey(), false);
}

void VLPadsKit::setUnlocked(bool unlocked) {
    VLUserData* userData = VLUserData::shared();
    // Compares the stored flag, not isUnlocked, so a downloaded kit can still be counted. Repeated
    // calls leave the counter alone.
    if (userData->getBool(getUnlockedKey(), false) == unlocked)
        return;
    userData->setBool(getUnlockedKey(), unlocked, false);
    userData->setInt(UnlockedCountKey, std::max(0, getUnlockedCount() + (unlocked ? 1 : -1)), true);
}

int VLPadsKit::getUnlockedCount() {
    return VLUserData::shared()->getInt(UnlockedCountKey, 0);
}

std::string VLPadsKit::getUnlockedKey() const {
    return "kit_unlocked_" + getId();
}
