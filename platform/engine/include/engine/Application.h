#pragma once

#include <functional>
#include <string>

namespace engine {

/// Base of the process's one application object. The callbacks run on the engine thread.
class Application {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    /// The newest application object; null when there is none.
    static Application* shared();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Returning false closes the app.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillResignActive() {}
    /// Called before the window opens, for `View::setGLContextAttrs`.
    virtual void initGLContextAttrs() {}

    /// The window and the tests drive the callbacks through these three. `launch` also lets the first scene enter.
    bool launch();
    /// Cancels the touches, resigns active and enters the background. Does nothing when already there.
    void enterBackground();
    /// Enters the foreground and becomes active. Does nothing when already there.
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// The user's language as a lower-case code such as "pt"; "en" when the system names none.
    static std::string getCurrentLanguageCode();
    /// Shows a link in the system's browser. False when it could not.
    static bool openURL(const std::string& url);
    /// Set by whoever provides the screen. Without one no link opens.
    static void setUrlOpener(UrlOpener opener);

private:
    bool inBackground_ = false;
};

} // namespace engine
