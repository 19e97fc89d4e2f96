#pragma once

#include "Scenes/VLMenuScene.h"

class KRVDelegatePaginator;
class KRVKitLesson;
class KRVNavigationHeader;

/// Korvo's menu: three pages under one header, and a card that leads back to the song on the pads.
class KRVMenuScene : public VLMenuScene {
public:
    enum Page : int { MySongs, Library, More };

    /// Autoreleased. Throws `std::runtime_error` while there is a shared menu.
    static KRVMenuScene* create(std::unique_ptr<VLMenuSceneParams> params);
    /// The menu, from when it is made or enters until it exits; null otherwise.
    static KRVMenuScene* shared();

    ~KRVMenuScene() override;

    bool initWithParams(std::unique_ptr<VLBaseSceneParams> params) override;

    void setPage(int index);
    void showFeedback();

    /// This menu has no lesson pages, so both leave it on the library.
    void showKitLessonList() {}
    void showKitLesson(const std::shared_ptr<KRVKitLesson>&) {}

    std::string getPackageName() const override { return "MenuNew"; }
    std::string getPackagePath() const override { return "fairy/krv/"; }
    std::vector<std::string> getDependenciesPackagesNames() const override { return {"MenuScene"}; }
    VLCustomComponents getCustomComponents() override;

    /// Always shows the library.
    void onEnter() override;
    void onExit() override;

protected:
    void linkComponents() override;
    engine::Scene* createKitEditorScene() override { return nullptr; }

private:
    void linkHeader();
    void linkCurrentKit();
    void configurePaginator();
    void returnToKit();

    KRVNavigationHeader* header_ = nullptr;
    KRVDelegatePaginator* paginator_ = nullptr;
    ui::Controller* pages_ = nullptr;
};
