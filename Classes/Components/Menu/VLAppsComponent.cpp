#include "Components/Menu/VLAppsComponent.h"

#include "Application/Velmolib.h"
#include "Components/VLRateAppComponent.h"
#include "Managers/VLAppManager.h"
#include "ui/Controller.h"
#include "ui/List.h"
#include "ui/Root.h"
#include "ui/Screen.h"
#include "ui/Scroller.h"

#include <algorithm>
#include <cmath>

namespace {

using Params = VLAppsComponentParams;

struct Layout {
    float widthFactor;
    float columnGap;
};

constexpr Layout PhoneLayout{0.5f, 100};
constexpr Layout TabletLayout{0.3f, 160};
constexpr float LeastItemWidth = 450;
constexpr float ItemAspect = 1.32f;
constexpr float CentreGrowth = 0.24f;

constexpr std::pair<const char*, VLExternalLink::Item> SocialButtons[] = {
    {"socialMedia.n57", VLExternalLink::Facebook}, {"socialMedia.n58", VLExternalLink::Instagram},
    {"socialMedia.n59", VLExternalLink::Douyin},   {"socialMedia.n60", VLExternalLink::YouTube},
    {"socialMedia.n62", VLExternalLink::Bilibili}, {"socialMedia.n63", VLExternalLink::Meipai},
    {"socialMedia.n64", VLExternalLink::Weibo},    {"socialMedia.n65", VLExternalLink::Douyin},
};

void showRateApp() {
    VLRateAppComponent::bindShippedItem();
    auto* dialog = VLFairyUtils::create<VLRateAppComponent>("GlobalComponents", "componentRateApp");
    dialog->setControllerIndex("c1", 1);
    ui::Root::getGlobal()->addChild(dialog);
    VLFairyUtils::fillParent(dialog);
}

} // namespace

void VLAppsComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    linkList();
    if (VLAppManager::shared()->isChina())
        setControllerIndex("china", 1);
    for (const auto& [path, link] : SocialButtons)
        bindClick(path, [link = link] { VLExternalLink::open(link); });
    bindClick(params<Params>().rateButtonPath, showRateApp);
}

void VLAppsComponent::linkList() {
    const Layout layout = Velmolib::shared()->isTabletResolution() ? TabletLayout : PhoneLayout;
    widthFactor_ = layout.widthFactor;

    list_ = findChild<ui::List>(params<Params>().listName);
    list_->setColumnGap(layout.columnGap);
    list_->setWidth(layout.columnGap * 2 + getItemWidth() * 3);
    list_->setVirtualAndLoop();
    list_->setItemRenderer([this](int index, ui::Object* row) { renderRow(index, row->as<ui::Component>()); });
    list_->setItemCount(static_cast<int>(params<Params>().appLinks.size()));
    list_->addEventListener(ui::UIEvent::Scroll, [this](ui::EventContext&) { applyCentreEffect(); });
    list_->addEventListener(ui::UIEvent::ItemClick, [this](ui::EventContext& context) {
        if (const int index = list_->getItemIndex(context.getItem()); index >= 0)
            VLExternalLink::open(params<Params>().appLinks[index]);
    });
    applyCentreEffect();
    list_->scrollToItem(0);
}

float VLAppsComponent::getItemWidth() const {
    return std::max(widthFactor_ * ui::Screen::getSize().width, LeastItemWidth);
}

void VLAppsComponent::renderRow(int index, ui::Component* row) const {
    if (!row)
        return;
    const auto& own = params<Params>();
    row->setPivot(0.5f, 0.5f);
    row->setSize(getItemWidth(), getItemWidth() * ItemAspect);
    VLFairyUtils::setControllerIndex(row, own.rowStyleControllerName, own.rowStyleIndex);
    if (static_cast<std::size_t>(index) >= own.rowEntries.size())
        return;
    const auto& [page, text] = own.rowEntries[index];
    if (ui::Controller* controller = row->getController(own.rowControllerName))
        controller->setSelectedPage(page);
    VLFairyUtils::setText(VLFairyUtils::findChild(row, text.path, false), text.translated());
}

void VLAppsComponent::applyCentreEffect() {
    const ui::Scroller* scroller = list_->getScroller();
    const float middle = scroller->getPosition() + scroller->getViewLength() / 2;
    for (const auto& row : list_->getChildren()) {
        const float distance = std::abs(middle - VLFairyUtils::getCenter(row).x);
        const float scale = 1 + std::max(0.0f, 1 - distance / row->getWidth()) * CentreGrowth;
        row->setScale(scale, scale);
    }
}
