#pragma once

#include "Audio/VLAudioFormat.h"
#include "Models/VLKit.h"
#include "Models/VLPad.h"

#include <cstdint>
#include <map>
#include <string>

/// A kit that is played on pads.
class VLPadsKit : public VLKit {
public:
    /// The pads by index, 0 to 23. Empty until the kit's pads data file has been parsed.
    std::map<int, engine::RefPtr<VLPad>> pads;

    VLAudioFormat::FORMAT getFormat() const { return format_; }
    void setFormat(VLAudioFormat::FORMAT format) { format_ = format; }
    /// The extension of the pads' sound files, with its dot.
    std::string getAudioExtension() const;

    /// Whether any pad lies on page B.
    bool isDoublePage() const;

    bool isSelected() const { return selected_; }
    void setIsSelected(bool selected) { selected_ = selected; }

    bool isFavorite() const { return favorite_; }
    void setIsFavorite(bool favorite) { favorite_ = favorite; }

    int64_t getLessonUpdateTime() const { return lessonUpdateTime_; }
    void setLessonUpdateTime(int64_t time) { lessonUpdateTime_ = time; }
    bool hasLessons() const { return lessonUpdateTime_ > 0; }

    /// Positive when the kit has a tutorial.
    int64_t getTutorialUpdateTime() const { return tutorialUpdateTime_; }
    void setTutorialUpdateTime(int64_t time) { tutorialUpdateTime_ = time; }

    const std::string& getYoutubeUrl() const { return youtubeUrl_; }
    void setYoutubeUrl(const std::string& url) { youtubeUrl_ = url; }

    const std::string& getChinaVideoUrl() const { return chinaVideoUrl_; }
    void setChinaVideoUrl(const std::string& url) { chinaVideoUrl_ = url; }

    /// Whether the kit was unlocked, or is on disk already.
    bool isUnlocked() const;
    /// Stores the kit's unlock flag in the user data and keeps the count of unlocked kits in step.
    void setUnlocked(bool unlocked);
    static int getUnlockedCount();

private:
    std::string getUnlockedKey() const;

    VLAudioFormat::FORMAT format_ = VLAudioFormat::OGG;
    bool selected_ = false;
    bool favorite_ = false;
    int64_t lessonUpdateTime_ = 0;
    std::string youtubeUrl_;
    std::string chinaVideoUrl_;
    int64_t tutorialUpdateTime_ = 0;
};
