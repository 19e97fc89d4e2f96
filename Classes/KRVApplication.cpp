/*
 * Creates the application object when the JNI start hook runs, and builds the app manager when
 * that object is asked for it.
 */
#include "KRVApplication.h"

#include "Fairy/VLGLoader.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "UI/VLTextInput.h"
#include "engine/Jni.h"
#include "ui/ObjectFactory.h"

#include <stdexcept>

void engine::jni::startHook(JNIEnv*) {
    // It lives for the process: the services that outlast static destruction still use its audio engine.
    static KRVApplication* application = nullptr;
    VLDebug::log("main", "Creating the application object.");
    // The new object is built before the old one is deleted; on the first call the old pointer is
    // null, and deleting null does nothing.
    delete std::exchange(application, new KRVApplication);
}

void KRVApplication::createAppManager() {
    ui::ObjectFactory::setLoaderExtension([] { return engine::create<VLGLoader>(); });
    KRVPadsAppManager* manager = engine::create<KRVPadsAppManager>();
    if (!manager)
        throw std::runtime_error("The app manager could not be created.");
    ui::ObjectFactory::setTextInputExtension([] { return VLTextInput::create(); });
    // The extra reference keeps the manager alive after this function returns.
    manager->retain();
    manager->initialize();
}
