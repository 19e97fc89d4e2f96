#include "PlayScreen.h"
#include "Scenes/VLSaveRecordScene.h"
#include "UI/VLLoadComponent.h"

#include <gtest/gtest.h>

using test::Clip;
using test::Ui;

namespace {

/// Every way off a sound that rings fades it, as a released pad does.
class SoundEnds : public test::PlayScreenWithTones {
protected:
    /// What is heard from just before `action` until a second after it.
    Clip heardAround(const std::function<void()>& action) {
        app.advance(0.3f);
        app.audio.take();
        action();
        app.advance(1);
        return app.audio.take();
    }

    void ringLoopAndOneShot() {
        Ui::tap(pad(Loop));
        Ui::tap(pad(OneShot));
    }

    void openSaveScreen() {
        Ui::tap("navigationBar.btnRecorder");
        app.advance(1);
        Ui::tap("navigationBar.btnRecorder");
        ASSERT_TRUE(app.stepUntil(
            [] { return dynamic_cast<VLSaveRecordScene*>(VLBaseScene::running()) && !VLLoadComponent::isUp(); }));
    }

    /// It sounded, ended and left no edge.
    static void expectFaded(const Clip& heard) {
        EXPECT_GT(heard.slice(0, 2000).peak(), 0.1f);
        EXPECT_TRUE(heard.slice(heard.frames() - 4800).isSilent());
        EXPECT_LT(heard.loudestEdge(), 0.002f);
    }
};

} // namespace

TEST_F(SoundEnds, AnotherKit) {
    ringLoopAndOneShot();
    expectFaded(heardAround([&] { open(installKit("Others")); }));
}

TEST_F(SoundEnds, TheMenu) {
    ringLoopAndOneShot();
    expectFaded(heardAround([] { Ui::tap("navigationBar.btnBackMenu"); }));
}

TEST_F(SoundEnds, TheSaveScreenLeftWhileItsPreviewPlays) {
    ringLoopAndOneShot();
    openSaveScreen();
    Ui::tap("n10");
    expectFaded(heardAround([] { Ui::tap("btnCancel"); }));
}
