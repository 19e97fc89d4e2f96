#pragma once

#include <functional>
#include <string>

/// The system's own message dialog. Engine thread only.
class VLNativeAlert {
public:
    static VLNativeAlert* shared();

    bool initialize();

    /// Android never calls `callback`.
    virtual void show(const std::string& title, const std::string& message, const std::string& buttonText,
                      std::function<void()> callback) = 0;
    /// With the button "Dismiss".
    void show(const std::string& title, const std::string& message, std::function<void()> callback);

protected:
    ~VLNativeAlert() = default;

    virtual void setup() = 0;

private:
    bool initialized_ = false;
};
