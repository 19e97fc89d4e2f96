#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

/// A named shelf of the catalogue, which holds kits or other categories, or points at something.
class VLCategory : public engine::Ref {
public:
    /// The values are the server's codes. The four layout codes refer to nothing; the menus
    /// receive them as they are.
    enum class Type {
        Default = 1,
        Layout2 = 2,
        Layout3 = 3,
        Layout4 = 4,
        Layout100 = 100,
        Kit = 101,      ///< The referenced id is a kit's.
        Category = 102, ///< The referenced id is another category's.
        Url = 103,      ///< The referenced id is a URL.
    };

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    const std::string& getURLThumb() const { return urlThumb_; }
    void setURLThumb(const std::string& url) { urlThumb_ = url; }

    const std::string& getURLBackground() const { return urlBackground_; }
    void setURLBackground(const std::string& url) { urlBackground_ = url; }

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }

    /// The position among the feed's categories.
    int getOrder() const { return order_; }
    void setOrder(int order) { order_ = order; }

    const std::string& getId() const { return id_; }
    void setId(const std::string& id) { id_ = id; }

    const std::string& getReferencedId() const { return referencedId_; }
    void setReferencedId(const std::string& id) { referencedId_ = id; }

    bool getShowInFeed() const { return showInFeed_; }
    void setShowInFeed(bool show) { showInFeed_ = show; }

    /// Whether the category's members are listed by ascending link order, rather than descending.
    bool getIsAcendingOrder() const { return ascendingOrder_; }
    void setIsAcendingOrder(bool ascending) { ascendingOrder_ = ascending; }

    bool getIsDeleted() const { return deleted_; }
    void setIsDeleted(bool deleted) { deleted_ = deleted; }

private:
    std::string name_;
    std::string urlThumb_;
    std::string urlBackground_;
    Type type_ = Type::Default;
    int order_ = 0;
    std::string id_;
    std::string referencedId_;
    bool showInFeed_ = false;
    bool ascendingOrder_ = false;
    bool deleted_ = false;
};

using VLCategoryList = std::vector<engine::RefPtr<VLCategory>>;
