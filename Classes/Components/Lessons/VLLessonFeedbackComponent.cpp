/*
 * Presents the result of a lesson run and then leads the user on. setup() fills in the texts and
 * loads a sound; once the first chunk of that sound has been stretched, reveal() runs the bar, the
 * stars and the message on timers. After the last lesson the main button switches to a second
 * page, where recommended kits can be previewed and opened. The stored setup parameters feed all
 * of these steps, and nextKit_ links the recommendations to the buttons that open a kit. Handlers
 * may release the panel, so the paths that call them hold a reference to it.
 */
#include "Components/Lessons/VLLessonFeedbackComponent.h"

#include "Audio/VLMemoryPlayer.h"
#include "Components/KRVFairyUtils.h"
#include "Components/Lessons/VLKitLessonListComponent.h"
#include "Components/Lessons/VLLessonMessages.h"
#include "Controllers/Lessons/VLLessonController.h"
#include "Managers/KRV/KRVAnalytics.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Misc/VLLocalization.h"
#include "Models/KRVKit.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Strategies/KRV/KRVAppStrategy.h"
#include "UI/VLPopUpComponent.h"
#include "engine/FileUtils.h"
#include "ui/Controller.h"
#include "ui/ProgressBar.h"
#include "ui/Tween.h"

namespace {

using Progress = KRVKitLessonUtils;

/// The time that the bar takes to fill all the way, in seconds.
constexpr float FullFillTime = 2;
constexpr float FillDelay = 0.1f;
constexpr float PreviewDelay = 2.5f;
constexpr int TempoChunks = 2;
constexpr float MessageDelay = 1.2f;
constexpr float MessageHeight = 132;
/// After the message, before the buttons under it answer.
constexpr float ButtonsDelay = 1.5f;

// Indexed by the number of stars, so getStars() has to stay within 0 to 3.
constexpr const char* StarPages[] = {"zero", "one", "two", "three"};

/// The pages of the controller "animBest".
enum BestPage { Filling, NoRecord, Record };

std::string localize(const std::string& key, long number) {
    return VLLocalization::get(key, std::vector{std::to_string(number)});
}

} // namespace

void VLLessonFeedbackComponent::onConstruct() {
    VLFairyComponent::onConstruct();
    mainButton_ = findChild("btn01");
    retryButton_ = findChild("btn02");
    progress_ = findChild<ui::ProgressBar>("porcent.progress");
    percent_ = findChild("porcent.titlePercent");
    recommended_ = findChild<VLKitLessonListComponent>("listClass");

    setChildText("btn04", VLLocalization::getUppercased("app.class.next_kit"));
    setChildText("porcent.titlePads", VLLocalization::get("app.class.result"));
    setChildText("porcent.titleRecord", VLLocalization::get("app.class.new_best"));
    setChildText("btnBackToLibrary.library", VLLocalization::get("app.class.back_to_library"));
    setChildText("listClass.titlePlayToo", VLLocalization::get("app.class.also_learn"));
    // The bar uses the same 0 to 1 scale as precision, so showPercent() can pass its value on
    // unchanged.
    progress_->setMin(0);
    progress_->setMax(1);
    showPercent(0);

    bindClick("btn01", [this] { onMainButton(); });
    // This button has two roles: it repeats the lesson on the first page, and opens the next kit
    // once the last lesson's second page is showing.
    bindClick("btn02",
              [this] { isLastLesson() && !isOnFirstPage() ? onNextKitSelected() : leaveBy(getRetryHandler()); });
    bindClick("btn04", [this] { onNextKitSelected(); });
    bindClick("btnBackToLibrary", [this] { leaveBy(getQuitHandler()); });
    recommended_->setCustomSelectedKitHandler([this](VLKit* kit, auto*) { onKitChosen(kit); });

    // The runtime keeps a panel that has been left, and that one must not answer.
    tokens_.listen<events::OpenPadsKit>([this](const events::OpenPadsKit& event) {
        if (getParent())
            openKit(event.kit);
    });
}

void VLLessonFeedbackComponent::onExit() {
    VLFairyComponent::onExit();
    // Null when the panel leaves before setup() has created the sound.
    if (fillSound_)
        fillSound_->stop();
}

