#pragma once

#include "Models/VLPadsKit.h"
#include "engine/Color.h"

#include <string>
#include <utility>
#include <vector>

/// A genre under which a kit is filed.
class KRVSubgenre {
public:
    KRVSubgenre(std::string name, std::string categoryId)
        : name_(std::move(name)), categoryId_(std::move(categoryId)) {}

    const std::string& getName() const { return name_; }
    const std::string& getCategoryId() const { return categoryId_; }

private:
    std::string name_;
    std::string categoryId_;
};

class KRVKit;
using KRVKitList = std::vector<engine::RefPtr<KRVKit>>;

/// A kit of Korvo's catalogue.
class KRVKit : public VLPadsKit {
public:
    /// Those of `kits` that are Korvo's, in their order.
    static KRVKitList among(const VLKitList& kits);

    /// The cover.
    const std::string& getImageUrl() const { return imageUrl_; }
    void setImageUrl(const std::string& url) { imageUrl_ = url; }

    /// The preview of the song.
    const std::string& getSoundtrackUrl() const { return soundtrackUrl_; }
    void setSoundtrackUrl(const std::string& url) { soundtrackUrl_ = url; }

    /// "easy", "medium" or "hard"; the server may send other texts.
    const std::string& getDifficulty() const { return difficulty_; }
    void setDifficulty(const std::string& difficulty) { difficulty_ = difficulty; }

    const std::vector<KRVSubgenre>& getSubGenres() const { return subGenres_; }
    void setSubGenres(std::vector<KRVSubgenre> subGenres) { subGenres_ = std::move(subGenres); }

    int getNumberOfLessons() const { return numberOfLessons_; }
    void setNumberOfLessons(int count) { numberOfLessons_ = count; }

    const engine::Color3& getColorKitName() const { return colorKitName_; }
    void setColorKitName(const engine::Color3& color) { colorKitName_ = color; }

    const engine::Color3& getColorKit() const { return colorKit_; }
    void setColorKit(const engine::Color3& color) { colorKit_ = color; }

    const engine::Color3& getColorBackground() const { return colorBackground_; }
    void setColorBackground(const engine::Color3& color) { colorBackground_ = color; }

    /// The user-data key of the flag that says the stored lessons file is out of date.
    std::string getLessonDirtyKey() const;
    /// Whoever marks many kits passes false, and saves the user data once at the end.
    void markLessonsDirty(bool save = true);
    bool isLessonsDirty() const;
    void cleanLessons();

    /// Whether the song is an original, rather than inspired by another.
    bool isAuthorial = false;

private:
    std::string imageUrl_;
    std::string soundtrackUrl_;
    std::string difficulty_;
    std::vector<KRVSubgenre> subGenres_;
    int numberOfLessons_ = 0;
    engine::Color3 colorKitName_{0, 0, 0};
    engine::Color3 colorKit_{0, 0, 0};
    engine::Color3 colorBackground_{0, 0, 0};
};
