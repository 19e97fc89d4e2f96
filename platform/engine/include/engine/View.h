#pragma once

#include "engine/Input.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2, FixedHeight = 3, FixedWidth = 4 };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0, depthBits = 0, stencilBits = 0, multisamplingCount = 0;
};

/// The device's screen. Its frame, in pixels, keeps its size for the whole run; the design space, in which scenes are
/// laid out, is mapped onto it by the resolution policy. All input enters here, real or injected. Engine thread only.
class View {
public:
    static constexpr std::size_t MaxTouches = 10;

    /// Hears every touch step before the scene does, in frame pixels.
    using TouchObserver = std::function<void(TouchPhase phase, int id, Vec2 framePosition)>;

    static View* shared();

    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getTitle() const { return title_; }
    /// Counts only before the window opens.
    void setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs_ = attrs; }
    const GLContextAttrs& getGLContextAttrs() const { return contextAttrs_; }

    /// Set by whoever provides the screen. It makes the design resolution equal to the frame.
    void setFrameSize(Size size);
    Size getFrameSize() const { return frame_; }
    void setDPI(int dpi) { dpi_ = dpi; }
    int getDPI() const { return dpi_; }

    /// `FixedHeight` and `FixedWidth` work the other side out from the frame. A size that is empty is ignored.
    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    /// Frame pixels to a design unit.
    float getScaleX() const { return toFrame_.a; }
    float getScaleY() const { return toFrame_.d; }
    /// The part of the design space that is on screen.
    Rect getVisibleRect() const;
    const Transform& getDesignToFrameTransform() const { return toFrame_; }

    /// Hands a touch step to the running scene at once. Any id will do. A finger beyond `MaxTouches`, a second begin of
    /// one that is down, and steps of one that is not, are dropped.
    void handleTouch(TouchPhase phase, int id, Vec2 framePosition);
    /// Ends every touch that is down with `Cancelled`.
    void cancelTouches();
    /// Observers stay for the rest of the run.
    void addTouchObserver(TouchObserver observer) { observers_.push_back(std::move(observer)); }
    void handleWheel(Vec2 framePosition, Vec2 notches);
    void handleKey(Key key, bool pressed);
    /// Dropped unless text input is active.
    void handleText(const std::string& text);

    /// A text field turns this on while it has the focus.
    void setTextInputActive(bool active) { textInputActive_ = active; }
    bool isTextInputActive() const { return textInputActive_; }
    /// Empty when the clipboard holds no text.
    std::string getClipboardText() const { return clipboard_ ? clipboard_() : std::string(); }
    /// Set by whoever provides the screen.
    void setClipboardSource(std::function<std::string()> source) { clipboard_ = std::move(source); }

private:
    View() = default;

    std::string title_;
    GLContextAttrs contextAttrs_;
    Size frame_{540, 960};
    Size design_ = frame_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    Transform toFrame_;
    int dpi_ = 160;
    std::vector<Touch> down_;
    std::vector<TouchObserver> observers_;
    bool textInputActive_ = false;
    std::function<std::string()> clipboard_;
};

} // namespace engine
