#pragma once

/// The application's life cycle: the types are posted on the event bus, the names dispatched as engine custom events.
struct VLEvents {
    struct ApplicationDidEnterBackground {};
    struct ApplicationWillEnterForeground {};

    static constexpr const char* applicationDidEnterBackground = "VLApplication_DidEnterBackground";
    static constexpr const char* applicationWillEnterForeground = "VLApplication_WillEnterForeground";
    static constexpr const char* applicationWillResignActive = "VLApplication_WillResignActive";
    static constexpr const char* applicationDidBecomeActive = "VLApplication_DidBecomeActive";
};

namespace velmolib::Event {

/// For listeners only: the platform gives no notice of the end, so nothing posts it.
struct ApplicationWillTerminate {};

} // namespace velmolib::Event
