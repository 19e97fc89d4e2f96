/*
 * Passes the engine's life-cycle callbacks on to the library core, the attribution tracker and
 * listeners of the custom events. Launching only queues the creation of the app manager and the
 * first scene; both happen inside `Velmolib::initialize`, when the post-initialization handlers
 * run. Going to the background and coming back follow the same order: core first, then tracker,
 * then event.
 */
#include "Application/VLApplication.h"

#include "Application/VLEvents.h"
#include "Application/VLInitializer.h"
#include "Application/Velmolib.h"
#include "Application/VelmolibActivity.h"
#include "Audio/VLAudioEngine.h"
#include "Managers/VLAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/Validator.h"
#include "Services/Vibrator.h"
#include "attribution/Tracker.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Jni.h"

namespace {

void announce(const char* event) {
    engine::EventDispatcher::shared()->dispatchCustomEvent(event);
}

} // namespace

VLApplication* VLApplication::shared() {
    return dynamic_cast<VLApplication*>(Application::shared());
}

VLApplication::VLApplication()
    : audioEngine_(std::make_unique<VLAudioEngine>()),
      directorValidator_(
          std::make_unique<velmolib::Validator>([] { return !engine::Director::shared()->isAnimationStopped(); })),
      vibrator_(velmolib::Vibrator::createForPlatform()) {}

VLApplication::~VLApplication() {
    VL_TRACE();
    Velmolib::shared()->end();
    audioEngine_.reset();
    directorValidator_.reset();
}

void VLApplication::initGLContextAttrs() {
    VL_TRACE();
    Velmolib::initGLContextAttrs();
}

bool VLApplication::applicationDidFinishLaunching() {
    VL_TRACE();
    // Comes before the handler below is added, so post-initialization handlers that a product adds
    // here run before its app manager exists.
    prepareCustomInitializers();
    VLInitializer::shared()->addPostInitialization([this] {
        createAppManager();
        // `start` is accepted here although `initialize` has not returned yet, because the
        // initialized flag is set at its very beginning. `createAppManager` must come first, since
        // the entry screen is asked of the manager.
        Velmolib::shared()->start(VLAppManager::shared()->getEntryScreen());
    });
    Velmolib::shared()->initialize();
    return true;
}

void VLApplication::applicationDidEnterBackground() {
    VL_TRACE();
    Velmolib::shared()->applicationDidEnterBackground();
    attribution::Tracker::shared()->pause();
    announce(VLEvents::applicationDidEnterBackground);
}

void VLApplication::applicationWillEnterForeground() {
    VL_TRACE();
    Velmolib::shared()->applicationWillEnterForeground();
    attribution::Tracker::shared()->resume();
    announce(VLEvents::applicationWillEnterForeground);
    // Comes last, after the core has restarted the director's animation, since the validator's
    // condition depends on it.
    directorValidator_->flush();
}

void VLApplication::applicationDidBecomeActive() {
    VL_TRACE();
    announce(VLEvents::applicationDidBecomeActive);
}

void VLApplication::applicationWillResignActive() {
    VL_TRACE();
    announce(VLEvents::applicationWillResignActive);
}

void VLApplication::moveToBackground() {
    engine::jni::callStatic(VelmolibActivity::JavaClass, "moveToBackground");
}
