#pragma once

#include <functional>
#include <string>

/// The Java side of the app, on a JVM inside this process. A process can start only one, once.
namespace java {

/// What Java may ask of the host's window. An empty function does nothing.
struct WindowActions {
    std::function<void()> minimise;
    std::function<void()> close;
    std::function<void(const std::string&)> copyText;
};

struct Options {
    /// Holds korvo.jar and the assets.
    std::string shareFolder;
    std::string writableFolder;
    /// The link that rating the app opens.
    std::string storePage;
    /// Has the JVM check every JNI call.
    bool checkJni = false;
    WindowActions window;
};

/// Starts the JVM, after which the native side can call Java. Throws `std::runtime_error` when it cannot.
void startVm(const Options& options);

/// Has Java load the native library, which creates the application object, and create the activity. The calling thread
/// is the engine thread from here on. Throws `std::runtime_error` when the library cannot be loaded.
void launch();

/// Destroys the activity and completes the local log.
void terminate();

} // namespace java
