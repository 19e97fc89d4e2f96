#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

class VLPadSkinComponent;

/// A named look for the pad cells: an item of a UI package, whose name is the skin's.
class VLPadSkin : public engine::Ref {
public:
    /// `url` is the UI item's.
    VLPadSkin(std::string name, std::string url);

    /// Makes the UI layer build this skin's item as the skin's component class.
    virtual void registerExtension();
    /// Runs after `component` was put on the pad cell with that index.
    virtual void onSkinChanged(unsigned padIndex, VLPadSkinComponent* component);

    bool getIsSelected() const { return selected_; }
    void setIsSelected(bool selected) { selected_ = selected; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    const std::string& getFairyUrl() const { return fairyUrl_; }
    void setFairyUrl(const std::string& url) { fairyUrl_ = url; }

    const std::string& getPackageName() const { return packageName_; }
    void setPackageName(const std::string& name) { packageName_ = name; }

    const std::string& getPackagePath() const { return packagePath_; }
    void setPackagePath(const std::string& path) { packagePath_ = path; }

    /// The store product that unlocks the skin; empty when a rewarded ad does.
    const std::string& getProductId() const { return productId_; }
    void setProductId(const std::string& id) { productId_ = id; }

private:
    bool selected_ = false;
    std::string name_;
    std::string fairyUrl_;
    std::string packageName_ = "ScreenPads";
    std::string packagePath_;
    std::string productId_;
};

using VLPadSkinList = std::vector<engine::RefPtr<VLPadSkin>>;

/// An autoreleased skin that lives in a package of its own, named "Skin_" and the skin's name.
template <class Skin>
Skin* padSkinCreator(const std::string& name) {
    const std::string package = "Skin_" + name;
    Skin* skin = engine::create<Skin>(name, "ui://" + package + "/" + name);
    skin->setPackagePath("fairy/krv/" + package);
    skin->setPackageName(package);
    return skin;
}
