/*
 * Runs the parts of the library that lean on the platform: Java calls, crash reporting, the
 * main-thread dispatcher, localization, device sounds, links and debug outlines. The Platform
 * fixture stands in for the outside world: java records calls and can be given answers, engine
 * steps frames and collects opened links, and log returns the logged lines. Most tests therefore
 * act first and then compare those records, so calls recorded earlier matter wherever a whole list
 * is compared.
 */
#include "support/Platform.h"

#include "Application/VLSettings.h"
#include "Misc/VLCocosThread.h"
#include "Misc/VLDebug.h"
#include "Misc/VLDebugNode.h"
#include "Misc/VLDeviceSounds.h"
#include "Misc/VLExternalLink.h"
#include "Misc/VLFile.h"
#include "Misc/VLLocalization.h"
#include "Models/VLDeviceSound.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"
#include "engine/Scene.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Core = test::Platform;

TEST(Jni, WithNoVmCallsGiveTheirDefaults) {
    // With a VM the answer would be 3, as the fixture's test shows, so 0 can only be the default
    // for int.
    EXPECT_EQ(engine::jni::callStatic<int>("java.lang.Math", "abs", -3), 0);
}

TEST_F(Core, TextCrossesJniWholeOnAnyThreadAndFailuresGiveDefaults) {
    std::string upper;
    // A new native thread has to be attached to the VM before it can call Java. The drum and the
    // last letter lie beyond 16 bits, where JNI's modified UTF-8 differs from standard UTF-8, so
    // plain copying of bytes would spoil them.
    std::thread([&] { upper = VLString::uppercased("ação 🥁 𐐨"); }).join();
    EXPECT_EQ(upper, "AÇÃO 🥁 𐐀");
    EXPECT_TRUE(VLString::queryMatches("  ÇÃO ", "Canção"));
    EXPECT_EQ(engine::jni::callStatic<int>("java.lang.Math", "abs", -3), 3);
    // parseInt throws here. The exception has to be cleared on the way out, or the next JNI call
    // would run with it still pending.
    EXPECT_EQ(engine::jni::callStatic<int>("java/lang/Integer", "parseInt", "throws"), 0);
    EXPECT_EQ(engine::jni::callStatic<std::string>("no/Such", "method"), "");
}

TEST_F(Core, BreadcrumbsReachJavaAndABoundedLog) {
    java.forgetCalls();
    VLDebug::log("tag", "console only");
    VLDebug::ensure(false, "console only");
    // Only messages passed with true go on to Java. The VL_TRACE below has braces of its own so
    // that its scope ends, and END is written, on that line; the expected text counts one line
    // back from its own __LINE__, so nothing may be put between the two.
    VLDebug::warn("tag", "careful", true);
    { VL_TRACE(); }
    const std::string trace = "CrashAnalytics.log(PlatformTest.cpp::TestBody[" + std::to_string(__LINE__ - 1) + "] | ";
    EXPECT_THAT(java.history(), ElementsAre("CrashAnalytics.warning(tag | careful)", trace + "BEGIN)", trace + "END)"));

    for (int i = 0; i < 2000; ++i)
        VLDebug::log(std::to_string(i), std::string(1000, 'x'), true);
    // About 2,000,000 bytes were logged, of which the two files together may keep less than
    // 600,000, the newest line among them. Without the flush, lines could still be on their way to
    // the file.
    engine::jni::callStatic("com/velmostudios/velmolib/desktop/LocalLog", "flush");
    const std::string kept =
        VLFile::readString(engine.path("logs/korvo.log.1")) + VLFile::readString(engine.path("logs/korvo.log"));
    EXPECT_THAT(kept, HasSubstr("log 1999 | x"));
    EXPECT_LT(kept.size(), 600000u);
}

