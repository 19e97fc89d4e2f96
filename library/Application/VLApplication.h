#pragma once

#include "engine/Application.h"

#include <memory>

namespace velmolib {
class Validator;
class Vibrator;
} // namespace velmolib
class VLAudioEngine;

/// The process's application object. A product derives from it and supplies its app manager. Engine thread only.
class VLApplication : public engine::Application {
public:
    /// Null when the engine's application object is not one of these.
    static VLApplication* shared();

    VLApplication();
    ~VLApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillResignActive() override;

    /// Called once every service runs.
    virtual void createAppManager() = 0;
    /// The place for a product to add start-up handlers to `VLInitializer`.
    virtual void prepareCustomInitializers() {}

    VLAudioEngine* getAudioEngine() const { return audioEngine_.get(); }
    /// Holds calls back while the app is in the background.
    velmolib::Validator* getDirectorValidator() const { return directorValidator_.get(); }
    velmolib::Vibrator* getVibrator() const { return vibrator_.get(); }

    static void moveToBackground();

private:
    std::unique_ptr<VLAudioEngine> audioEngine_;
    std::unique_ptr<velmolib::Validator> directorValidator_;
    std::unique_ptr<velmolib::Vibrator> vibrator_;
};
