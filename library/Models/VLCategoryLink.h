#pragma once

#include "engine/Ref.h"

#include <string>

class VLCategory;
class VLKit;

/// What the catalogue's two kinds of link share. The catalogue store resolves a link's ids to its
/// own records; those pointers are not owned, and are null while the record is unknown.
class VLCategoryLink : public engine::Ref {
public:
    const std::string& getId() const { return id_; }
    void setId(const std::string& id) { id_ = id; }

    VLCategory* getCategory() const { return category_; }
    void setCategory(VLCategory* category) { category_ = category; }

    const std::string& getCategoryId() const { return categoryId_; }
    void setCategoryId(const std::string& id) { categoryId_ = id; }

    int getOrder() const { return order_; }
    void setOrder(int order) { order_ = order; }

    bool getIsDeleted() const { return deleted_; }
    void setIsDeleted(bool deleted) { deleted_ = deleted; }

private:
    std::string id_;
    VLCategory* category_ = nullptr;
    std::string categoryId_;
    int order_ = 0;
    bool deleted_ = false;
};

/// Places a category inside a group category.
class VLGroupCategory : public VLCategoryLink {
public:
    VLCategory* getGroup() const { return group_; }
    void setGroup(VLCategory* group) { group_ = group; }

    const std::string& getGroupId() const { return groupId_; }
    void setGroupId(const std::string& id) { groupId_ = id; }

private:
    VLCategory* group_ = nullptr;
    std::string groupId_;
};

/// Places a kit inside a category.
class VLKitCategory : public VLCategoryLink {
public:
    VLKit* getKit() const { return kit_; }
    void setKit(VLKit* kit) { kit_ = kit; }

    const std::string& getKitId() const { return kitId_; }
    void setKitId(const std::string& id) { kitId_ = id; }

private:
    VLKit* kit_ = nullptr;
    std::string kitId_;
};
