/*
 * Shows and hides the loading view through static methods of the Java activity. The single
 * instance holds no state and is made at the first `shared()` call.
 */
#include "Services/VLLoadingView.h"
#include "engine/Jni.h"

namespace {

constexpr const char* MainActivity = "com/velmostudios/velmolib/activity/VelmolibActivity";

class VLLoadingView_Android final : public VLLoadingView {
    void showView(const std::string& message) override {
        engine::jni::callStatic(MainActivity, "showLoading", message);
    }
    void hideView() override { engine::jni::callStatic(MainActivity, "hideLoading"); }
    // Nothing needs preparing here, as the Java side does the work.
    void initialize() override {}
};

} // namespace

VLLoadingView* VLLoadingView::shared() {
    static VLLoadingView_Android view;
    return &view;
}
