/*
 * Runs the main menu: a header, a bar for the current kit and three tabbed pages. Linking the
 * components wires the header, the kit bar and the tab controller, then builds a paginator that
 * creates pages from the tab table. Both a tab change and entering the scene go through setPage,
 * which keeps paginator, controller and header in step. A file-level pointer gives other code the
 * current menu and is set and cleared along the scene's life.
 */
#include "Scenes/KRV/KRVMenuScene.h"

#include "Components/Menu/KRVDelegatePaginator.h"
#include "Components/Menu/KRVFeedbackComponent.h"
#include "Components/Menu/KRVKitSelectedModalComponent.h"
#include "Components/Menu/KRVMySongsPage.h"
#include "Components/Menu/KRVSettingsPage.h"
#include "Components/Menu/KRVSongLibraryComponent.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "Scenes/KRV/KRVSearchScene.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "ui/Controller.h"
#include "ui/Loader.h"

#include <stdexcept>

namespace {

// Does not own the scene. It is null while no menu is registered.
KRVMenuScene* instance = nullptr;

// The item serves both as the UI item to build and as the name of the created page. The title
// fields say which text to localize and with which key.
struct Tab {
    const char* item;
    const char* titlePath;
    const char* titleKey;
};

/// In the order of `KRVMenuScene::Page`.
constexpr Tab Tabs[] = {
    {"pageMySongs", "btnTabSongs.title", "app.general.my_music"},
    {"pageLibrary", "btnTabLibrary.title", "app.screen.import_sound.library"},
    {"pageMore", "btnTabMore.title", "app.general.more"},
};

void searchAllKits() {
    KRVSearchScene::open(KRVKit::among(KRVPadsAppManager::shared()->getDatabase()->getKits()),
                         VLLocalization::getUppercased("app.menu.search.all_songs"));
}

} // namespace

KRVMenuScene* KRVMenuScene::create(std::unique_ptr<VLMenuSceneParams> params) {
    return VLBaseScene::create<KRVMenuScene>(std::move(params));
}

KRVMenuScene* KRVMenuScene::shared() {
    return instance;
}

KRVMenuScene::~KRVMenuScene() {
    // Another menu may have registered since this one exited, so only its own registration is
    // cleared. This also protects the first menu when a second one is destroyed after the throw in
    // initWithParams.
    if (instance == this)
        instance = nullptr;
}

bool KRVMenuScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    // The check concerns the registered menu, not every living one: after onExit has cleared the
    // pointer, a new menu may be created before the old one is destroyed.
    if (instance)
        throw std::runtime_error("Multiple menu scene created!");
    instance = this;
    return VLMenuScene::initWithParams(std::move(params));
}

VLCustomComponents KRVMenuScene::getCustomComponents() {
    VLCustomComponents components = KRVKitSelectedModalComponent::getShippedItems();
    components.insert(components.end(), {
                                            bindItem<KRVSongCard>("ui://MenuNew/componentCardSong"),
                                            bindItem<KRVFeedbackComponent>("ui://MenuNew/feedback"),
                                            bindItem<KRVSongCategoryList>("ui://MenuNew/componentListCategory"),
                                            bindItem<KRVSongLibraryComponent>("ui://MenuNew/pageLibrary"),
                                            bindItem<KRVMySongsPage>("ui://MenuNew/pageMySongs"),
                                            bindItem<KRVSettingsPage>("ui://MenuNew/pageMore"),
                                        });
    return components;
}

void KRVMenuScene::linkComponents() {
    VLMenuScene::linkComponents();
    linkHeader();
    linkCurrentKit();
    pages_ = getView()->getController("pages");
    if (pages_)
        pages_->addEventListener(ui::UIEvent::Changed, [this](auto&) { setPage(pages_->getSelectedIndex()); });
    configurePaginator();
}

void KRVMenuScene::linkHeader() {
    if (!findChild("navigation", header_))
        return VLDebug::error(VL_TAG, "Unable to find navigator header for menu scene.", true);
    header_->setTitleMode(KRVNavigationHeader::TitleOnly);
    header_->setTrailingMode(KRVNavigationHeader::Search);
    header_->setText(VLLocalization::getUppercased("back_key"));
    if (ui::Component* search = header_->getSearchButton())
        search->addClickListener([](ui::EventContext&) { searchAllKits(); });
}

