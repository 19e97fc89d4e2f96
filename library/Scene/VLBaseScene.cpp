/*
 * Builds a screen from UI packages and runs its life on the director's stack. `initWithParams`
 * does all the building in a fixed order: root, fonts and packages, view, areas, texts, input.
 * Entering ties the scene to the ad banner, whose changes resize the banner area and then the safe
 * area, and the start of the exit unties it. Leaving goes through the back actions or
 * `closeScene`, with one flag that lets only the first way out run until the scene has exited.
 */
#include "Scene/VLBaseScene.h"

#include "Ads/VLAds.h"
#include "Application/VLApplication.h"
#include "Application/Velmolib.h"
#include "Fairy/VLGRoot.h"
#include "Misc/VLDebug.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLocalization.h"
#include "Scene/VLBaseSceneEvents.h"
#include "engine/Director.h"
#include "ui/Config.h"
#include "ui/Package.h"

namespace {

constexpr int RootZOrder = 1000;
constexpr int LargeScreenSizeClass = 2;

} // namespace

// The cast yields null both for no scene and for a scene of another kind.
VLBaseScene* VLBaseScene::running() {
    return dynamic_cast<VLBaseScene*>(engine::Director::shared()->getRunningScene());
}

// The getters read `params_` without a test, so it must never be null: defaults are made here, and
// `initWithParams` replaces them only with params that exist.
VLBaseScene::VLBaseScene() : params_(std::make_unique<VLBaseSceneParams>()) {}

VLBaseScene::~VLBaseScene() {
    VL_TRACE();
    engine::EventDispatcher::shared()->removeListener(bannerListener_);
    // The view and root are let go before the packages that their objects were made from.
    view_.reset();
    root_.reset();
    for (const std::string& package : packages_)
        ui::Package::remove(package);
}

bool VLBaseScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    if (!engine::Scene::init())
        return false;
    if (params)
        params_ = std::move(params);
    // The base getter returns this same field, so it stays empty unless a subclass overrides
    // `getPackageName`.
    if (params_->packageName.empty())
        params_->packageName = getPackageName();

    // The root comes first because `buildView` takes the view's size from it.
    root_ = engine::makeRef<VLGRoot>(this, RootZOrder);
    // Only a scene that finds no global root installs its own; later ones leave the existing root
    // in place.
    if (!ui::Root::getGlobal())
        ui::Root::setGlobal(root_);

    // Fonts, dependency packages and custom components are registered before `buildView` creates
    // the objects that may use them.
    for (const auto& [name, file] : getCustomFonts())
        ui::Config::registerFont(name, file);
    for (const std::string& name : getDependenciesPackagesNames())
        addPackage(name);
    for (const VLCustomComponent& component : getCustomComponents())
        component.install();

    buildView();
    linkAreas();
    translateItems();
    listenToInput();
    return true;
}

// The scene's own folder wins over the shared one. With the path "fairy/menu/" and the name
// "Common", "fairy/menu/Common" is tried first, then "fairy/Common". Only a path that was really
// added is remembered, so the destructor removes no package that this scene failed to add.
void VLBaseScene::addPackage(const std::string& name) {
    const std::string own = getPackagePath() + name;
    const std::string path = ui::Package::exists(own) ? own : VLFairyUtils::SharedFolder + name;
    if (ui::Package::add(path))
        packages_.push_back(path);
    else
        VLDebug::error(VL_TAG, "There is no UI package " + own, true);
}

void VLBaseScene::buildView() {
    if (const std::string package = getPackageName(); !package.empty()) {
        addPackage(package);
        // The branch is chosen after the package is added and before the view is created from it.
        setupScreenBranch();
        view_ = dynamic_cast<ui::Component*>(ui::Package::createObject(package, getViewName()));
    }
    // Reached without a package name, or when the item is missing or no component. The empty view
    // lets the later steps use `view_` without testing it.
    if (!view_)
        view_ = engine::makeRef<ui::Component>();
    view_->setSize(root_->getSize());
    root_->addChild(view_);
}

void VLBaseScene::setupScreenBranch() {
    // Size classes 0 and 1 keep the "Trunk" branch; 2 and above take "2x". The branch is set on
    // `ui::Package` as a whole, not on this scene's package alone.
    if (Velmolib::shared()->getXSize() < LargeScreenSizeClass)
        return;
    screenBranch_ = "2x";
    ui::Package::setBranch(screenBranch_);
}

// Looks up the three optional areas; a view without one leaves its pointer null, and the methods
// that use it then do nothing. The banner area gets its height before the safe area is placed.
void VLBaseScene::linkAreas() {
    bannerArea_ = getChild(getBannerAreaViewName(), false);
    if (bannerArea_)
        bannerArea_->setVisible(true);
    showBannerArea();
    containerArea_ = getChild(getContainerViewName(), false);
    safeArea_ = getChild(getSafeAreaViewName(), false);
    updateSafeAreaBounds();
}

void VLBaseScene::translateItems() {
    for (const TranslatableItem& item : params_->translatableItems) {
        // A path that matches nothing is logged, and the remaining items are still translated.
        if (ui::Object* child = getChild(item.path, false))
            child->setText(item.prefix + item.translated());
        else
            VLDebug::error(VL_TAG, "Unable to find translatable item component", true);
    }
}