void VLLessonFeedbackComponent::setSafeAreaSize(engine::Size size, engine::Vec2 position) {
    ui::Object* safeArea = findChild("safeArea");
    safeArea->setSize(size);
    safeArea->setPosition(position);
}

bool VLLessonFeedbackComponent::isLastLesson() const {
    return showing_.kitLesson && showing_.kitLesson->isLastLesson(showing_.lessonIndex);
}

bool VLLessonFeedbackComponent::isOnFirstPage() const {
    return getController("buttons")->getSelectedIndex() == 0;
}

bool VLLessonFeedbackComponent::wasApproved() const {
    return showing_.precision >= Progress::PassPrecision;
}

// The result

void VLLessonFeedbackComponent::setup(const SetupParams& params) {
    // Everything below reads showing_, so it is stored first, and a negative precision becomes 0
    // before it can reach the bar, the fill time or the tempo.
    showing_ = params;
    showing_.precision = std::max(0.0f, showing_.precision);
    setControllerValue("buttons", "endLesson");
    showTitles();
    showBest();
    showVerdict();
    mainButton_->setText(VLLocalization::getUppercased(isLastLesson() ? "app.class.done" : "app.class.next_lesson"));
    // Only the last lesson looks for kits; otherwise nextKit_ stays null and the paths to a next
    // kit do nothing.
    if (isLastLesson())
        recommendKits();
    loadFillSound(
        showPopUpMessageFor(*showing_.kitLesson, showing_.lessonIndex, showing_.precision, showing_.previousBest));
}

void VLLessonFeedbackComponent::showTitles() {
    const VLKit* kit = showing_.kitLesson->getKit();
    const long number = showing_.lessonIndex + 1;
    setChildText("titleNameSong", kit->getMusicName());
    setChildText("titleSubtitle", kit->getAuthorName());
    setChildText("titleCurrentLesson", localize("app.class.lesson_x_completed", number));
    retryButton_->setText(localize("app.class.repeat_lesson_x", number));

    setChildText("hatAnimation.titleCongratulation", VLLocalization::get("app.fisrt_open.congratulations"));
    setChildText("hatAnimation.titleCurrentLesson", VLString::replacing("#/#", "#", std::to_string(number)));
    setChildText("hatAnimation.titleAllLessons", VLLocalization::get("app.class_all_lessons_were_completed"));
}

void VLLessonFeedbackComponent::showBest() {
    ui::Object* needle = findChild("porcent.progress.needle");
    ui::Object* label = findChild("porcent.titleBest");
    // With a best of 0.8 and a bar 300 wide, the needle stands at 240.
    needle->setX(showing_.best * progress_->getWidth());
    label->setText(localize("app.class.best_result", Progress::toPercent(showing_.best)));
    // The old best is marked only if there is one and this run did not beat it: after 0.8, a run
    // of 0.8 shows the mark and one of 0.9 hides it, since reveal() then announces a record.
    for (ui::Object* mark : {needle, label})
        mark->setVisible(showing_.previousBest > 0 && showing_.precision <= showing_.previousBest);
}

void VLLessonFeedbackComponent::showVerdict() {
    // A failed run still gets the success page if an earlier best has passed, unless failure is
    // forced.
    const bool success = !showing_.forcedFailure && (wasApproved() || showing_.best >= Progress::PassPrecision);
    setControllerValue("elements", success ? "success" : "fail");
    // Replaces the title that showTitles() has set, so it must run after it. This also covers the
    // mixed case of a success page owed to an earlier best.
    if (!success || !wasApproved())
        setChildText("titleCurrentLesson", VLLocalization::get("app.class.oops_try_again"));
    if (!success)
        setChildText("title", localize("app.class.reach_at_least_x_to_unlock_next_lesson",
                                       Progress::toPercent(Progress::PassPrecision)));
}

void VLLessonFeedbackComponent::recommendKits() {
    const VLKitList kits =
        KRVPadsAppManager::shared()->getDatabase()->getRecommendedLessons(showing_.kitLesson->getKit());
    recommended_->setItems(kits);
    // Takes the first entry that is a KRVKit and skips the others. If there is none, the loop
    // below hides both offers.
    for (auto kit = kits.begin(); kit != kits.end() && !nextKit_; ++kit)
        nextKit_ = dynamic_cast<KRVKit*>(kit->get());
    for (const char* offer : {"btn04", "listClass"})
        findChild(offer)->setVisible(nextKit_ != nullptr);
}

