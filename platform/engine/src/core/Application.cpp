#include "engine/Application.h"

#include "engine/Director.h"
#include "engine/View.h"

#include <malloc.h>

#include <cstdlib>

namespace engine {
namespace {

Application* instance = nullptr;
Application::UrlOpener urlOpener;

} // namespace

Application* Application::shared() {
    return instance;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    if (instance == this)
        instance = nullptr;
}

bool Application::launch() {
    // Decoded sounds and images go back to the system when they are freed. Left to itself, the allocator raises this
    // threshold at the first such free, and every worker's arena then keeps its share of the largest kit for good.
    constexpr int LargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);

    const bool launched = applicationDidFinishLaunching();
    Director::shared()->applySceneChange();
    drainAutoreleasePool();
    return launched;
}

void Application::enterBackground() {
    if (std::exchange(inBackground_, true))
        return;
    View::shared()->cancelTouches();
    applicationWillResignActive();
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!std::exchange(inBackground_, false))
        return;
    applicationWillEnterForeground();
    applicationDidBecomeActive();
}

std::string Application::getCurrentLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string locale = value;
        const std::string code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        return code.empty() ? "en" : code;
    }
    return "en";
}

bool Application::openURL(const std::string& url) {
    return urlOpener && urlOpener(url);
}

void Application::setUrlOpener(UrlOpener opener) {
    urlOpener = std::move(opener);
}

} // namespace engine
