/*
 * Checks that a cover address handed out by one bundled service still downloads once a second
 * service, with the same working folder, has taken over.
 */
#include "BundledService.h"

#include "API/VLServiceSettings.h"
#include "Application/VLSettings.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Network/VLDownloader.h"
#include "support/Platform.h"
#include "support/TempFolder.h"

namespace {

class BundledServiceTest : public test::Platform {
protected:
    std::string download(const std::string& url) {
        std::optional<std::string> result;
        // Success yields the file's content and failure the error's text, so a failed comparison
        // shows what went wrong.
        VLDownloader::shared()->downloadFile(
            url, engine.path("download"), [&](const std::string& path) { result = VLFile::readString(path); },
            [&](int, const std::string& message) { result = message; });
        EXPECT_TRUE(engine.stepUntil([&] { return result.has_value(); }));
        return result.value_or("");
    }
};

TEST_F(BundledServiceTest, AStoredCoverUrlStillWorksWhenTheNextStartFindsThePortTaken) {
    const test::TempFolder firstSongs;
    firstSongs.write("catalogue.json", R"({"cover": "{base}/media/cover.png"})");
    // This service stays alive to the end of the test and keeps its port, which forces the second
    // one onto another.
    const BundledService first(firstSongs.path(), engine.path("service"));
    rapidjson::Document catalogue;
    ASSERT_TRUE(VLJson::parse(download(VLSettings::get(VLServiceSettings::ApiUrl) + "/api/fetch"), catalogue));

    const test::TempFolder secondSongs;
    // Only the second folder has the cover, so the right text proves which service answered.
    secondSongs.write("media/cover.png", "the cover");
    const BundledService second(secondSongs.path(), engine.path("service"));
    EXPECT_EQ(download(VLJson::getString(catalogue, "cover")), "the cover");
}

} // namespace
