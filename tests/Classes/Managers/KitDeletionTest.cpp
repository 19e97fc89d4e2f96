#include "support/AppManagerFixture.h"

#include "Misc/VLDirectory.h"

#include <sys/inotify.h>
#include <unistd.h>

using KitDeletion = AppManagerFixture;

// A kill halfway through would otherwise leave the pads data file, which passes for a whole kit, without its sounds.
TEST_F(KitDeletion, TheFolderLeavesItsPlaceBeforeAnyFileGoes) {
    start();
    VLDirectory::create(VLDirectory::getTemp());
    VLUserKit* mine = addUserKit("mine");
    const std::string folder = paths()->getKitPath(mine);
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watcher, folder.c_str(), IN_MOVE_SELF | IN_DELETE), 0);

    app_->getFileManager()->deleteKit(mine);
    inotify_event first{};
    EXPECT_GT(read(watcher, &first, sizeof first), 0);
    close(watcher);
    EXPECT_EQ(first.mask, std::uint32_t{IN_MOVE_SELF});
    EXPECT_FALSE(VLDirectory::exists(folder));
    EXPECT_THAT(VLDirectory::getFileNames(VLDirectory::getTemp()), testing::IsEmpty());
}
