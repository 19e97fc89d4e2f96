/*
 * Reduces a window of a player's samples to bars and draws each as a vertical line. updateBuffer
 * chooses the window and copies one sample per bar into bars_; draw scales these by the volume and
 * colours them by sub-range. firstSample_, lastSample_ and step_ describe the window, and the
 * conversions between position, bar and sample rely on them, so they mean something only after
 * updateBuffer has run. A scheduled update reports the play position each frame, and
 * followPlayback uses it to move the window.
 */
#include "Audio/VLWaveform.h"

#include "Audio/VLMemoryPlayer.h"
#include "engine/DrawNode.h"
#include "engine/Scheduler.h"
#include "ui/Object.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float LineWidth = 2;
// Also the lowest value that barCount_ can reach, which keeps the divisions by it away from 0.
constexpr int FewestSamples = 1000;

} // namespace

VLWaveform* VLWaveform::create(ui::Object* target) {
    return target ? engine::create<VLWaveform>(*target) : nullptr;
}

VLWaveform::VLWaveform(ui::Object& target)
    : size_(target.getSize()), drawNode_(engine::makeRef<engine::DrawNode>(LineWidth)), target_(&target) {
    target.getNode()->addChild(drawNode_);
}

VLWaveform::~VLWaveform() {
    drawNode_->removeFromParent();
    // The scheduled update captures this object and must not outlive it.
    engine::Scheduler::shared()->unscheduleUpdate(this);
}

bool VLWaveform::setupPlayerToRender(std::shared_ptr<VLMemoryPlayer> player) {
    engine::Scheduler::shared()->unscheduleUpdate(this);
    const auto buffer = player ? player->getAudioBuffer() : nullptr;
    if (!buffer || buffer->getSampleCount() < FewestSamples)
        return false;
    player_ = std::move(player);
    // No more bars than samples: a sound of 4000 samples turns 10000 bars into 4000.
    barCount_ = std::min(barCount_, buffer->getSampleCount());
    bars_.resize(barCount_);
    clearDraw();
    engine::Scheduler::shared()->scheduleUpdate(this, [this](float) { getAudioPositionOnDraw(); });
    return true;
}

void VLWaveform::setAudioDrawPostitionCallback(std::function<void(float)> callback) {
    positionCallback_ = std::move(callback);
}

float VLWaveform::getAudioPositionOnDraw() {
    const int span = lastSample_ - firstSample_;
    // In a window from sample 1000 to 5000, a player at 3000 gives 0.5 and one at 5400 gives 1.1.
    // The span is 0 until updateBuffer has run.
    const float position =
        span > 0 ? static_cast<float>(getHowMuchTheAudioMovedSinceLastWindowUpdateNotLooping()) / span : 0;
    // Called through a copy, since the callback may set another one and would otherwise destroy
    // itself while it runs.
    if (const auto callback = positionCallback_)
        callback(position);
    return position;
}

int VLWaveform::getHowMuchTheAudioMovedSinceLastWindowUpdateNotLooping() const {
    return player_ ? player_->getCurrentPositionInSamples() - firstSample_ : 0;
}

void VLWaveform::updateBuffer() {
    if (player_)
        updateBuffer(player_->getCurrentPositionInSamples());
}