// The sound is stretched to last as long as the bar takes to fill.
void VLLessonFeedbackComponent::loadFillSound(const std::string& message) {
    const char* file = wasApproved() ? "sfx/fill_up_correct.ogg" : "sfx/fill_up_wrong.ogg";
    const double fullAt = wasApproved() ? 1 : Progress::PassPrecision;
    // A passing run of 0.8 gives 1 / 0.8 = 1.25, as long as MaxTempo allows it, and the bar
    // likewise needs 1.6 s instead of 2. The lower bound on the divisor caps the tempo at MaxTempo
    // and keeps a precision of 0 from dividing by zero.
    const double tempo = fullAt / std::max<double>(showing_.precision, fullAt / VLMemoryPlayer::MaxTempo);

    const auto stretch = [this, tempo, message] {
        fillSound_->changeTempoAsync(tempo, TempoChunks, [this, message](int chunk) {
            // The callback comes once per chunk, and only the first may start the reveal, or the
            // animation would begin again.
            if (chunk == 0)
                reveal(message);
        });
    };
    fillSound_ =
        VLMemoryPlayer::createShared(engine::FileUtils::shared()->fullPathForFilename(file), [this, stretch](bool) {
            // The stretching uses fillSound_, which is assigned only when createShared() returns.
            // The delay keeps it behind that assignment even if the load callback fires at once.
            scheduler_.schedule("animate progress", FillDelay, stretch);
        });
}

void VLLessonFeedbackComponent::reveal(const std::string& message) {
    const float precision = showing_.precision;
    // The bar moves towards its goal in proportion to the result: 0.75 takes 1.5 s.
    const float fillTime = FullFillTime * precision;
    // Until the result has been told, so that the taps meant for a run's last beats do not skip it.
    setButtonsTouchable(false);
    // Loading and stretching take time, so the panel may have left the stage by now; a result of 0
    // has no filling to accompany.
    if (isOnStage() && precision > 0)
        fillSound_->play();
    ui::Tween::to(0, precision, fillTime)
        ->setEase(ui::Ease::SineIn)
        ->setTarget(this)
        ->onUpdate([this](ui::Tween& tween) { showPercent(tween.getValue()); })
        ->onComplete([this, precision] { showPercent(precision); });

    scheduler_.schedule("animate number", fillTime, [this] {
        // A first run has no earlier best and so never counts as a record, however good it is.
        const bool record = showing_.previousBest > 0 && showing_.precision > showing_.previousBest;
        VLFairyUtils::setControllerIndex(findChild<ui::Component>("porcent"), "animBest", record ? Record : NoRecord);
    });
    // Counted from the start of the filling, not its end: above a precision of 0.6 the message
    // appears while the bar is still moving.
    showPopUpMessage(message, MessageDelay);
    scheduler_.schedule("show stars", fillTime, [this, precision] {
        VLFairyUtils::getLoaderContent(this, "starsAnimation")
            ->getController("starsAnimation")
            ->setSelectedPage(StarPages[Progress::getStars(precision)]);
    });
}

void VLLessonFeedbackComponent::showPercent(float precision) {
    percent_->setText(std::to_string(Progress::toPercent(precision)) + "%");
    progress_->setValue(precision);
}

std::string VLLessonFeedbackComponent::showPopUpMessageFor(const KRVKitLesson& kitLesson, unsigned lessonIndex,
                                                           float precision, float previousBest) {
    const auto keys = VLLessonMessages::findCandidates(precision, previousBest, kitLesson.isLastLesson(lessonIndex));
    // draw() writes its choice back into the controller's string, which lets the next panel avoid
    // the same words. The controller must therefore be set.
    return VLLocalization::get(VLLessonMessages::draw(keys, showing_.lessonController->lastTransitionMessage));
}

