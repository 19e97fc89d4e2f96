#include "ui/Loader.h"

#include "engine/Log.h"
#include "engine/Texture.h"
#include "layout/Placement.h"
#include "objects/Painting.h"
#include "ui/Component.h"
#include "ui/Package.h"

namespace ui {

Loader::Loader() = default;

Loader::~Loader() {
    if (content_)
        detach(*content_);
}

void Loader::setUrl(const std::string& url) {
    if (url == url_ && !failed_)
        return;
    const engine::RefPtr<Loader> alive(this);
    url_ = url;
    clear();
    if (url_.empty())
        return;
    if (!url_.starts_with("ui://")) {
        external_ = true;
        loadExternal();
        return;
    }

    content_ = Package::createObjectFromUrl(url_);
    if (!content_) {
        failed_ = true;
        engine::logWarning("There is no item " + url_);
        return;
    }
    Placement& rules = Placement::of(*content_);
    rules[X] = rules[Y] = {};
    rules.setUsualSizing(Sizing::Fill, Sizing::Fill);
    attach(*content_);
    memberChanged();
    content_->setOnStage(isOnStage());
}

void Loader::clear() {
    failed_ = false;
    if (std::exchange(external_, false))
        freeExternal();
    if (const auto content = std::exchange(content_, nullptr)) {
        content->setOnStage(false);
        detach(*content);
    }
}

Component* Loader::getComponent() const {
    return content_ ? content_->as<Component>() : nullptr;
}

void Loader::setFit(Fit fit) {
    if (std::exchange(fit_, fit) != fit)
        requestRedraw();
}

void Loader::loadExternal() {
    texture_ = engine::Texture::load(url_);
    if (texture_)
        requestRedraw();
    else
        onExternalLoadFailed();
}

void Loader::freeExternal() {
    if (std::exchange(texture_, nullptr))
        requestRedraw();
}

void Loader::onExternalLoadFailed() {
    failed_ = true;
}

void Loader::onEnter() {
    Container::onEnter();
    if (content_)
        content_->setOnStage(isOnStage());
}

void Loader::onExit() {
    Container::onExit();
    if (content_)
        content_->setOnStage(isOnStage());
}

void Loader::draw(engine::Canvas& canvas) {
    const engine::Rect box{{}, getSize()};
    BoxStyle style = getStyle();
    if (texture_ || content_)
        style.fill = {};
    paintBackground(canvas, box, style);
    if (texture_)
        paintPicture(canvas, *texture_, *this, fit_);
    paintBorder(canvas, box, style);
}

} // namespace ui