TEST_F(Core, TheDispatcherKeepsOrderDelaysCancelsAndSurvivesAThrow) {
    std::string calls;
    VLCocosThread::invoke("late", 0.5f, [&] { calls += 'L'; });
    VLCocosThread::invoke("bad", [] { throw std::runtime_error("broke"); });
    VLCocosThread::invoke("first", [&] {
        calls += 'a';
        VLCocosThread::invoke("nested", [&] { calls += 'n'; });
    });
    const long cancelled = VLCocosThread::invoke("never", [&] { calls += 'x'; });
    EXPECT_TRUE(VLCocosThread::cancelInvoke(cancelled));
    EXPECT_FALSE(VLCocosThread::cancelInvoke(cancelled));
    // The first update survives the throw of bad and runs first; nested, queued during that
    // update, waits for the second. late is not yet run when the steps add up to 0.5, but in the
    // update after that.
    for (const char* expected : {"a", "an", "anL"}) {
        VLCocosThread::getInstance()->update(0.25f);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_THAT(java.calls("CrashAnalytics.recordException"),
                ElementsAre(ElementsAre("Velmolib - CocosThread - bad | broke")));
}

TEST_F(Core, LocalizationChecksItsConfigurationAndFallsBackToTheDefaultLanguage) {
    const test::TempFolder assets;
    engine::FileUtils::shared()->setAssetFolder(assets.path());
    const std::pair<const char*, const char*> mistakes[] = {
        {"{", "Error while parsing"},
        {R"({"defaultLanguage":"en"})", "supportedLanguages is required"},
        {R"({"supportedLanguages":["en"],"defaultLanguage":"pt"})", "defaultLanguage is required"},
        {R"({"supportedLanguages":["en"],"defaultLanguage":"en","testLanguage":"pt"})", "testLanguage must be"}};
    // Each configuration breaks one rule, and the last logged line has to name that rule.
    for (const auto& [config, error] : mistakes) {
        assets.write("config/localization.json", config);
        EXPECT_FALSE(VLLocalization::shared()->initialize());
        EXPECT_THAT(log().back(), HasSubstr(error));
    }

    // Has to be set before initialize, which picks the language from it; fr is not supported, so
    // en is loaded.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    assets.write("config/localization.json",
                 R"({"supportedLanguages":["en"],"defaultLanguage":"en","searchDirectories":["a/","none/","b/"]})");
    // Later search directories win, so both becomes "second", and the absent none/ is passed over.
    // odd is not a text, so get returns the key itself.
    assets.write("a/en.json", R"({"count":"{0} of {1}","both":"first","odd":3})");
    assets.write("b/en.json", R"({"both":"second"})");
    ASSERT_TRUE(VLLocalization::shared()->initialize());
    EXPECT_THAT(log(), testing::Contains(HasSubstr("Language fr was not found. Loading en instead.")));
    EXPECT_EQ(VLLocalization::get("count", "3", "10", nullptr), "3 of 10");
    EXPECT_EQ(VLLocalization::getUppercased("both"), "SECOND");
    EXPECT_EQ(VLLocalization::get("odd"), "odd");
}

TEST_F(Core, DeviceSoundsSkipFilesThatHaveVanished) {
    const test::TempFolder home;
    // Java's answer is one string of paths, each ended by a semicolon. The dot in the folder v1.2
    // must not be taken for the start of the extension, and gone.wav is named but never written.
    java.answer("FileUtils.getDeviceSoundsPaths",
                home.write("Music/v1.2/Kick.wav", "x") + ";" + home.path("gone.wav") + ";");
    std::vector<std::string> names;
    VLDeviceSounds::requestList([&](const VLDeviceSounds::List& sounds) {
        for (const auto& sound : sounds)
            names.push_back(sound->getName());
    });
    // The list arrives in a later frame, so the engine has to be stepped until then.
    engine.stepUntil([&] { return !names.empty(); });
    EXPECT_THAT(names, ElementsAre("Kick"));
}

TEST_F(Core, LinksAreSettingsAndOnlyWebLinksOpen) {
    const test::TempFolder folder;
    // load returns an empty text on success and otherwise the reason. The file is refused as a
    // whole: its valid link_tiktok does not show up among the links opened below.
    EXPECT_THAT(VLSettings::load(folder.write("bad.json", R"({"link_tiktok":"x","n":1})")),
                HasSubstr("\"n\" is not a text"));
    EXPECT_EQ(VLSettings::load(folder.write("good.json", R"({"link_privacy_policy":"https://a/p"})")), "");
    VLExternalLink::open(VLExternalLink::PrivacyPolicy);
    VLExternalLink::open(VLExternalLink::Douyin);
    VLExternalLink::open(static_cast<VLExternalLink::Item>(17));
    EXPECT_THAT(engine.openedUrls, ElementsAre("https://a/p", HasSubstr("/tiktok"), HasSubstr("/android/app-0")));

    // Only the web link reaches xdg-open. It is passed as a single argument, so the semicolon
    // stays part of it.
    for (const char* link : {"file:///etc/passwd", "--help", "https://a/;b"})
        engine::jni::callStatic<bool>("com/velmostudios/velmolib/desktop/Desktop", "openLink", link);
    EXPECT_THAT(java.calls("Desktop.start"), ElementsAre(ElementsAre("xdg-open", "https://a/;b")));
}

TEST_F(Core, ADebugNodeFollowsItsParent) {
    EXPECT_EQ(VLDebug::debugNode(nullptr, {}, {}), nullptr);
    engine::Scene* scene = engine.show();
    VLDebugNode* outline = VLDebug::debugNode(scene, {0, 1, 0}, {1, 0, 0});
    // Resized after the outline was made, so the new corner shows that the node reads its parent's
    // size anew in a frame.
    scene->setContentSize({30, 40});
    engine.step();
    ASSERT_EQ(outline->getShapes().size(), 2u);
    EXPECT_EQ(outline->getShapes().front().to, engine::Vec2(30, 40));
}
