/*
 * Carries the start-up choices from parsed JSON to the view setup, which reads them through
 * getters once `create` has filled an instance.
 */
#pragma once

#include "Misc/VLJson.h"
#include "engine/Ref.h"
#include "engine/View.h"

/// The values of `config/app.json`.
class VLAppConfig : public engine::Ref {
public:
    /// What the recorded-test mode is asked to do.
    struct TestConfig {
        std::string projectName;
        std::string action;
        int scenario = 0;
    };

    /// Autoreleased. Whatever `json` lacks takes its default.
    static VLAppConfig* create(const rapidjson::Value& json);

    bool initWithJson(const rapidjson::Value& json);

    virtual const std::string& getTitle() const { return title_; }
    virtual float getContentScaleFactor() const { return contentScaleFactor_; }
    virtual bool getUsesFairyGUI() const { return usesFairyGUI_; }
    virtual bool getUsesCocos() const { return usesCocos_; }
    virtual engine::Size getDesignResolution() const { return designResolution_; }
    virtual const std::string& getImagesPath() const { return imagesPath_; }
    virtual engine::ResolutionPolicy getResolutionPolicy() const { return resolutionPolicy_; }

    TestConfig testConfig;

private:
    std::string title_;
    float contentScaleFactor_ = 0;
    // Checked first: while this is false the Cocos setup runs, whatever `usesCocos_` says. With
    // both true the hybrid setup runs, and with only this one true the FairyGUI setup.
    bool usesFairyGUI_ = false;
    bool usesCocos_ = true;
    // The Cocos setup uses only the height and works out the width from the frame.
    engine::Size designResolution_;
    std::string imagesPath_;
    engine::ResolutionPolicy resolutionPolicy_ = engine::ResolutionPolicy::NoBorder;
};