void KRVMenuScene::linkCurrentKit() {
    bindClickListener("componentCurrentKit", [this] { runOnceUntilExit([this] { returnToKit(); }); });

    const KRVPadsScene* pads = KRVPadsScene::shared();
    // Null both without a play screen and when its kit is not a KRVKit; the bar then reads "No
    // kit" and its cover is left alone.
    const auto* kit = pads ? dynamic_cast<KRVKit*>(pads->getKit()) : nullptr;
    VLFairyUtils::setText(getChild("componentCurrentKit.titleSong", false), kit ? kit->getName() : "No kit");
    if (auto* cover = getChild<ui::Loader>("componentCurrentKit.thumbSong.thumb", false); cover && kit)
        cover->setUrl(kit->getImageUrl());
    localize("componentCurrentKit.titleCurrentSong", "app.general.current_song");
}

void KRVMenuScene::returnToKit() {
    auto* app = KRVPadsAppManager::shared();
    // No selected kit is allowed here, and is reported with an empty name.
    const VLPadsKit* kit = app->getSelectedKit();
    KRVAnalytics::kitReturned(kit ? kit->getName() : "");
    // What happens on screen next is left to the app strategy; this method does not close the
    // scene itself.
    app->getAppStrategy()->onMenuClosed();
}

void KRVMenuScene::configurePaginator() {
    paginator_ = KRVDelegatePaginator::create();
    paginator_->setName("paginator");
    getView()->addChild(paginator_);

    if (ui::Object* container = getContainerArea()) {
        // The variadic parameter lets one lambda serve as an event listener, which receives an
        // argument, and be called directly with none.
        const auto follow = [this, container](auto&&...) {
            paginator_->setPosition(container->getPosition());
            paginator_->setSize(container->getSize());
        };
        // The container moves and shrinks with the safe area and the banner.
        paginator_->setGroup(container->getGroup());
        paginator_->setFiller(container);
        container->addEventListener(ui::UIEvent::PositionChanged, follow);
        container->addEventListener(ui::UIEvent::SizeChanged, follow);
        // The listeners cover later changes only, so the first position and size are copied by
        // hand.
        follow();
    }

    for (const Tab& tab : Tabs) {
        // Pages are registered as functions in table order, so index 1 builds "pageLibrary". The
        // package and item are captured by value because the function outlives this loop.
        paginator_->addInstantiator([package = getPackageName(), item = tab.item] {
            ui::Component* page = VLFairyUtils::create(package, item);
            page->setName(item);
            return page;
        });
        localize(tab.titlePath, tab.titleKey);
    }
}

void KRVMenuScene::setPage(int index) {
    // The tab listener is attached before the paginator exists, so a change may arrive too early.
    if (!paginator_)
        return;
    paginator_->setPage(index);
    // The index may come from onEnter rather than from a tab, so the controller has to be told as
    // well.
    if (pages_)
        pages_->setSelectedIndex(index, false);

    // Read after the paginator has switched, so that the title and trailing button are those of
    // the new page. A page of another class, or a missing header, leaves the header unchanged.
    if (const auto* page = dynamic_cast<KRVMenuPage*>(paginator_->getActiveComponent()); page && header_) {
        header_->setText(VLLocalization::getUppercased(page->getTitle()));
        header_->setTrailingMode(page->getTrailingMode());
    }
}

void KRVMenuScene::showFeedback() {
    auto* feedback = VLFairyUtils::create<KRVFeedbackComponent>(getPackageName(), "feedback");
    if (const ui::Object* area = getSafeArea()) {
        // Without a banner nothing is taken off. With a safe area 800 high and a banner of 50, the
        // feedback gets 750 at the same position.
        const float banner = getBannerArea() ? getBannerArea()->getHeight() : 0;
        feedback->setSafeArea({area->getWidth(), area->getHeight() - banner}, area->getPosition());
    }
    feedback->setName("feedback");
    getView()->addChild(feedback);
    feedback->show();
}

void KRVMenuScene::onEnter() {
    VLMenuScene::onEnter();
    // Registers again, because onExit cleared the pointer and a scene can be entered more than
    // once.
    instance = this;
    // Each entry starts on the library, whichever tab was open before.
    setPage(Library);
}

void KRVMenuScene::onExit() {
    VLMenuScene::onExit();
    // From here shared() gives null, even if the scene object itself lives on.
    if (instance == this)
        instance = nullptr;
}
