/*
 * Shows a sheet of choices over the running scene. create builds it with empty parameters; show
 * attaches it to the scene, takes over the callbacks, adds the rows and starts the slide. Row
 * clicks, the cancel button, the background and the back key all lead to close, which reports and
 * detaches the sheet. Having a parent is what counts as being shown.
 */
#include "UI/VLActionSheetComponent.h"

#include "Misc/VLLocalization.h"
#include "Scene/VLBaseScene.h"
#include "ui/Group.h"
#include "ui/Package.h"
#include "ui/Tween.h"

namespace {

constexpr const char* Background = "n107";
constexpr const char* Panel = "n104";
constexpr const char* Rows = "n109";
constexpr const char* FirstRow = "n108";
constexpr const char* CancelButton = "n81";
constexpr float SlideSeconds = 0.314f;

} // namespace

VLActionSheetComponent* VLActionSheetComponent::create() {
    return dynamic_cast<VLActionSheetComponent*>(
        bindItem<VLActionSheetComponent>("ui://GlobalComponents/componentActionSheet", VLActionSheetParams{})
            .instantiate());
}

void VLActionSheetComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    panel_ = findChild(Panel);
    for (const char* path : {Background, CancelButton})
        bindClick(path, [this] { close(); });
    closeOnBackKey([this] { close(); });
    VLLocalization::localize(this, CancelButton, "app.screen.choose_skins.footer_cancel");
}

void VLActionSheetComponent::show(const VLActionSheetParams& params) {
    VLBaseScene* scene = VLBaseScene::running();
    // A sheet that already has a parent is left alone, or its rows would be added twice.
    if (!scene || getParent())
        return;
    scene->showOverlay(this);

    auto* own = getParams<VLActionSheetParams>();
    if (params.onBackPressed)
        own->onBackPressed = params.onBackPressed;
    if (params.onClose)
        own->onClose = params.onClose;
    addRows(params.entries);
    slideIn(*scene);
}

void VLActionSheetComponent::addRows(const std::vector<VLActionSheetButton>& entries) {
    // The first row comes with the package item, so it is reused for the first entry and hidden
    // when there is none.
    ui::Object* first = findChild(FirstRow);
    first->setVisible(!entries.empty());
    for (const VLActionSheetButton& entry : entries) {
        ui::Object* row = first;
        // Compared by address, so two entries with equal content still get a row each.
        if (&entry != &entries.front()) {
            row = ui::Package::createObjectFromUrl("ui://GlobalComponents/btnActionSheet");
            row->setSize(first->getSize());
            row->setGroup(findChild<ui::Group>(Rows));
            addChild(row);
        }
        row->setText(entry.title);
        // The action is copied because the entries belong to the caller and may be gone by the
        // time of the click.
        row->addClickListener([this, action = entry.action](ui::EventContext& context) {
            // An action may close the sheet and drop its last reference; self keeps it alive for
            // the close below, which then finds no parent and returns.
            const engine::RefPtr<VLActionSheetComponent> self(this);
            if (action && getParent())
                action(context);
            close();
        });
    }
}

void VLActionSheetComponent::slideIn(const VLBaseScene& scene) {
    const ui::Object* sceneArea = scene.getSafeArea() ? scene.getSafeArea() : this;
    ui::Object* safeArea = findChild("safeArea");
    safeArea->setSize(sceneArea->getSize());
    safeArea->setPosition(sceneArea->getPosition());

    const float bannerHeight = scene.getBannerArea() ? scene.getBannerArea()->getHeight() : 0;
    // With a safe area at y 40, 1200 high, and a banner of 100, bottom is 1140; a panel 400 high
    // slides from there to 740.
    const float bottom = safeArea->getY() + safeArea->getHeight() - bannerHeight;
    panel_->setY(bottom);
    // The target ties the tween to this sheet, which is how killAll in close stops it.
    ui::Tween::to(bottom, bottom - panel_->getHeight(), SlideSeconds)
        ->setEase(ui::Ease::QuintOut)
        ->setTarget(this)
        ->onUpdate([this](ui::Tween& tween) {
            panel_->setVisible(true);
            panel_->setY(tween.getValue());
        });
}

void VLActionSheetComponent::close() {
    if (!getParent())
        return;
    const engine::RefPtr<VLActionSheetComponent> self(this);
    ui::Tween::killAll(this);
    // Emptied before the call: the parent is still set here, so a close from inside onClose would
    // otherwise call it again.
    if (const auto onClose = std::exchange(getParams<VLActionSheetParams>()->onClose, nullptr))
        onClose(this);
    removeFromParent();
}
