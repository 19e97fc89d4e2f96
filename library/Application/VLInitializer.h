#pragma once

#include <functional>
#include <vector>

/// Starts the library's services in their fixed order. Engine thread only.
class VLInitializer {
public:
    using Handler = std::function<void()>;

    static VLInitializer* shared();

    void addPreInitialization(Handler handler);
    void addPostInitialization(Handler handler);

    virtual void initialize();
    /// Whether the user must be asked about the advertising identifier before the app goes on.
    virtual bool needsIDFAConfirmation();
    virtual void askForIDFAConfirmation(const std::function<void(bool)>& callback);

protected:
    ~VLInitializer() = default;

private:
    static void callInitializationHandlers(std::vector<Handler>& handlers);

    std::vector<Handler> preHandlers_;
    std::vector<Handler> postHandlers_;
};

/// This platform adds nothing to the start-up.
class VLInitializer_Android final : public VLInitializer {};
