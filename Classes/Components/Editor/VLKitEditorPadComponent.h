#pragma once

#include "Components/VLPadComponent.h"
#include "Models/VLKitEditorPad.h"

/// One cell of the kit editor's grid.
class VLKitEditorPadComponent : public VLPadComponent {
public:
    /// The index that the cell's pad has in the kit.
    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }

    /// Null as well for a pad of another kind.
    VLKitEditorPad* getPad() const override;
    /// An autoreleased copy of the cell's pad, with a range of its own. The cell must have a pad.
    virtual VLKitEditorPad* clonePad() const;
    void updateColor() override;

    void setSelected(bool selected);
    /// Marks the cell that the trim editor is cutting for.
    void setMulticropping(bool cropping);
    void setUnvailable(bool unavailable);
    bool isUnvailable() const;

protected:
    void onConstruct() override;

private:
    void showPage(const std::string& controllerName, const std::string& page);

    int number_ = 0;
};
