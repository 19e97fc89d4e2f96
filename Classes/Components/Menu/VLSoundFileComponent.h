#pragma once

#include "Components/VLDeviceSoundComponent.h"
#include "Misc/VLLifetime.h"

class VLAlertComponent;

struct VLSoundFileComponentParams : VLDeviceSoundComponentParams {
    std::string dateFieldName;
    std::string durationFieldName;
    std::function<void()> onShared;
    std::function<void()> onDeleted;
    /// Puts the component on the scene's back-action stack, or takes it off.
    std::function<void(VLFairyComponent*, bool listed)> registerBackAction;
};

/// The row of a saved recording, which can be shared and deleted from it.
class VLSoundFileComponent : public VLDeviceSoundComponent {
public:
    VLSoundFileComponent();
    ~VLSoundFileComponent() override;

    /// The date and the duration stay empty unless `sound` is a `VLSoundFile`.
    void setItem(VLDeviceSound* sound) override;

    /// Tells the player when no program takes the recording.
    void share();
    /// Asks first.
    void deleteFile();
    virtual void doDeleteFile();
    /// Takes the alert off the back-action stack, unless it is still open.
    void clearSensitiveBackActions();

protected:
    void onConstruct() override;

private:
    void confirmDeletion(VLDeviceSound* sound);
    void registerAlert(bool listed);

    ui::Object* dateField_ = nullptr;
    ui::Object* durationField_ = nullptr;
    engine::RefPtr<VLAlertComponent> alert_;
    bool confirmationOpen_ = false;
    VLLifetime lifetime_;
};
