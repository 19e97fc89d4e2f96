/*
 * Shows a kit's lessons as cards, first as loading placeholders and then with real content.
 * Setting the kit fills the counters and starts the load through the play screen's lesson loader,
 * which ends in either the lessons or an error. The loading flag links these steps: the item
 * renderer reads it to choose between placeholder and lesson, and the destructor reads it to
 * cancel a load that is still running.
 */
#include "Scenes/KRV/KRVKitLessonsScene.h"

#include "Components/Lessons/KRVComponentInfoSchool.h"
#include "Components/Lessons/KRVPadsIndicator.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Misc/VLDebug.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "UI/VLAlertComponent.h"
#include "ui/List.h"

using Progress = KRVKitLessonUtils;

namespace {

constexpr int NoLesson = -1;
/// The catalogue's count is only a promise until the lessons have loaded; this many fill any screen.
constexpr int MostPlaceholders = 32;

} // namespace

KRVKitLessonsScene* KRVKitLessonsScene::createFor(KRVKit* kit) {
    // Creation runs initWithParams, which sets the list that setKit relies on.
    auto* scene = kit ? create<KRVKitLessonsScene>() : nullptr;
    if (scene)
        scene->setKit(kit);
    return scene;
}

KRVKitLessonsScene::~KRVKitLessonsScene() {
    // The loader belongs to the play screen, which may already be gone when this scene is
    // destroyed.
    if (loading_ && KRVPadsScene::shared()) {
        VLDebug::log(VL_TAG, "Currently fetching, canceling download");
        KRVPadsScene::shared()->getLessonLoader().cancelDownload();
    }
}

VLCustomComponents KRVKitLessonsScene::getCustomComponents() {
    return {bindItem<KRVKitLessonCard>("ui://MenuNew/btnKitsListSchoolLesson"),
            bindItem<KRVPadsIndicator>("ui://MenuNew/padsInfo"),
            bindItem<KRVComponentInfoSchool>("ui://MenuNew/componentInfoSchool")};
}

bool KRVKitLessonsScene::initWithParams(std::unique_ptr<VLBaseSceneParams> params) {
    if (!VLPadsBaseScene::initWithParams(std::move(params)))
        return false;
    list_ = getChild<ui::List>("listLessons.listFeed");
    list_->setVirtual();
    list_->setItemRenderer([this](int index, ui::Object* object) { itemRenderer(index, object); });
    bindClickListener("btnBack", [this] {
        // The kit is null until setKit has run.
        KRVAnalytics::lessonSelected(kit_ ? kit_->getName() : "", "close", NoLesson);
        closeScene();
    });
    return true;
}

void KRVKitLessonsScene::setKit(KRVKit* kit) {
    kit_ = kit;
    // Set before the item count, so that cards rendered for the new count show as loading rather
    // than look for lessons.
    loading_ = true;
    const int count = std::max(0, kit->getNumberOfLessons());
    // A promised count of 40 gives 32 placeholders, while the counters below still use 40.
    list_->setItemCount(std::min(count, MostPlaceholders));
    VLFairyUtils::setText(getChild("titleNameSong", false), kit->getName());
    // Widened to 64 bits before the multiplication, which could overflow an int.
    showCounter("infoStars", Progress::getStars(kit), std::int64_t{count} * Progress::MaxStars);
    showCounter("infoLessons", Progress::getHighestLesson(kit), count);

    KRVPadsScene::shared()->getLessonLoader().createKitLesson(
        kit, lifetime_.guard([this](auto kitLesson) { showLessons(std::move(kitLesson)); }),
        lifetime_.guard([this](const std::string& message) { showError(message); }));
}

void KRVKitLessonsScene::showCounter(const std::string& name, int value, std::int64_t max) {
    if (auto* counter = getChild<KRVComponentInfoSchool>(name, false)) {
        counter->setValue(static_cast<unsigned>(value));
        counter->setMax(static_cast<unsigned>(max));
    }
}

void KRVKitLessonsScene::showLessons(std::shared_ptr<KRVKitLesson> kitLesson) {
    kitLesson_ = std::move(kitLesson);
    // Cleared before the new count is set, because the renderer skips the lesson and status while
    // it is true.
    loading_ = false;
    // The file's count, which may differ from the catalogue's.
    const auto count = static_cast<int>(kitLesson_->getLessons().size());
    list_->setItemCount(count);
    // Brings the next lesson to play into view. With 5 lessons all finished the index would be 5,
    // so it is held at 4, the last card.
    list_->scrollToItem(std::min(Progress::getHighestLesson(kit_), count - 1));
}

void KRVKitLessonsScene::showError(const std::string& message) {
    loading_ = false;
    // Removes the placeholders, since no lessons will replace them.
    list_->setItemCount(0);
    VLFairyUtils::setControllerIndex(getView(), "empty", 1);
    // The list says why too, for the player who has closed the alert: a lost connection is no damaged file.
    localize("empty.title", message);
    VLAlertParams alert;
    alert.title = VLLocalization::get("app.messages.error");
    alert.description = VLLocalization::get(message);
    alert.buttonOneText = "OK";
    VLAlertComponent::create(alert)->show(this);
}

KRVKitLessonCard::Status KRVKitLessonsScene::getStatusOfLesson(int index) const {
    using Status = KRVKitLessonCard::Status;
    const int next = Progress::getHighestLesson(kit_);
    // With 2 as the highest lesson, cards 0 and 1 can be replayed, card 2 is next to play and card
    // 3 onwards is disabled.
    return index == next ? Status::Play : index < next ? Status::Replay : Status::Disabled;
}

void KRVKitLessonsScene::itemRenderer(int index, ui::Object* object) {
    auto* card = object->as<KRVKitLessonCard>();
    card->setLoading(loading_);
    // Until the load ends there is no lesson data to give the card.
    if (loading_)
        return;
    card->setLesson(kit_, kitLesson_, static_cast<unsigned>(index));
    card->setStatus(getStatusOfLesson(index));
}
