#pragma once

#include <string>

/// The platform's own loading overlay, above everything the engine draws. Engine thread only.
class VLLoadingView {
public:
    static VLLoadingView* shared();

    static void show(const std::string& message);
    static void hide();

    virtual void showView(const std::string& message) = 0;
    virtual void hideView() = 0;
    virtual void initialize() = 0;

protected:
    ~VLLoadingView() = default;
};