void VLBaseScene::listenToInput() {
    engine::EventDispatcher::shared()->addKeyListener(this, [this, tag = VL_TAG](const engine::KeyEvent& event) {
        // Acts on the release only, so pressing and letting go of the key goes back once, not
        // twice.
        if (event.key != engine::Key::Back || event.pressed)
            return false;
        VLDebug::verb(tag, "KEY_BACK - BEGIN");
        onBackPressed();
        VLDebug::verb(tag, "KEY_BACK - END");
        return true;
    });

    for (const ui::UIEvent type : {ui::UIEvent::TouchBegin, ui::UIEvent::TouchEnd}) {
        view_->addEventListener(type, [type](ui::EventContext& context) {
            VLEventBus::shared()->post(VLBaseSceneButtonClickTestEvent{context.getTarget(), &context,
                                                                       static_cast<int>(type), context.getPosition()});
        });
    }
}

void VLBaseScene::bindClickListener(const std::string& path, VLClickHandler handler, int tag) {
    if (ui::Object* child = getChild(path, false))
        child->addClickListener(std::move(handler), tag);
}

void VLBaseScene::bindClickListener(const std::string& path, std::function<void()> handler, int tag) {
    // Adapts the handler to the overload that takes an event context, which does the lookup.
    const VLClickHandler ignoringContext = [handler = std::move(handler)](ui::EventContext&) { handler(); };
    bindClickListener(path, ignoringContext, tag);
}

void VLBaseScene::localize(const std::string& path, const std::string& key, bool uppercase) {
    VLLocalization::localize(view_, path, key, uppercase);
}

void VLBaseScene::showOverlay(ui::Object* overlay) {
    // Added to the root, beside the view and after it, so it lies above the view. It needs its
    // parent before `fillParent` can size it.
    root_->addChild(overlay);
    overlay->setVisible(true);
    VLFairyUtils::fillParent(overlay);
}

// Back actions form a stack. After pushing A and then B, the first back press runs B, the second
// A, and the third closes the scene, or sends the app to the background if the scene is a root.
void VLBaseScene::onBackPressed() {
    VLDebug::verb(VL_TAG, "Back Pressed", true);
    if (!backActions_.empty()) {
        // Taken off first: the action may push, replace or pop others, or end the scene.
        const auto action = std::move(backActions_.back());
        backActions_.pop_back();
        // An empty action still uses up its back press.
        if (action)
            action();
    } else if (isRoot()) {
        VLApplication::moveToBackground();
    } else {
        closeScene();
    }
}

void VLBaseScene::pushBackAction(std::function<void()> action) {
    backActions_.push_back(std::move(action));
}

void VLBaseScene::registerBackAction(std::function<void()> action) {
    backActions_.clear();
    pushBackAction(std::move(action));
}

// `popScene` removes whatever is on top, so the test keeps a scene that is not on top from popping
// another one.
void VLBaseScene::closeScene() {
    // A scene takes input until the frame ends, even when it has already left the stack.
    if (engine::Director::shared()->getTopScene() == this)
        runOnceUntilExit([] { engine::Director::shared()->popScene(); });
}

void VLBaseScene::runOnceUntilExit(const std::function<void()>& action) {
    // The flag is raised before `action` runs, so a call made from inside it is ignored too.
    // `onExit` lowers it.
    if (!std::exchange(waitingOnExit_, true))
        action();
}

void VLBaseScene::showBannerArea() {
    if (bannerArea_)
        bannerArea_->setHeight(ui::Screen::toUnits(VLAds::shared()->getBannerHeight()));
}

void VLBaseScene::hideBannerArea() {
    if (bannerArea_)
        bannerArea_->setHeight(0);
}

void VLBaseScene::updateBannerArea() {
    if (showsBanner())
        showBannerArea();
    else
        hideBannerArea();
    // Comes last, so that the safe area follows the banner state just applied.
    updateSafeAreaBounds();
}

void VLBaseScene::updateSafeAreaBounds() {
    if (safeArea_)
        VLFairyUtils::positionOnSafeArea(safeArea_, showsBanner());
}

// True only when the scene allows a banner and the ads side wants one.
bool VLBaseScene::showsBanner() {
    return requiresBanner() && VLAds::shared()->isBannerWanted();
}

void VLBaseScene::onEnter() {
    engine::Scene::onEnter();
    // Listening starts before the banner is shown or hidden, so a change reported during that call
    // is not missed.
    bannerListener_ = engine::EventDispatcher::shared()->addCustomListener(VLAds::BannerVisibilityDidChange,
                                                                           [this](void*) { updateBannerArea(); });
    if (requiresBanner())
        VLAds::shared()->showBanner();
    else
        VLAds::shared()->hideBanner();
}

void VLBaseScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    // `typeid(*this)` gives the class of the actual object, so the event names the derived scene,
    // not this base.
    VLEventBus::shared()->post(VLBaseSceneChangeSceneEvent{VLFairyUtils::typeName(typeid(*this))});
}

void VLBaseScene::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    // The id is reset to 0, its starting value, so the destructor does not pass an id that was
    // already removed. From here on, banner changes no longer touch this scene.
    engine::EventDispatcher::shared()->removeListener(std::exchange(bannerListener_, 0));
}

void VLBaseScene::onExit() {
    engine::Scene::onExit();
    // A scene covered by another can be entered again, and must then be able to leave once more.
    waitingOnExit_ = false;
}
