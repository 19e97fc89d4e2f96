#pragma once

#include "Fairy/VLFairyComponentParams.h"
#include "Fairy/VLFairyUtils.h"
#include "ui/Component.h"

#include <concepts>
#include <memory>

/// Base of the app's components: a UI-package component that is configured by a params object. Engine thread only.
///
///     struct CardParams : VLFairyComponentParams { std::string titlePath; };
///     class Card : public VLFairyComponent {
///         void onConstruct() override {
///             VLFairyComponent::onConstruct();
///             title_ = findChild<ui::Text>(params<CardParams>().titlePath);
///         }
///     };
///     // In a scene's getCustomComponents():  bindItem<Card>("ui://Menu/card", cardParams)
class VLFairyComponent : public ui::Component {
public:
    /// An autoreleased `T` that owns `params`; null when its initialisation fails. It has no children until a UI
    /// package builds them, so this is what a factory returns.
    template <typename T = VLFairyComponent, typename Params>
    static T* create(std::unique_ptr<Params> params) {
        T* component = engine::create<T>();
        return component && component->initWithParams(std::move(params)) ? component : nullptr;
    }

    template <typename T = VLFairyComponent, std::derived_from<VLFairyComponentParams> Params>
    static T* create(Params params) {
        return create<T>(std::make_unique<Params>(std::move(params)));
    }

    /// Replaces the params. Click bindings and texts are applied at construction only.
    virtual bool initWithParams(std::unique_ptr<VLFairyComponentParams> params);

    /// Null when there are no params or they are of another type.
    template <typename Params>
    Params* getParams() const {
        return dynamic_cast<Params*>(params_.get());
    }

    /// The params, or default ones where `getParams` would give null.
    template <typename Params>
    const Params& params() const {
        static const Params defaults{};
        const Params* own = getParams<Params>();
        return own ? *own : defaults;
    }

    /// See `VLFairyUtils::findChild`.
    template <typename T = ui::Object>
    T* findChild(const std::string& path, bool required = true) {
        return VLFairyUtils::findChild<T>(this, path, required);
    }

    /// Stores the optional child in `out` and answers whether it was found.
    template <typename T>
    bool with(const std::string& path, T*& out) {
        out = findChild<T>(path, false);
        return out != nullptr;
    }

    /// Does nothing when there is no child at `path`.
    void setChildText(const std::string& path, const std::string& text) {
        VLFairyUtils::setText(findChild(path, false), text);
    }

    /// Adds a click listener to the child at `path`, when there is one.
    void bindClick(const std::string& path, std::function<void()> handler);

    /// Both do nothing when there is no such controller.
    void setControllerValue(const std::string& controllerName, const std::string& pageName);
    void setControllerIndex(const std::string& controllerName, int index);

    void setOnEnterListener(std::function<void(VLFairyComponent*)> callback);

    /// True when the press was consumed.
    virtual bool onBackPressed();

protected:
    /// Throws when a click binding names no child. An override calls this first.
    void onConstruct() override;
    void onEnter() override;

    /// While the component is on stage the back key goes to it and not to the scene. `close` runs unless
    /// `onBackPressed` consumes the press.
    void closeOnBackKey(std::function<void()> close);

private:
    std::unique_ptr<VLFairyComponentParams> params_;
};
