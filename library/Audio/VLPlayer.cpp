/*
 * Forwards commands and queries to a back-end that comes and goes with the audio engine. `link_`
 * reports the engine's events: they create and destroy the back-end, save the position on a pause
 * and restore it on resuming. A scheduled `update` reports the position to the two time callbacks.
 * Callbacks may destroy the player, so code that runs after one first checks a watch on
 * `lifetime_`.
 */
#include "Audio/VLPlayer.h"

#include "Audio/VLPlayerImplementation.h"
#include "Misc/VLDebug.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Truncates; what is negative or no number becomes 0.
int toPosition(double samples) {
    // `fmax` returns the other operand for NaN, hence 0. The upper bound matters because
    // converting a double too large for an int is undefined. 2.9 becomes 2.
    return static_cast<int>(std::fmin(std::fmax(samples, 0), std::numeric_limits<int>::max()));
}

} // namespace

// `createImplementation` and `destroyImplementation` are pure virtual here, so the link must not
// call them before a derived constructor is under way.
VLPlayer::VLPlayer()
    : link_({.create = [this] { createImplementation(); },
             .destroy = [this] { destroyImplementation(); },
             .pause = [this] { onAudioEnginePaused(); },
             .resume = [this] { onAudioEngineResume(); }}) {
    VL_TRACE();
}

VLPlayer::~VLPlayer() {
    VL_TRACE();
    // The scheduled function holds a bare `this` and must not outlive the player.
    stopTimer();
}

void VLPlayer::play() {
    VLDebug::log(VL_TAG, "PLAY", true);
    // A sound that is not ready counts as not playing, so the back-end still gets the call.
    if (implementation_ && !isPlaying())
        implementation_->play();
}

void VLPlayer::pause() {
    VLDebug::log(VL_TAG, "PAUSE", true);
    if (isPlaying())
        implementation_->pause();
}

void VLPlayer::stop() {
    VLDebug::log(VL_TAG, "STOP", true);
    if (isPlaying()) {
        // The callback runs while the sound is still playing and can read where it stopped. If it
        // destroyed the player, no member may be touched any more.
        if (!reportStop())
            return;
        implementation_->stop();
    }
    // The qualified name bypasses overrides, so a derived class's own way of moving does not run
    // here.
    VLPlayer::setCurrentPositionInSamples(0);
}

bool VLPlayer::reportStop() {
    const auto alive = lifetime_.watch();
    if (const auto callback = stopCallback_)
        callback(false);
    return !alive.expired();
}

void VLPlayer::resume() {
    VLDebug::log(VL_TAG, "RESUME", true);
    if (implementation_)
        implementation_->resume();
}

bool VLPlayer::isReady() const {
    return implementation_ && implementation_->isReady();
}

int VLPlayer::getLengthInSamples() const {
    return implementation_ ? implementation_->getLengthInSamples() : 0;
}

double VLPlayer::getLengthInSeconds() const {
    return implementation_ ? implementation_->getLengthInSeconds() : 0;
}

bool VLPlayer::isPlaying() const {
    return isReady() && implementation_->isPlaying();
}

void VLPlayer::setSpeed(double speed) {
    if (implementation_)
        implementation_->setSpeed(speed);
}

double VLPlayer::getSpeed() const {
    return implementation_ ? implementation_->getSpeed() : 0;
}

void VLPlayer::setLooping(bool looping) {
    if (implementation_)
        implementation_->setLooping(looping);
}

bool VLPlayer::isLooping() const {
    return implementation_ && implementation_->isLooping();
}

void VLPlayer::setVolume(float volume) {
    // This order of `fmax` and `fmin` turns NaN into 0, where `std::clamp` would let it through.
    if (implementation_)
        implementation_->setVolume(std::fmin(std::fmax(volume, 0.f), 1.f));
}

float VLPlayer::getVolume() const {
    return implementation_ ? implementation_->getVolume() : 0;
}

void VLPlayer::setCurrentPositionPercent(float percent) {
    // Multiplied as double, because a float cannot hold every whole number above 16777216. Half of
    // 88200 frames gives 44100.
    setCurrentPositionInSamples(toPosition(getLengthInSamples() * double{percent}));
}

void VLPlayer::setCurrentPositionInSamples(int position) {
    // Also the saved one, or a move made while the engine is paused would be undone when it resumes.
    savedPosition_ = std::max(position, 0);
    if (implementation_)
        implementation_->setCurrentPositionInSamples(savedPosition_);
}

void VLPlayer::setCurrentPositionInSeconds(float seconds) {
    setCurrentPositionInSamples(toPosition(getSourceSampleRate() * seconds));
}

float VLPlayer::getCurrentPositionPercent() const {
    const int length = getLengthInSamples();
    if (length <= 0)
        return 0;
    const int position = getCurrentPositionInSamples();
    // With a length of 100000000 and a position one frame further, the float quotient is exactly
    // 1; the next float above 1 is returned instead, so that the end can be told from past the
    // end.
    const auto percent = static_cast<float>(static_cast<double>(position) / length);
    // Just past the end of a long sound, the quotient would round to 1.
    return position > length ? std::max(percent, std::nextafter(1.f, 2.f)) : percent;
}

float VLPlayer::getCurrentPositionInSeconds() const {
    const double rate = getSourceSampleRate();
    return rate > 0 ? static_cast<float>(getCurrentPositionInSamples() / rate) : 0;
}

int VLPlayer::getCurrentPositionInSamples() const {
    return implementation_ ? implementation_->getCurrentPositionInSamples() : 0;
}

void VLPlayer::setStopTrackCallback(std::function<void(bool)> callback) {
    stopCallback_ = std::move(callback);
}

void VLPlayer::setTimeTrackCallback(std::function<void(float)> callback) {
    timeCallback_ = std::move(callback);
    resumeTimer();
}

void VLPlayer::setTimeTrackPercentCallback(std::function<void(float)> callback) {
    percentCallback_ = std::move(callback);
    resumeTimer();
}

double VLPlayer::getSourceSampleRate() const {
    return implementation_ ? implementation_->getSourceSampleRate() : 0;
}

void VLPlayer::update(float) {
    // Copies run, as a callback may replace itself or destroy the player.
    const auto alive = lifetime_.watch();
    if (const auto callback = timeCallback_)
        callback(getCurrentPositionInSeconds());
    // The second callback is a member too, so it can be read only if the first left the player
    // alive.
    if (alive.expired())
        return;
    if (const auto callback = percentCallback_)
        callback(getCurrentPositionPercent());
}

void VLPlayer::resumeTimer() {
    VL_TRACE();
    // Filed under `this`, the key by which `stopTimer` removes it along with anything else
    // scheduled for this object. The call is virtual and reaches a derived `update`.
    engine::Scheduler::shared()->scheduleUpdate(this, [this](float dt) { update(dt); });
}

void VLPlayer::stopTimer() {
    VL_TRACE();
    engine::Scheduler::shared()->unscheduleAll(this);
}

void VLPlayer::onAudioEnginePaused() {
    VL_TRACE();
    // Asks the back-end directly, past any override, so the saved value is a plain source frame.
    savedPosition_ = VLPlayer::getCurrentPositionInSamples();
}

void VLPlayer::onAudioEngineResume() {
    VL_TRACE();
    // This one is virtual, so a derived class that overrides the move takes part in the restoring.
    setCurrentPositionInSamples(savedPosition_);
}
