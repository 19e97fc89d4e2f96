#pragma once

#include "Fairy/VLCustomComponent.h"
#include "Scene/VLBaseSceneParams.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VLGRoot;

/// Base of every screen: a scene whose view is an item of a UI package. Engine thread only.
///
/// A scene describes itself by overriding the getters, and links its children in an override of `initWithParams`
/// that calls this class's first. Make it with `VLBaseScene::create<MyScene>()` or `create<MyScene>(params)`.
class VLBaseScene : public engine::Scene {
public:
    /// (font name, font file)
    using Fonts = std::vector<std::pair<std::string, std::string>>;

    /// A built, autoreleased `T`; null when building fails.
    template <typename T>
    static T* create(std::unique_ptr<VLBaseSceneParams> params = nullptr) {
        engine::RefPtr<T> scene(new T);
        scene->release();
        VLBaseScene& base = *scene;
        return base.initWithParams(std::move(params)) ? engine::autoreleased(scene) : nullptr;
    }

    /// The director's running scene; null when there is none or it is of another kind.
    static VLBaseScene* running();

    VLBaseScene();
    ~VLBaseScene() override;

    /// Builds the scene with default params, for `engine::create`.
    bool init() override { return initWithParams(nullptr); }
    /// Loads the packages and builds the view. Null stands for default params. A scene that names no package, or
    /// whose view cannot be made, gets an empty view.
    virtual bool initWithParams(std::unique_ptr<VLBaseSceneParams> params);

    /// Null when the params are of another type.
    template <typename Params>
    Params* getParams() const {
        return dynamic_cast<Params*>(params_.get());
    }

    virtual std::string getPackageName() const { return params_->packageName; }
    virtual std::string getPackagePath() const { return params_->packagePath; }
    virtual std::string getViewName() const { return params_->viewName; }
    virtual std::string getSafeAreaViewName() const { return params_->safeAreaViewName; }
    virtual std::string getBannerAreaViewName() const { return params_->bannerAreaViewName; }
    virtual std::string getContainerViewName() const { return params_->containerViewName; }
    virtual Fonts getCustomFonts() const { return {}; }
    /// Each is looked for under `getPackagePath()`, and then in the shared folder "fairy/".
    virtual std::vector<std::string> getDependenciesPackagesNames() const { return {}; }
    /// `{bindItem<Card>("ui://Menu/card", cardParams), bindItem<VLLoadComponent>(url)}`
    virtual VLCustomComponents getCustomComponents() { return {}; }
    virtual bool requiresBanner() { return true; }
    /// The back key on a root scene sends the app to the background.
    virtual bool isRoot() const { return false; }

    ui::Component* getView() const { return view_; }
    VLGRoot* getGRoot() const { return root_; }
    /// Each is null when the view has no such child.
    ui::Object* getSafeArea() const { return safeArea_; }
    ui::Object* getContainerArea() const { return containerArea_; }
    ui::Object* getBannerArea() const { return bannerArea_; }
    const std::string& getScreenBranch() const { return screenBranch_; }

    /// A child of the view; see `VLFairyUtils::findChild`.
    template <typename T = ui::Object>
    T* getChild(const std::string& path, bool required = true) const {
        return VLFairyUtils::findChild<T>(view_, path, required);
    }

    /// Stores the optional child in `out` and answers whether it was found.
    template <typename T>
    bool findChild(const std::string& path, T*& out) const {
        out = getChild<T>(path, false);
        return out != nullptr;
    }

    /// These do nothing when the view has no child at `path`.
    void bindClickListener(const std::string& path, VLClickHandler handler, int tag = ui::EventTarget::NoTag);
    void bindClickListener(const std::string& path, std::function<void()> handler, int tag = ui::EventTarget::NoTag);
    void localize(const std::string& path, const std::string& key, bool uppercase = false);

    /// Puts `overlay` over the whole scene.
    void showOverlay(ui::Object* overlay);

    /// Runs the top back action and drops it; with none, leaves the scene.
    virtual void onBackPressed();
    void pushBackAction(std::function<void()> action);
    /// Replaces all back actions by this one.
    void registerBackAction(std::function<void()> action);
    void clearBackActions() { backActions_.clear(); }

    /// Pops the scene, once.
    virtual void closeScene();
    /// Runs `action` now, unless one has already run since the scene last exited. Guards every way out of a scene.
    void runOnceUntilExit(const std::function<void()>& action);
    void setIsWaitingOnExit(bool waiting) { waitingOnExit_ = waiting; }
    bool isWaitingOnExit() const { return waitingOnExit_; }

    void showBannerArea();
    void hideBannerArea();
    void updateBannerArea();
    void updateSafeAreaBounds();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    virtual void setupScreenBranch();

private:
    void addPackage(const std::string& name);
    void buildView();
    void linkAreas();
    void translateItems();
    void listenToInput();
    bool showsBanner();

    std::unique_ptr<VLBaseSceneParams> params_;
    engine::RefPtr<VLGRoot> root_;
    engine::RefPtr<ui::Component> view_;
    ui::Object* bannerArea_ = nullptr;
    ui::Object* containerArea_ = nullptr;
    ui::Object* safeArea_ = nullptr;
    std::vector<std::string> packages_;
    std::vector<std::function<void()>> backActions_;
    bool waitingOnExit_ = false;
    engine::ListenerId bannerListener_ = 0;
    std::string screenBranch_ = "Trunk";
};
