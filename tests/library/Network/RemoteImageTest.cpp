#include "Fairy/VLGLoader.h"

#include "Misc/VLFile.h"
#include "support/Platform.h"
#include "support/Service.h"

using namespace testing;

namespace {

class Cover : public VLGLoader {
public:
    int failures = 0;

private:
    void onExternalLoadFailed() override {
        ++failures;
        VLGLoader::onExternalLoadFailed();
    }
};

class RemoteImageTest : public test::Platform {
protected:
    RemoteImageTest() {
        // One red pixel, in a format that a test can spell out.
        for (const char* name : {"media/one.ppm", "media/two.ppm"})
            service.write(name, "P3 1 1 255 255 0 0\n");
    }

    engine::RefPtr<Cover> show(const std::string& name) {
        auto cover = engine::makeRef<Cover>();
        cover->setUrl(service.url("/media/" + name));
        return cover;
    }

    std::string cached(const std::string& name) const { return engine.path("images/" + name); }

    test::Service service;
};

TEST_F(RemoteImageTest, OneDownloadServesEveryLoaderAndThenTheCacheDoes) {
    const auto first = show("one.ppm");
    auto dying = show("one.ppm");
    const auto last = show("one.ppm");
    dying.reset();
    ASSERT_TRUE(engine.stepUntil([&] { return first->getUrl() == cached("one.ppm"); }));
    EXPECT_TRUE(first->hasPicture() && last->hasPicture());
    EXPECT_EQ(show("one.ppm")->getUrl(), cached("one.ppm"));
    EXPECT_THAT(service.requests(), SizeIs(1));
}

TEST_F(RemoteImageTest, ARecycledLoaderNeverShowsItsEarlierPicture) {
    const auto cachesTwo = show("two.ppm");
    ASSERT_TRUE(engine.stepUntil([&] { return cachesTwo->getUrl() == cached("two.ppm"); }));

    const auto toCached = show("one.ppm");
    const auto toNothing = show("one.ppm");
    const auto patient = show("one.ppm");
    toCached->setUrl(service.url("/media/two.ppm"));
    toNothing->setUrl("");
    ASSERT_TRUE(engine.stepUntil([&] { return patient->getUrl() == cached("one.ppm"); }));
    EXPECT_EQ(toCached->getUrl(), cached("two.ppm"));
    EXPECT_EQ(toNothing->getUrl(), "");
}

TEST_F(RemoteImageTest, AFailedLoadCachesNothingAndCanBeTriedAgain) {
    for (const char* name : {"", ".", ".."})
        EXPECT_EQ(show(name)->failures, 1) << name;

    service.answer("/media", 500, "an error page");
    const auto cover = show("one.ppm");
    ASSERT_TRUE(engine.stepUntil([&] { return cover->failures == 1; }));
    EXPECT_FALSE(VLFile::exists(cached("one.ppm")));
    EXPECT_THAT(service.requests(), SizeIs(1));

    service.recover();
    cover->setUrl(service.url("/media/one.ppm"));
    EXPECT_TRUE(engine.stepUntil([&] { return cover->getUrl() == cached("one.ppm"); }));
}

} // namespace
