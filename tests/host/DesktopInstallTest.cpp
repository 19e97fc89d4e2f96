/*
 * Installs the desktop component into a temporary prefix and checks the result with the desktop's
 * own validators and the app's image reader.
 */
#include "Misc/VLFile.h"
#include "engine/Image.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

const std::string BuildFolder = KORVO_SHARE_DIR "/../..";
const std::string AppId = "com.velmostudios.korvo";

TEST(DesktopInstall, PutsInAnEntryAnIconAndMetainfoThatTheDesktopsToolsAccept) {
    const test::TempFolder prefix;
    const auto install =
        test::shell("cmake --install " + BuildFolder + " --component desktop --prefix " + prefix.path());
    // Nothing below makes sense without the installed files, so this stops the test.
    ASSERT_EQ(install.status, 0) << install.output;

    const std::string entry = prefix.path("share/applications/" + AppId + ".desktop");
    const auto entryCheck = test::shell("desktop-file-validate " + entry);
    EXPECT_EQ(entryCheck.status, 0) << entryCheck.output;
    // The validator can print warnings and still exit with 0, so silence is required too.
    EXPECT_EQ(entryCheck.output, "");
    // The newlines on both sides pin the whole line, including the quotes around the path.
    EXPECT_THAT(VLFile::readString(entry), HasSubstr("\nExec=\"" + prefix.path("bin/korvo") + "\"\n"));

    const auto metainfoCheck = test::shell("appstreamcli validate --no-net --pedantic " +
                                           prefix.path("share/metainfo/" + AppId + ".metainfo.xml"));
    EXPECT_EQ(metainfoCheck.status, 0) << metainfoCheck.output;

    EXPECT_THAT(VLFile::readString(prefix.path("share/icons/hicolor/scalable/apps/" + AppId + ".svg")),
                HasSubstr("<svg"));
    for (const std::uint32_t size : {48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const auto extent = engine::Image::readExtent(
            VLFile::readString(prefix.path("share/icons/hicolor/" + side + "x" + side + "/apps/" + AppId + ".png")));
        // The extent is dereferenced next, so an unreadable icon has to stop the test here.
        ASSERT_TRUE(extent) << side;
        EXPECT_EQ(extent->width, size);
        EXPECT_EQ(extent->height, size);
    }
}

} // namespace
