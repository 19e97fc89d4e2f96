#pragma once

#include "ui/Object.h"

namespace engine {
class Texture;
}

namespace ui {

/// How a picture meets a box of another shape.
enum class Fit { Cover, Contain, Stretch };

/// A picture or an icon, tinted by `setColor`. Shapes are images too: see `Graph`.
class Image : public Object {
public:
    Image();
    ~Image() override;

    /// An asset or a file. Shows nothing when it cannot be read.
    void setSource(const std::string& path);
    void setFit(Fit fit);
    /// By its name in the icon font ("play_arrow"); empty for none.
    const std::string& getIcon() const { return icon_; }
    void setIcon(const std::string& name);

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlip(bool horizontally, bool vertically = false);
    /// How much of a ring, circle or picture is drawn, clockwise from the top: 0 to 1, and 1 by default.
    float getFillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

protected:
    void draw(engine::Canvas& canvas) final;
    engine::Size measure(engine::Size limit) override;
    /// Draws the unflipped image.
    virtual void drawImage(engine::Canvas& canvas);
    void clipToFillAmount(engine::Canvas& canvas) const;

private:
    engine::RefPtr<engine::Texture> texture_;
    std::string icon_;
    char32_t glyph_ = 0;
    Fit fit_ = Fit::Cover;
    float fillAmount_ = 1;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace ui
