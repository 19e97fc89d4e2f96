#include "ui/Image.h"

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "layout/Placement.h"
#include "objects/Painting.h"
#include "package/Theme.h"

namespace ui {

Image::Image() {
    Placement::of(*this).setUsualSizing(Sizing::Natural, Sizing::Natural);
}

Image::~Image() = default;

void Image::setSource(const std::string& path) {
    texture_ = path.empty() ? nullptr : engine::Texture::load(path);
    requestRedraw();
    requestLayout();
}

void Image::setFit(Fit fit) {
    if (std::exchange(fit_, fit) != fit)
        requestRedraw();
}

void Image::setIcon(const std::string& name) {
    if (std::exchange(icon_, name) == name)
        return;
    glyph_ = Theme::shared().findIcon(name);
    if (glyph_ == 0 && !name.empty())
        engine::logWarning("There is no icon '" + name + "'");
    requestRedraw();
}

void Image::setFlip(bool horizontally, bool vertically) {
    if (horizontally == flipX_ && vertically == flipY_)
        return;
    flipX_ = horizontally;
    flipY_ = vertically;
    requestRedraw();
}

void Image::setFillAmount(float amount) {
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(fillAmount_, amount) != amount)
        requestRedraw();
}

engine::Size Image::measure(engine::Size limit) {
    if (!texture_ || texture_->getSize().isEmpty())
        return {};
    const engine::Size picture = texture_->getSize();
    if (limit.width != Open)
        return picture * (limit.width / picture.width);
    return limit.height != Open ? picture * (limit.height / picture.height) : picture;
}

void Image::draw(engine::Canvas& canvas) {
    if (fillAmount_ == 0 || getSize().isEmpty())
        return;
    const engine::Canvas::Scope scope(canvas);
    if (flipX_ || flipY_) {
        canvas.transform(engine::Transform::translation({flipX_ ? getWidth() : 0, flipY_ ? getHeight() : 0}) *
                         engine::Transform::scaling(flipX_ ? -1 : 1, flipY_ ? -1 : 1));
    }
    drawImage(canvas);
}

void Image::clipToFillAmount(engine::Canvas& canvas) const {
    if (fillAmount_ < 1)
        canvas.clipSector({getWidth() / 2, getHeight() / 2}, 0, 360 * fillAmount_);
}

void Image::drawImage(engine::Canvas& canvas) {
    const engine::Rect box{{}, getSize()};
    clipToFillAmount(canvas);
    paintBackground(canvas, box, getStyle());
    if (texture_)
        paintPicture(canvas, *texture_, *this, fit_);
    if (glyph_ != 0)
        canvas.drawIcon(Theme::shared().getIconFont(), glyph_, getContentBox(), getColor());
    paintBorder(canvas, box, getStyle());
}

} // namespace ui
