#pragma once

#include "package/Condition.h"

namespace ui {

/// Something that follows controllers' pages. It belongs to the object that it changes.
class PageBinding {
public:
    PageBinding(const PageBinding&) = delete;
    PageBinding& operator=(const PageBinding&) = delete;
    virtual ~PageBinding();

    /// One of the watched controllers has a new page.
    virtual void update() = 0;

protected:
    PageBinding() = default;
    void watch(const Condition& condition);

private:
    std::vector<engine::RefPtr<Controller>> watched_;
};

/// Reports whether a condition holds: at once, and then each time that changes.
class ConditionBinding : public PageBinding {
public:
    ConditionBinding(Condition condition, std::function<void(bool holds)> report);

    void update() override;

private:
    Condition condition_;
    std::function<void(bool)> report_;
    bool holds_;
};

} // namespace ui
