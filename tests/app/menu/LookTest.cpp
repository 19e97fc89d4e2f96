/*
 * Walks the menu through its screens at two window sizes and saves a PNG of each stop in /tmp. It
 * makes no checks of its own, so the pictures are for a person to look at. One routine does the
 * walk and the tests give it a size and a prefix for the file names. The order of the taps
 * matters, since each needs the screen that the earlier ones left open.
 */
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Models/KRVKit.h"
#include "support/App.h"
#include <gtest/gtest.h>
using namespace test;
static void look(engine::Size size, std::string n) {
    App app({.size = size});
    app.goToPads();
    auto shot = [&](std::string s) {
        // Thirty steps of 0.03 s move the app on by 0.9 s, and the sleeps add about 0.3 s of real
        // time for anything that does not follow the app's clock.
        for (int i = 0; i < 30; ++i) {
            app.advance(0.03f);
            usleep(10000);
        }
        app.savePng("/tmp/menu-" + n + s + ".png");
    };
    for (auto id : {"3", "2", "1"})
        KRVPadsAppManager::shared()->addRecentKit(
            dynamic_cast<KRVKit*>(KRVPadsAppManager::shared()->getDatabase()->getKit(id)));
    Ui::tap("navigationBar.btnBackMenu");
    shot("0");
    Ui::tap("paginator.pageLibrary.list.0.listSongs.1.btnPreview");
    shot("1");
    Ui::tap("btnTabSongs");
    app.advance(0.1f);
    Ui::tap("paginator.pageMySongs.listSongs.0.btnMoreList");
    shot("2");
    for (int i = 0; i < 3; ++i) {
        // The shot before left the first row's options open, so the first pass goes straight to
        // the trash. After a deletion another song is first, and its options have to be opened.
        if (i)
            Ui::tap("paginator.pageMySongs.listSongs.0.btnMoreList");
        Ui::tap("paginator.pageMySongs.listSongs.0.moreButtons.btnTrash");
    }
    shot("3");
    Ui::tap("btnTabLibrary");
    Ui::tap("navigation.btnSearch");
    app.advance(0.1f);
    Ui::tap("listSongs.1.thumb");
    shot("4");
    Ui::tap("searchBar.n28");
    Ui::type("zzé");
    shot("5");
}
TEST(Look, Phone) {
    look({540, 960}, "p");
}
TEST(Look, Tablet) {
    look({768, 1024}, "t");
}