void VLWaveform::updateBuffer(int start) {
    const auto buffer = player_ ? player_->getAudioBuffer() : nullptr;
    if (!buffer || !buffer->isLoaded())
        return;
    const auto lock = buffer->lockSamples();
    const VLAudioBuffer::SampleBuffer& samples = buffer->getSampleBuffer();
    const int count = samples.sampleCount;

    // With 10000 bars, 480000 samples at zoom 4 give a window of 120000 and a step of 12. At zoom
    // 100 the window would be 4800, less than a sample per bar, so it becomes 10000 and the zoom
    // drops to 48.
    double window = count / double{zoom_};
    if (window < barCount_) {
        window = barCount_;
        zoom_ = static_cast<float>(count / window);
    }
    step_ = static_cast<float>(window / barCount_);

    start = std::clamp(start, 0, count);
    // A window that would run past the end moves back by the excess: from 400000 only 80000 of
    // 120000 samples remain, so it starts at 360000.
    const int overshoot = std::max(static_cast<int>(window - (count - start)), 0);
    firstSample_ = std::clamp(start - overshoot, 0, count - 1);
    for (int bar = 0; bar < barCount_; ++bar) {
        const int index = firstSample_ + static_cast<int>(step_ * static_cast<float>(bar));
        bars_[bar] = index < count ? samples.getSample(0, index) : 0;
        // Ends as the last bar's sample, which lies up to a step before the window's end: 479988
        // for a window from 360000 with a step of 12.
        lastSample_ = std::min(index, count - 1);
    }
}

void VLWaveform::draw() {
    clearDraw();
    if (!player_)
        return;
    const float volume = player_->getVolume();
    for (int bar = 0; bar < barCount_; ++bar)
        drawBar(bar, std::clamp(bars_[bar] * volume, -1.f, 1.f));
}

void VLWaveform::updateDraw() {
    updateBuffer();
    draw();
}

void VLWaveform::updateDraw(int start) {
    updateBuffer(start);
    draw();
}

void VLWaveform::drawBuffer(const float* const* channels, int sampleCount) {
    clearDraw();
    if (sampleCount <= 0)
        return;
    // Multiplied in 64 bits, as bar 9999 times 480000 samples overflows an int.
    for (int bar = 0; bar < barCount_; ++bar)
        drawBar(bar, channels[0][std::int64_t{bar} * sampleCount / barCount_]);
}

void VLWaveform::drawBar(int bar, float value) {
    // A bar in a hidden half collapses onto the middle line.
    if (!(value > 0 ? drawTopHalf_ : drawBottomHalf_))
        value = 0;
    const float x = static_cast<float>(bar) * size_.width / static_cast<float>(barCount_);
    const float middle = size_.height / 2;
    // Positive values go towards y 0: at a height of 200, a value of 0.5 ends at 50 and -1 at 200.
    drawNode_->drawLine({x, middle}, {x, middle - value * middle}, getSubregionColor(bar, baseColor_));
}

void VLWaveform::clearDraw() {
    drawNode_->clear();
}

void VLWaveform::setZoom(float zoom) {
    if (zoom == zoom_)
        return;
    // Below 1 the window would be longer than the sound. fmax also turns NaN into 1.
    zoom_ = std::fmax(zoom, 1.f);
    updateDraw();
}

float VLWaveform::samplesAcross(float distance) const {
    // Distance to bars, then bars to samples: at a width of 500 with 10000 bars and a step of 12,
    // 10 units are 200 bars or 2400 samples.
    return size_.width > 0 ? step_ * (static_cast<float>(barCount_) / size_.width * distance) : 0;
}

void VLWaveform::moveZoomBy(float distance) {
    // A drag across the full width changes the zoom by about 1.
    if (const int span = lastSample_ - firstSample_; span > 0)
        setZoom(zoom_ + samplesAcross(distance) / static_cast<float>(span));
}

void VLWaveform::moveAudioPositionBy(float distance) {
    const auto buffer = player_ ? player_->getAudioBuffer() : nullptr;
    if (!buffer || player_->isPlaying())
        return;
    // The last start that still fills the window: 480000 samples less 10000 bars of 12 give
    // 360000. The limit of 0 is applied after it and so wins if this is negative.
    const double furthest = buffer->getSampleCount() - double{step_} * barCount_;
    const double position = std::fmin(firstSample_ + std::floor(double{samplesAcross(distance)}), furthest);
    player_->setCurrentPositionInSamples(static_cast<int>(std::fmax(position, 0)));
    updateDraw();
}

