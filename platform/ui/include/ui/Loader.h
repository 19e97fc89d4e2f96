#pragma once

#include "ui/Container.h"
#include "ui/Image.h"

namespace ui {

/// Shows what a URL names: a package item, which is sized to the loader, or a picture, which gets the loader's corner
/// radius. The loader's own fill shows while there is nothing else.
class Loader : public Container {
public:
    Loader();
    ~Loader() override;

    const std::string& getUrl() const { return url_; }
    /// "ui://Package/item", or anything `loadExternal` understands; empty to show nothing.
    /// The same URL again does nothing, unless its load has failed.
    void setUrl(const std::string& url);
    /// The component that the URL named, else null.
    Component* getComponent() const;
    bool hasPicture() const { return texture_ != nullptr; }
    void setFit(Fit fit);

protected:
    /// Loads a URL that is no package item; by default as a picture file or asset. An override may finish later, by
    /// setting the URL of a local copy or by calling `onExternalLoadFailed`.
    virtual void loadExternal();
    /// What `loadExternal` loaded, or is loading, is no longer wanted.
    virtual void freeExternal();
    virtual void onExternalLoadFailed();

    void onEnter() override;
    void onExit() override;
    void draw(engine::Canvas& canvas) override;

private:
    void clear();

    std::string url_;
    engine::RefPtr<Object> content_;
    engine::RefPtr<engine::Texture> texture_;
    Fit fit_ = Fit::Cover;
    bool external_ = false;
    bool failed_ = false;
};

} // namespace ui