void VLLessonFeedbackComponent::showPopUpMessage(const std::string& message, float delay) {
    scheduler_.schedule("show message", delay, [this, message] {
        // Scheduled ahead of the early return, so the buttons answer again even when no pop-up is
        // shown. After reveal() that is 1.2 + 1.5 = 2.7 s.
        scheduler_.schedule("enable_buttons", ButtonsDelay, [this] { setButtonsTouchable(true); });
        if (!isOnFirstPage() || !getParent())
            return;
        // Reads the page that showVerdict() chose rather than the scores, so a forced failure
        // points at the retry button too.
        const bool success = getController("elements")->getSelectedPage() == "success";
        ui::Object* button = success ? mainButton_ : retryButton_;
        popUp_ = KRVFairyUtils::createPopUp(this);
        popUp_->setHeight(MessageHeight);
        popUp_->setText(message);
        popUp_->highlight(button, true, 0, -button->getWidth() / 2);
    });
}

void VLLessonFeedbackComponent::setButtonsTouchable(bool touchable) {
    for (ui::Object* button : {mainButton_, retryButton_})
        button->setTouchable(touchable);
}

// The ways on

// Takes a copy, since the handler may replace itself.
void VLLessonFeedbackComponent::leaveBy(Handler handler) {
    // Keeps the panel alive until removeFromParent() has returned, even if the handler drops the
    // last other reference.
    const engine::RefPtr<VLLessonFeedbackComponent> self = this;
    if (handler)
        handler(this);
    removeFromParent();
}

void VLLessonFeedbackComponent::onMainButton() {
    // The member is cleared before the removal, so another click finds null instead of a pop-up
    // that has gone.
    if (VLPopUpComponent* popUp = std::exchange(popUp_, nullptr))
        popUp->removeFromParent();
    if (isLastLesson())
        finishClass();
    else
        leaveBy(getNextHandler());
}

void VLLessonFeedbackComponent::finishClass() {
    // The name is available on any kit, but the difficulty only on a KRVKit; other kits report an
    // empty one.
    const auto* kit = dynamic_cast<const KRVKit*>(showing_.kitLesson->getKit());
    KRVAnalytics::classFinished(showing_.kitLesson->getKit()->getName(), kit ? kit->getDifficulty() : "");
    // Leaving the first page makes isOnFirstPage() false, which changes what btn02 does and keeps
    // a late message from popping up.
    setControllerValue("buttons", "endClass");
    VLFairyUtils::setControllerIndex(VLFairyUtils::getLoaderContent(this, "hatAnimation"), "endClass", 1);
    scheduler_.schedule("start preview", PreviewDelay, [this] {
        // Unless the user has chosen a song meanwhile, whose preview this would stop.
        if (nextKit_ && !previewing_)
            preview(nextKit_);
    });
}

void VLLessonFeedbackComponent::preview(KRVKit* kit) {
    // Never reset, so the delayed preview in finishClass() stays off once any preview has begun.
    previewing_ = true;
    recommended_->setSelectedKit(kit);
    recommended_->playKit(kit);
}

void VLLessonFeedbackComponent::onKitChosen(VLKit* chosen) {
    auto* kit = dynamic_cast<KRVKit*>(chosen);
    if (!kit)
        return;
    // The first tap on another kit previews it and a second opens it. The kit offered from the
    // start opens on its first tap. Previewing it again would stop its sound, since playKit()
    // toggles.
    if (kit == nextKit_) {
        onNextKitSelected();
        return;
    }
    KRVAnalytics::classFinishedKitSelected(kit->getName(), kit->getDifficulty());
    preview(kit);
    // From here on the buttons for the next kit refer to this choice.
    nextKit_ = kit;
}

void VLLessonFeedbackComponent::onNextKitSelected() {
    if (!nextKit_)
        return;
    // An unlocked kit goes straight to the handler, while a locked one is passed to the app
    // strategy. An OpenPadsKit event leads to openKit() as well.
    if (nextKit_->isUnlocked())
        openKit(nextKit_);
    else
        showNextKitModal();
}

void VLLessonFeedbackComponent::showNextKitModal() {
    const engine::RefPtr<VLLessonFeedbackComponent> self = this;
    KRVPadsAppManager::shared()->getAppStrategy()->onKitSelected({nextKit_, nullptr, this, "class_finished", {}});
}

void VLLessonFeedbackComponent::openKit(VLPadsKit* kit) {
    const engine::RefPtr<VLLessonFeedbackComponent> self = this;
    // Unlike leaveBy(), this does not remove the panel; it stays unless the handler takes it away.
    // The handler is copied, so it may replace itself.
    if (const KitHandler handler = getNextKitHandler())
        handler(this, kit);
}
