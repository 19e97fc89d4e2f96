#pragma once

#include "Fairy/VLFairyComponent.h"

class VLAlertComponent;
class VLBaseScene;

struct VLAlertParams : VLFairyComponentParams {
    /// Pages of a button's "style" controller.
    enum ButtonStyle { Primary = 0, Secondary = 1, Danger = 2 };

    std::string title;
    std::string description;
    std::string buttonOneText;
    int buttonOneStyle = Primary;
    /// Runs before the alert hides.
    VLClickHandler buttonOneAction;
    /// Runs however the alert is dismissed: by a button, the background, the close button or the back key.
    std::function<void(VLAlertComponent*)> onHide;
};

struct VLAlertTwoButtonParams : VLAlertParams {
    std::string buttonTwoText;
    int buttonTwoStyle = Secondary;
    VLClickHandler buttonTwoAction;
};

/// A modal message with one or two buttons: `VLAlertComponent::create(params)->show()`.
class VLAlertComponent : public VLFairyComponent {
public:
    enum class Style { TwoButtons = 0, OneButton = 1 };

    /// Autoreleased; null when the package item is missing.
    static VLAlertComponent* create(const VLAlertParams& params);
    static VLAlertComponent* create(const VLAlertTwoButtonParams& params);

    /// Shows a message with one "OK" button over the running scene. The texts are shown as they are.
    static void showMessage(const std::string& title, const std::string& description);

    /// Over `scene`, or else over the top one of the stack. False when it is already shown or there is no scene.
    bool show(VLBaseScene* scene = nullptr);
    void hide();
    bool isShown() const { return shown_; }

    void setModalStyle(Style style);
    void setModalTitle(const std::string& text);
    void setModalDescription(const std::string& text);
    void setButtonOneText(const std::string& text);
    void setButtonTwoText(const std::string& text);

protected:
    void onConstruct() override;

private:
    void configure();
    void answer(VLClickHandler action, ui::EventContext& context);

    ui::Object* title_ = nullptr;
    ui::Object* description_ = nullptr;
    ui::Component* buttonOne_ = nullptr;
    ui::Component* buttonTwo_ = nullptr;
    bool shown_ = false;
};
