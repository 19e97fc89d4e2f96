/*
 * Merges catalogue JSON into the running app's database and checks the lists, searches and
 * recommendations made from it. The tests begin with the fixture's kits 1 and 2, of which only kit
 * 1 is downloaded, and merge() updates these or adds others. What has to outlast the run is
 * checked after saveDatabase() and another start().
 */
#include "support/AppManagerFixture.h"

#include "Models/Lessons/KRVKitLessonUtils.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Catalogue : public AppManagerFixture {
protected:
    void SetUp() override { start(); }
};

TEST_F(Catalogue, AMergeUpdatesAKitInPlaceAndLeavesTheUsersOwnStateAlone) {
    // The pointer is held across the merge, so the record must be updated where it is and not
    // replaced.
    KRVKit* const held = kit("1");
    held->setIsFavorite(true);
    merge(R"({"kits": [{"id": 1, "name": "Street Beat", "authorName": "Cy", "tutorialUpdateTime": 7,
                        "difficulty": "hard", "numberOfLessons": 6, "colorKit": "1;2;3"}]})");

    ASSERT_EQ(kit("1"), held);
    EXPECT_EQ(held->getAuthorName(), "Cy");
    EXPECT_EQ(held->getTutorialUpdateTime(), 7);
    EXPECT_EQ(held->getDifficulty(), "hard");
    EXPECT_EQ(held->getNumberOfLessons(), 6);
    EXPECT_EQ(held->getColorKit().b, 0);
    EXPECT_TRUE(held->isFavorite());
    EXPECT_TRUE(held->isDownloaded());
}

TEST_F(Catalogue, ADeletedKitLeavesTheListsAtOnceAndTheStoreAtTheNextStart) {
    merge(R"({"detailTimestamp": 101, "kits": [{"id": 2, "name": "Night Drive", "deleted": true},
                                                {"id": 3, "deleted": true}]})");
    EXPECT_THAT(ids(db()->getKits()), ElementsAre("1"));
    // A kit that was already known can still be found by id until the restart, while kit 3, first
    // seen as deleted, gets no record.
    EXPECT_NE(kit("2"), nullptr);
    EXPECT_EQ(kit("3"), nullptr);

    app_->saveDatabase();
    start();
    EXPECT_EQ(kit("2"), nullptr);
}

TEST_F(Catalogue, ACategoryListsItsLiveMembersInItsOwnOrder) {
    merge(R"({"kits": [{"id": 3}],
        "categories": [{"id": "up", "name": "ROCK", "sortAscending": true, "showInFeed": true, "order": 2},
                       {"id": "down", "name": "Pop", "showInFeed": true, "order": 1}, {"id": "group"}],
        "kitCategories": [
            {"id": "a", "categoryId": "up", "kitId": 1, "order": 2}, {"id": "b", "categoryId": "up", "kitId": 2, "order": 1},
            {"id": "c", "categoryId": "up", "kitId": 3, "deleted": true}, {"id": "d", "categoryId": "up", "kitId": 4},
            {"id": "e", "categoryId": "down", "kitId": 1, "order": 2}, {"id": "f", "categoryId": "down", "kitId": 2}],
        "groupCategories": [{"id": "g", "groupId": "group", "categoryId": "up", "order": 1},
                            {"id": "h", "groupId": "group", "categoryId": "down", "order": 2},
                            {"id": "i", "groupId": "group", "categoryId": "unknown"}]})");
    const VLCategory* up = db()->getCategory("up");
    // The deleted membership of kit 3 and the one of kit 4, which is not known yet, are skipped.
    // Ascending order puts kit 2 (order 1) before kit 1 (order 2). The category "down" has no
    // sortAscending and lists the higher order first.
    EXPECT_THAT(ids(db()->getKits(up)), ElementsAre("2", "1"));
    EXPECT_THAT(ids(db()->getKits(db()->getCategory("down"))), ElementsAre("1", "2"));
    EXPECT_THAT(ids(db()->getCategories(db()->getCategory("group"))), ElementsAre("down", "up"));
    EXPECT_THAT(ids(db()->getFeedCategories()), ElementsAre("down", "up"));
    EXPECT_EQ(db()->getCategoryByName("rock"), up);
    EXPECT_EQ(db()->getCategoryByName("Pop"), nullptr);

    merge(R"({"kits": [{"id": 4}, {"id": 2, "deleted": true}], "categories": [{"id": "up", "sortAscending": false}],
              "kitCategories": [{"id": "d", "categoryId": "up", "kitId": 4}]})");
    // Kit 4 exists by now and kit 2 is deleted. The order is turned round, so kit 1 with order 2
    // comes before kit 4, whose membership has no order.
    EXPECT_THAT(ids(db()->getKits(up)), ElementsAre("1", "4"));
}

TEST_F(Catalogue, ASearchLooksAtAllThreeNamesInAnyLetterCase) {
    EXPECT_THAT(ids(db()->filter("EET b")), ElementsAre("1"));
    EXPECT_THAT(ids(db()->filter("ana")), ElementsAre("1"));
    // Letter case has to be folded beyond ASCII for this to match.
    EXPECT_THAT(ids(db()->filter("éTÉ")), ElementsAre("2"));
    EXPECT_THAT(ids(db()->filter("")), UnorderedElementsAre("1", "2"));
    EXPECT_THAT(ids(db()->filterDownloaded("night")), IsEmpty());
    EXPECT_THAT(ids(db()->filterDownloaded("")), ElementsAre("1"));
}

TEST_F(Catalogue, RecommendsTheSameDifficultyThenHarderAndTheLeastLearntFirst) {
    merge(
        R"({"kits": [{"id": 3, "difficulty": "easy"}, {"id": 4, "difficulty": "hard"}, {"id": 5, "difficulty": "odd"}]})");
    KRVKitLessonUtils::setHighestLesson(kit("2"), 3);
    KRVKitLessonUtils::setHighestLesson(kit("5"), 1);

    // Kit 5 comes before kit 2 because its highest lesson is 1 against 3. The hard kit 4 follows
    // and the easy kit 3 is last. The unknown difficulty "odd" thus ranks level with kit 2.
    EXPECT_THAT(ids(db()->getRecommendedLessons(kit("1"))), ElementsAre("5", "2", "4", "3"));
}

TEST_F(Catalogue, AMergeOfManyKitsStoresEveryDirtyFlag) {
    std::string kits = R"({"id": 1})";
    for (int id = 2; id <= 10'000; ++id)
        kits += R"(, {"id": )" + std::to_string(id) + "}";
    // The first round adds the kits and the second meets the same ids again. The flags are counted
    // after a restart, so they come from the store.
    for (int round = 0; round < 2; ++round)
        merge(R"({"detailTimestamp": 101, "kits": [)" + kits + "]}");
    app_->saveDatabase();

    start();
    const VLKitList stored = db()->getKits();
    EXPECT_EQ(std::count_if(stored.begin(), stored.end(),
                            [](VLKit* each) { return static_cast<KRVKit*>(each)->isLessonsDirty(); }),
              10'000);
}