void VLWaveform::fit(const VLWaveformRange* range, bool onlyWhenNotFitting) {
    const int length = range->getEndInSamples() - range->getStartInSamples();
    const int span = lastSample_ - firstSample_;
    if (length == 0)
        return;
    // At zoom 2, a range of 20000 samples in a window of 60000 gives a ratio of 3 and so zoom 6.
    // With onlyWhenNotFitting, a range shorter than the window leaves the zoom alone.
    const float ratio = static_cast<float>(span) / static_cast<float>(length);
    if (!onlyWhenNotFitting || (length >= span && ratio <= zoom_))
        zoom_ = std::max(zoom_ * ratio, 1.f);
}

void VLWaveform::setBaseWaveColor(const engine::Color4F& color) {
    baseColor_ = color;
    updateDraw();
}

void VLWaveform::setShouldDrawTopHalf(bool draw) {
    drawTopHalf_ = draw;
    updateDraw();
}

void VLWaveform::setShouldDrawBottomHalf(bool draw) {
    drawBottomHalf_ = draw;
    updateDraw();
}

int VLWaveform::getSampleFromPosition(float position) const {
    const float withinView = std::fmin(std::fmax(position, 0.f), 1.f);
    // Position 1 gives the bar after the last one, which the conversion caps at lastSample_.
    return drawBufferIndexToAudioSampleIndex(static_cast<int>(static_cast<float>(barCount_) * withinView));
}

float VLWaveform::getPositionFromSample(int sample) const {
    const int span = lastSample_ - firstSample_;
    return span > 0 ? std::clamp(static_cast<float>(sample - firstSample_) / static_cast<float>(span), 0.f, 1.f) : 0;
}

int VLWaveform::drawBufferIndexToAudioSampleIndex(int bar) const {
    return std::min(lastSample_, firstSample_ + static_cast<int>(step_ * static_cast<float>(bar)));
}

VLWaveformRange* VLWaveform::getRangeFromPosition(float start, float end) const {
    VLWaveformRange* range = VLWaveformRange::create();
    range->setup(getSampleFromPosition(start), getSampleFromPosition(end));
    return range;
}

VLWaveformRange* VLWaveform::addSubRegion(float start, float end, const engine::Color4F& color) {
    VLWaveformRange* range = getRangeFromPosition(start, end);
    range->setColor(color);
    addSubRegion(range);
    return range;
}

void VLWaveform::addSubRegion(VLWaveformRange* range) {
    subRanges_.emplace_back(range);
    // Sub-ranges change only colours, so the bars already sampled are drawn again.
    draw();
}

void VLWaveform::removeSubRegion(VLWaveformRange* range) {
    if (const auto found = std::find(subRanges_.begin(), subRanges_.end(), range); found != subRanges_.end())
        subRanges_.erase(found);
    draw();
}

void VLWaveform::clearSubRanges() {
    subRanges_.clear();
    draw();
}

bool VLWaveform::containsRange(const VLWaveformRange* range) const {
    return std::find(subRanges_.begin(), subRanges_.end(), range) != subRanges_.end();
}

engine::Color4F VLWaveform::getSubregionColor(int bar, const engine::Color4F& baseColor) const {
    const int sample = drawBufferIndexToAudioSampleIndex(bar);
    // Runs for each bar drawn, so the cost of drawing grows with the number of sub-ranges.
    const auto last = std::find_if(subRanges_.rbegin(), subRanges_.rend(),
                                   [sample](const auto& range) { return range->containsIndex(sample); });
    return last != subRanges_.rend() ? (*last)->getColor() : baseColor;
}

void VLWaveform::followPlayback(std::function<void(float)> onPosition) {
    setAudioDrawPostitionCallback([this, onPosition = std::move(onPosition)](float position) {
        constexpr float Margin = 0.01f;
        onPosition(position);
        // The margin is a hundredth of the window: from 0 to 100000, the window moves once the
        // player is past 101000 or, after a jump back, before -1000 relative to its start.
        if (position > 1 + Margin || position < -Margin)
            updateDraw();
    });
}
