/*
 * Measures how costs grow with the catalogue, by doing the same work on a small one and on one ten
 * times as large and reporting the ratios. Each size gets a child process, which builds a server
 * reply, merges and saves it, reads it back, opens the menu, scrolls the library and searches. The
 * clock is this thread's processor time, so waiting does not count.
 */
#include "Benchmarks.h"
#include "Child.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLJson.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Scenes/KRV/KRVPadsScene.h"
#include "engine/Scheduler.h"
#include "support/App.h"

namespace bench {
namespace {

using test::Ui;

constexpr int FirstId = 1000;
// The path of the library's list. A row is found by adding its index, as in `.0` for the first.
const std::string Library = "paginator.pageLibrary.list";

/// The server's reply for that many copies of a shipped song, on as many shelves as a shelf has songs.
VLJson::Document makeCatalogue(int kitCount) {
    const auto& manager = *KRVPadsAppManager::shared();
    const VLKit* model = manager.getDatabase()->getKit("1");
    // The root is cut to a whole number: 1000 kits give 31 shelves with 32 or 33 songs each, 10000
    // give 100 shelves of 100.
    const int shelfCount = static_cast<int>(std::sqrt(kitCount));
    auto document = VLJson::document();
    auto kits = VLJson::array();
    auto shelves = VLJson::array();
    auto links = VLJson::array();

    for (int index = 0; index < shelfCount; ++index) {
        auto shelf = VLJson::object();
        VLJson::set(document, shelf, "id", "shelf-" + std::to_string(index));
        VLJson::set(document, shelf, "name", "Shelf " + std::to_string(index));
        VLJson::set(document, shelf, "type", 1);
        VLJson::set(document, shelf, "showInFeed", true);
        // Orders run from -shelfCount to -1, below that of any shelf numbered from zero.
        VLJson::set(document, shelf, "order", index - shelfCount);
        VLJson::append(document, shelves, shelf);
    }
    // Ids start at 1000 to stay clear of the shipped songs, such as "1". With 1000 kits, ids 1000,
    // 1001 and 1002 are named Song 0, 919 and 838. No number repeats, because 7919 is prime and
    // does not divide the kit counts used here.
    for (int id = FirstId; id < FirstId + kitCount; ++id) {
        // Out of order, so that sorting has work to do.
        const int scrambled = id * 7919 % kitCount;
        auto kit = manager.getFetchParser()->getParams().kits.parser->toJson(model, document);
        kit["id"] = id;
        // The allocator makes the document keep its own copy of the text, as the temporary string
        // is gone after this statement.
        kit["name"].SetString(("Song " + std::to_string(scrambled)).c_str(), document.GetAllocator());
        VLJson::append(document, kits, kit);

        auto link = VLJson::object();
        VLJson::set(document, link, "id", "link-" + std::to_string(id));
        VLJson::set(document, link, "categoryId", "shelf-" + std::to_string(id % shelfCount));
        VLJson::set(document, link, "kitId", id);
        VLJson::set(document, link, "order", scrambled);
        VLJson::append(document, links, link);
    }
    // With any other time stamp, the app's own fetch would merge and save once more while the clock runs.
    VLJson::set(document, "detailTimestamp", manager.getDatabase()->getFetchTimestamp());
    VLJson::set(document, "kits", kits);
    VLJson::set(document, "categories", shelves);
    VLJson::set(document, "kitCategories", links);
    return document;
}

void showFrames(test::App& app, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        app.step();
        app.drawIfNeeded();
    }
}

void loadSavedCatalogue(int kitCount) {
    const auto& manager = *KRVPadsAppManager::shared();
    auto document = VLJson::document();
    VLJson::parseFile(manager.getPathResolver()->getDBPath(), document);
    // A fresh manager makes this a full load, not a merge into kits that are already in memory.
    const auto loaded = engine::makeRef<KRVDBManager>();
    loaded->updateWithResponse(manager.getFetchParser()->parse(document));
    // The strict comparison asks for the shipped songs on top of the generated ones.
    require(std::ssize(loaded->getKits()) > kitCount, "the saved catalogue lacks kits");
}

void search(test::App& app, int kitCount) {
    Ui::tap("navigation.btnSearch");
    showFrames(app, 2);
    Ui::tap("searchBar.n28");
    // A frame follows each letter, so the cost includes what the list does while the text is still
    // incomplete.
    for (const char letter : std::string("song 12")) {
        Ui::type({letter});
        showFrames(app, 1);
    }
    const int found = Ui::get<ui::List>("listSongs").getItemCount();
    // All generated names begin with "Song", so a list as long as the catalogue means that the
    // typed number had no effect.
    require(found > 0 && found < kitCount, "the search did not narrow the list");
}

/// The mean seconds of a frame while a finger drags the library up, which takes in the frames that bring a new row.
double timeScrolling(test::App& app, int drags) {
    constexpr int FramesInDrag = 30;
    constexpr engine::Vec2 Step{0, -30};
    auto& list = Ui::get<ui::List>(Library);
    const double seconds = timeOf(threadTime, [&] {
        // A drag starts again from the list's centre and moves 30 units a frame for 30 frames, 900
        // units in all. Twelve drags make the 360 frames by which the time is divided.
        for (int drag = 0; drag < drags; ++drag) {
            engine::Vec2 finger = Ui::centerOf(list);
            Ui::press(finger);
            for (int frame = 0; frame < FramesInDrag; ++frame) {
                Ui::moveTo(finger += Step);
                showFrames(app, 1);
            }
            Ui::release();
        }
    });
    require(!Ui::find(Library + ".0"), "the library did not scroll");
    return seconds / (drags * FramesInDrag);
}

/// The seconds of the catalogue's whole way, and those of a frame of scrolling.
Samples measureCatalogue(int kitCount, Effort effort) {
    test::App app;
    app.goToPads();
    // The harness mixes sound on this thread, which would add the same to both sides of the ratios.
    engine::Scheduler::shared()->unscheduleAll(&app);
    auto& manager = *KRVPadsAppManager::shared();
    // Built before the clock starts, so that making the test data is not counted.
    const auto reply = makeCatalogue(kitCount);

    double seconds = timeOf(threadTime, [&] {
        manager.updateDatabase(manager.getFetchParser()->parse(reply));
        manager.saveDatabase();
        loadSavedCatalogue(kitCount);
        KRVPadsScene::shared()->openMenu(false);
        showFrames(app, 2);
    });
    // The root is not rounded here: for 1000 kits it is 31.6, so the 31 generated shelves do not
    // suffice and at least one other row must be present.
    require(Ui::get<ui::List>(Library).getItemCount() >= std::sqrt(kitCount), "the library lacks shelves");
    const double frame = timeScrolling(app, effort.pick(12, 2));
    // Added to the total separately, which keeps the scrolling in between out of it.
    seconds += timeOf(threadTime, [&] { search(app, kitCount); });
    return {seconds, frame};
}

} // namespace

// Small and large run one after the other and give one ratio per pair, so a slow spell of the
// machine tends to hit both sides. A ratio near 10 means that cost grows in step with size. The
// explained times come from the last run, the reported ratios are medians over all runs.
void largeCatalogue(Effort effort) {
    const int fewKits = effort.pick(1000, 200);
    Samples wholeWay;
    Samples scrolling;
    Samples many;
    for (int run = 0; run < effort.pick(5, 1); ++run) {
        const Samples few = Child([&] { return measureCatalogue(fewKits, effort); }).result();
        many = Child([&] { return measureCatalogue(10 * fewKits, effort); }).result();
        wholeWay.push_back(many.at(0) / few.at(0));
        scrolling.push_back(many.at(1) / few.at(1));
    }
    explain("large_catalogue_ms", many.at(0) * 1000);
    explain("large_scroll_frame_ms", many.at(1) * 1000);
    report("catalogue_10x_cost", median(wholeWay));
    report("scroll_10x_cost", median(scrolling));
}

} // namespace bench
