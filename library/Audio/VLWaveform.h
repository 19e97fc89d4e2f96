#pragma once

#include "Audio/VLWaveformRange.h"
#include "engine/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class DrawNode;
}
namespace ui {
class Object;
}
class VLMemoryPlayer;

/// Draws a window of a memory player's samples, or live input, as bars into a UI object.
/// A "position" is a fraction of that window, 0 at its left and 1 at its right. Engine thread only.
class VLWaveform : public engine::Ref {
public:
    /// Autoreleased; null when `target` is. The drawing keeps the size that `target` has now.
    static VLWaveform* create(ui::Object* target);

    explicit VLWaveform(ui::Object& target);
    ~VLWaveform() override;

    /// False, and the earlier player stays, when `player` has no sound of at least 1000 samples.
    bool setupPlayerToRender(std::shared_ptr<VLMemoryPlayer> player);

    /// Gets the play position every frame; it leaves 0 ... 1 when playback leaves the window.
    virtual std::function<void(float)> getAudioDrawPostitionCallback() const { return positionCallback_; }
    virtual void setAudioDrawPostitionCallback(std::function<void(float)> callback);
    /// Sets that callback to one which also moves the window after a playback that has left it.
    void followPlayback(std::function<void(float)> onPosition);
    /// The play position, which is also passed to the callback.
    float getAudioPositionOnDraw();
    /// Samples from the window's start to the player.
    int getHowMuchTheAudioMovedSinceLastWindowUpdateNotLooping() const;

    /// Moves the window to the player's sample, or to `start`, without drawing.
    void updateBuffer();
    void updateBuffer(int start);
    void draw();
    /// `updateBuffer`, then `draw`.
    void updateDraw();
    void updateDraw(int start);
    /// Draws the first of `channels` in place of the player's samples.
    void drawBuffer(const float* const* channels, int sampleCount);
    void clearDraw();

    /// 1 shows the whole sound.
    void setZoom(float zoom);
    float getZoom() const { return zoom_; }
    /// `distance` is horizontal, in the target's units.
    void moveZoomBy(float distance);
    /// Scrolls, by moving the player. Does nothing while it plays.
    void moveAudioPositionBy(float distance);
    /// Sets the zoom at which `range` fills the window, without drawing.
    void fit(const VLWaveformRange* range, bool onlyWhenNotFitting);

    void setBaseWaveColor(const engine::Color4F& color);
    void setShouldDrawTopHalf(bool draw);
    void setShouldDrawBottomHalf(bool draw);

    /// The samples of the first and of the last bar.
    int getCurrentWindow() const { return firstSample_; }
    int getCurrentWindowEnd() const { return lastSample_; }
    int getSampleFromPosition(float position) const;
    /// Clamped to 0 ... 1.
    float getPositionFromSample(int sample) const;
    int drawBufferIndexToAudioSampleIndex(int bar) const;

    /// A new, autoreleased range that is not added to the view.
    VLWaveformRange* getRangeFromPosition(float start, float end) const;
    VLWaveformRange* addSubRegion(float start, float end, const engine::Color4F& color);
    void addSubRegion(VLWaveformRange* range);
    void removeSubRegion(VLWaveformRange* range);
    void clearSubRanges();
    bool containsRange(const VLWaveformRange* range) const;
    /// The colour of the last sub-range that holds `bar`, else `baseColor`.
    engine::Color4F getSubregionColor(int bar, const engine::Color4F& baseColor) const;

private:
    void drawBar(int bar, float value);
    float samplesAcross(float distance) const;

    std::function<void(float)> positionCallback_;
    int firstSample_ = 0;
    int lastSample_ = 0;
    float step_ = 0;
    std::vector<float> bars_;
    bool drawTopHalf_ = true;
    bool drawBottomHalf_ = true;
    float zoom_ = 1;
    int barCount_ = 10000;
    engine::Color4F baseColor_{1, 1, 1, 1};
    std::shared_ptr<VLMemoryPlayer> player_;
    engine::Size size_;
    engine::RefPtr<engine::DrawNode> drawNode_;
    engine::RefPtr<ui::Object> target_;
    std::vector<engine::RefPtr<VLWaveformRange>> subRanges_;
};
