#pragma once

#include "engine/Ref.h"

#include <string>

namespace engine {
class Scene;
}
class VLAppConfig;

/// The library's core: starts it once, sets the view up, and pauses and resumes it with the app. Engine thread only.
class Velmolib {
public:
    static Velmolib* shared();

    virtual ~Velmolib();

    static void initGLContextAttrs();
    /// Runs once; later calls do nothing.
    void initialize();
    /// Runs the first scene. Refused before `initialize`.
    void start(engine::Scene* scene);
    void end() {}

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    void setupViewForCocos();
    void setupViewForFairyGUI();
    void setupViewForHybrid();
    /// Takes the size class and the tablet flag from the display's physical size. Start-up does not.
    void setupDeviceTypeAndSize();
    void setDebugMode(bool debugMode);
    bool isDebugMode() const { return debugMode_; }

    virtual bool getInitialized() const { return initialized_; }
    /// Null before `initialize`.
    virtual VLAppConfig* getAppConfig() const { return appConfig_; }
    /// The size class, up to 3.
    int getXSize() const { return xSize_; }
    bool isTablet() const { return tablet_; }
    bool isTabletResolution() const { return tablet_; }

    static std::string getPackageName();
    static std::string getAppVersion();

private:
    Velmolib();

    bool debugMode_ = false;
    bool initialized_ = false;
    engine::RefPtr<VLAppConfig> appConfig_;
    int xSize_ = 1;
    bool tablet_ = false;
};
