/*
 * Loads pictures from a local test service into image loaders and checks who gets which picture,
 * from where, and how many requests that takes. A loader given a remote address ends up with the
 * path of a file in the images folder as its URL, and later loaders read that file. The tests drop
 * or redirect loaders while a load is still pending, then step the engine until a loader that was
 * left alone has its picture.
 */
#include "Fairy/VLGLoader.h"

#include "Misc/VLFile.h"
#include "engine/TaskPool.h"
#include "support/Platform.h"
#include "support/Service.h"

using namespace testing;

namespace {

// Counts failures through the loader's own hook and passes each one on, so the base class still
// does its part.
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
        // One red pixel is enough of a picture; the service offers the same bytes under two names.
        engine::Image{1, 1, {{255, 0, 0, 255}}}.savePng(engine.path("red.png"));
        for (const char* name : {"media/one.png", "media/two.png"})
            service.write(name, VLFile::readString(engine.path("red.png")));
    }

    // Loading starts with setUrl. The caller holds the returned reference, and resetting it is how
    // the tests let a loader die in the middle of a load.
    engine::RefPtr<Cover> show(const std::string& name) {
        auto cover = engine::makeRef<Cover>();
        cover->setUrl(service.url("/media/" + name));
        return cover;
    }

    std::string cached(const std::string& name) const { return engine.path("images/" + name); }

    test::Service service;
};

TEST_F(RemoteImageTest, OneDownloadServesEveryLoaderAndThenTheCacheDoes) {
    const auto first = show("one.png");
    auto dying = show("one.png");
    const auto last = show("one.png");
    // Released before the engine has stepped, so the download finishes with one of its three
    // loaders gone.
    dying.reset();
    ASSERT_TRUE(engine.stepUntil([&] { return first->hasPicture() && last->hasPicture(); }));
    EXPECT_EQ(first->getUrl(), cached("one.png"));
    EXPECT_EQ(show("one.png")->getUrl(), cached("one.png"));
    EXPECT_THAT(service.requests(), SizeIs(1));
}

TEST_F(RemoteImageTest, ARecycledLoaderNeverShowsItsEarlierPicture) {
    // Puts two.png in the cache first, so that below one loader can switch to a stored picture
    // while one.png is still on its way.
    const auto cachesTwo = show("two.png");
    ASSERT_TRUE(engine.stepUntil([&] { return cachesTwo->getUrl() == cached("two.png"); }));

    const auto toCached = show("one.png");
    const auto toNothing = show("one.png");
    const auto patient = show("one.png");
    toCached->setUrl(service.url("/media/two.png"));
    toNothing->setUrl("");
    // The untouched loader tells when one.png has arrived; only then does it mean something that
    // the other two do not show it.
    ASSERT_TRUE(engine.stepUntil([&] { return patient->getUrl() == cached("one.png"); }));
    EXPECT_EQ(toCached->getUrl(), cached("two.png"));
    EXPECT_EQ(toNothing->getUrl(), "");
}

TEST_F(RemoteImageTest, AStoredPictureIsDecodedAsideAndOnlyForWhoeverStillWantsIt) {
    // The file is put in the cache by hand, so no request may be made at all.
    VLFile::copy(engine.path("red.png"), cached("one.png"));
    const auto recycled = show("one.png");
    auto dying = show("one.png");
    const auto patient = show("one.png");
    EXPECT_FALSE(patient->hasPicture());
    recycled->setUrl("");
    dying.reset();

    // Decoding runs on the task pool and its result is handed over in an engine step, so both
    // waits are needed, in this order.
    engine::TaskPool::shared()->waitUntilIdle();
    engine.step();
    EXPECT_TRUE(patient->hasPicture());
    EXPECT_FALSE(recycled->hasPicture());
    EXPECT_THAT(service.requests(), IsEmpty());
}

TEST_F(RemoteImageTest, AFailedLoadCachesNothingAndCanBeTriedAgain) {
    // These names cannot serve as cache files. The failure comes within setUrl, with no engine
    // step, and sends no request, which the count of one further down relies on.
    for (const char* name : {"", ".", ".."})
        EXPECT_EQ(show(name)->failures, 1) << name;

    service.answer("/media", 500, "an error page");
    const auto cover = show("one.png");
    ASSERT_TRUE(engine.stepUntil([&] { return cover->failures == 1; }));
    EXPECT_FALSE(VLFile::exists(cached("one.png")));
    EXPECT_THAT(service.requests(), SizeIs(1));

    service.recover();
    // Setting the same address again after a failure starts a new download.
    cover->setUrl(service.url("/media/one.png"));
    EXPECT_TRUE(engine.stepUntil([&] { return cover->getUrl() == cached("one.png"); }));
}

} // namespace
