/*
 * Starts the library and fits the view to the screen. `initialize` reads the app config, picks one
 * of three view setups from it and then lets `VLInitializer` start the services, whose last
 * handlers may already call `start`. Entering the background and returning are announced on the
 * event bus before audio and the director's animation are stopped or restarted. The setups share
 * `tablet_`: the FairyGUI one sets it, the Cocos one reads it.
 */
#include "Application/Velmolib.h"

#include "Application/VLAppConfig.h"
#include "Application/VLApplication.h"
#include "Application/VLEvents.h"
#include "Application/VLInitializer.h"
#include "Audio/VLAudioEngine.h"
#include "Misc/VLDebug.h"
#include "Misc/VLEventBus.h"
#include "Misc/VLLeftovers.h"
#include "Misc/VLPath.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"

#include <algorithm>
#include <cmath>

using engine::Director;
using engine::View;

namespace {

constexpr auto JavaApplication = "com/velmostudios/velmolib/app/Application";
constexpr float FrameInterval = 1.0f / 60;
/// Shorter side over longer side; 9:16 is just below it.
constexpr double WidestPhoneRatio = 0.563;
constexpr float SmallestTabletInches = 7;
constexpr float BaselineDpi = 160;
constexpr int LargestSizeClass = 3;

View& prepareView(const VLAppConfig& config) {
    View& view = *View::shared();
    // A title that the view already has is kept.
    if (view.getTitle().empty())
        view.setTitle(config.getTitle());
    Director::shared()->setAnimationInterval(FrameInterval);
    return view;
}

} // namespace

Velmolib* Velmolib::shared() {
    static auto* const instance = new Velmolib;
    return instance;
}

Velmolib::Velmolib() {
    setDebugMode(false);
}

Velmolib::~Velmolib() {
    VL_TRACE();
    appConfig_.reset();
}

void Velmolib::initGLContextAttrs() {
    View::shared()->setGLContextAttrs({.redBits = 8,
                                       .greenBits = 8,
                                       .blueBits = 8,
                                       .alphaBits = 8,
                                       .depthBits = 24,
                                       .stencilBits = 8,
                                       .multisamplingCount = 0});
}

void Velmolib::initialize() {
    // The flag is raised before any work is done, so a nested call returns at once and `start` is
    // accepted from the post-initialization handlers.
    if (std::exchange(initialized_, true))
        return;
    VLDebug::log("Velmolib", "Package name = " + getPackageName());
    VLDebug::log("Velmolib", "Version = " + getAppVersion());

    rapidjson::Document json;
    VLDebug::ensure(VLJson::parseFile("config/app.json", json), "App Config at config/app.json coult not be loaded.");
    // `create` returns an autoreleased object; the `RefPtr` member keeps it alive from here on.
    appConfig_ = VLAppConfig::create(json);
    VLDebug::ensure(appConfig_, "App Config could not be loaded.");

    VLLeftovers::remove();

    // Needs the config loaded above, as every setup reads its design resolution from it.
    if (!appConfig_->getUsesFairyGUI())
        setupViewForCocos();
    else if (appConfig_->getUsesCocos())
        setupViewForHybrid();
    else
        setupViewForFairyGUI();
    Director::shared()->setDisplayStats(debugMode_);

    // Comes last, so that services and handlers find the config loaded and the view set up.
    VLInitializer::shared()->initialize();
}

void Velmolib::start(engine::Scene* scene) {
    if (initialized_)
        Director::shared()->runWithScene(scene);
    else
        VLDebug::error("SetupViewForFairyGUI", "You must initialize Velmolib before starting it.");
}

void Velmolib::applicationDidEnterBackground() {
    VL_TRACE();
    VLEventBus::shared()->post(VLEvents::ApplicationDidEnterBackground{});
    VLApplication::shared()->getAudioEngine()->pause();
    Director::shared()->stopAnimation();
}

void Velmolib::applicationWillEnterForeground() {
    VL_TRACE();
    VLEventBus::shared()->post(VLEvents::ApplicationWillEnterForeground{});
    VLApplication::shared()->getAudioEngine()->resume();
    Director::shared()->startAnimation();
}

void Velmolib::setupViewForCocos() {
    View& view = prepareView(*appConfig_);
    const engine::Size frame = view.getFrameSize();
    const float height = appConfig_->getDesignResolution().height;
    // Keeps the configured height and gives the width the frame's proportions: a frame of 1920 by
    // 1080 with a design height of 720 gives 1280 by 720.
    view.setDesignResolutionSize({frame.width / frame.height * height, height},
                                 tablet_ ? engine::ResolutionPolicy::FixedWidth
                                         : engine::ResolutionPolicy::FixedHeight);
    Director::shared()->setContentScaleFactor(1);
    engine::FileUtils::shared()->setSearchPaths({VLPath::join(appConfig_->getImagesPath(), "hd")});
}

void Velmolib::setupViewForFairyGUI() {
    View& view = prepareView(*appConfig_);
    const engine::Size frame = view.getFrameSize();
    // Shorter over longer side, so turning the device does not change the result. A frame of 1536
    // by 2048 gives 0.75 and counts as a tablet; 1080 by 2340 gives about 0.46 and counts as a
    // phone.
    const float ratio = std::min(frame.width, frame.height) / std::max(frame.width, frame.height);
    VLDebug::log("TABLET SCREEN", "Width: " + std::to_string(frame.width) + " Height: " + std::to_string(frame.height) +
                                      " Aspect Ratio: " + std::to_string(ratio));
    tablet_ = ratio > WidestPhoneRatio;
    // A tablet is laid out at its own frame size, a phone at the configured one. The resolution
    // policy comes from the config in both cases.
    view.setDesignResolutionSize(tablet_ ? frame : appConfig_->getDesignResolution(),
                                 appConfig_->getResolutionPolicy());
}

void Velmolib::setupViewForHybrid() {
    // The order matters: both set the design resolution, and the FairyGUI one has the last word.
    // The content scale factor and the search path remain from the Cocos setup.
    setupViewForCocos();
    setupViewForFairyGUI();
}

void Velmolib::setupDeviceTypeAndSize() {
    const auto dpi = static_cast<float>(View::shared()->getDPI());
    const engine::Size size = Director::shared()->getWinSize();
    // The diagonal, rounded to two decimals, so 6.996 inches becomes 7 and counts as a tablet. A
    // window of 1600 by 2560 at 320 dpi is 5 by 8 inches, about 9.43 across.
    const float inches = std::round(std::hypot(size.width / dpi, size.height / dpi) * 100) / 100;
    // Density in steps of the baseline, rounded and capped: 320 dpi gives 2, and 640 dpi gives 4,
    // which is cut to 3. Below 80 dpi it comes out as 0.
    xSize_ = std::min(static_cast<int>(std::lround(dpi / BaselineDpi)), LargestSizeClass);
    tablet_ = inches >= SmallestTabletInches;
}

void Velmolib::setDebugMode(bool debugMode) {
    // Kept as well as passed on, because `initialize` applies it to the director again after the
    // view is set up.
    debugMode_ = debugMode;
    Director::shared()->setDisplayStats(debugMode);
}

std::string Velmolib::getPackageName() {
    return engine::jni::callStatic<std::string>(JavaApplication, "getPackageName");
}

std::string Velmolib::getAppVersion() {
    return engine::jni::callStatic<std::string>(JavaApplication, "getAppVersion");
}
