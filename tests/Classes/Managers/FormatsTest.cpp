/*
 * Pushes JSON text through the model parsers and checks what comes out. Many tests make the full
 * round trip, from text to document to record and back to text, through rewrite for a parser
 * passed in or rewriteCatalogue for the app's fetch parser; others look at the parsed records. The
 * app is started before each test, because the fetch, user kit and kit pads parsers come from
 * app_. The tests of the kit pads parser write files to disk, as it reads a kit's folder and not a
 * text handed to it.
 */
#include "support/AppManagerFixture.h"

#include "Misc/VLJson.h"
#include "Models/Parsers/VLFeedbackParser.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLRecordingParser.h"
#include "Models/Parsers/VLUserKitJsonParser.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::UnorderedElementsAre;

class Formats : public AppManagerFixture {
protected:
    void SetUp() override { start(); }

    static rapidjson::Document read(const std::string& json) {
        auto document = VLJson::document();
        // A text that does not parse marks the test as failed but does not stop it, so the
        // document is returned even then.
        EXPECT_TRUE(VLJson::parse(json, document));
        return document;
    }

    // Raw strings spread over several lines lose their layout here but keep the order of their
    // members, so an expected text must list them in the order in which the parser writes them.
    static std::string compact(const std::string& json) { return VLJson::toString(read(json)); }

    template <class Record>
    static std::string rewrite(const VLJsonParser<Record>& parser, const std::string& json) {
        auto document = VLJson::document();
        return VLJson::toString(parser.toJson(parser.parse(read(json)), document));
    }

    std::string rewriteCatalogue(const std::string& json) const {
        auto document = VLJson::document();
        // This toJson fills the document passed to it, whereas the one used in rewrite returns the
        // value to be written.
        app_->getFetchParser()->toJson(app_->getFetchParser()->parse(read(json)), document);
        return VLJson::toString(document);
    }
};

TEST_F(Formats, TheCatalogueIsWrittenAsItWasRead) {
    const std::string catalogue = R"({
        "kits": [{"id": 7, "name": "n", "authorName": "a", "musicName": "m", "url": "u", "youkuUrl": "y",
                  "tutorialUpdateTime": 5000000000, "colorKitName": "1;2;3", "colorKit": "255;0;10",
                  "colorBackground": "4;5;6", "isFavorite": true, "lessonsUpdateTime": 6000000000,
                  "classThumbnailUrl": "t", "classSoundtrackUrl": "s", "numberOfLessons": 8, "difficulty": "easy",
                  "isAuthorial": false, "subcategories": [{"name": "Funk", "id": "f"}]}],
        "categories": [{"id": "c", "name": "n", "showInFeed": true, "order": 3, "urlThumb": "t", "urlBackground": "b",
                        "sortAscending": true, "type": 101, "referencedKitId": 42}],
        "kitCategories": [{"id": "k", "categoryId": "c", "kitId": 7, "order": 2}],
        "groupCategories": [{"id": "g", "groupId": "p", "categoryId": "c", "order": 1}],
        "detailTimestamp": 7000000000})";
    EXPECT_EQ(rewriteCatalogue(catalogue), compact(catalogue));
}

TEST_F(Formats, KitIdsBeyondThirtyTwoBitsStayApart) {
    // 2147483648 is one more than a signed 32-bit integer holds, and 9007199254740993 is 2^53 + 1,
    // which a double would round to 9007199254740992. An id that passed through either type would
    // come back changed.
    const std::string catalogue = R"({
        "kits": [{"id": 2147483648}, {"id": 9007199254740993}, {"id": 1}],
        "categories": [{"id": "c", "type": 101, "referencedKitId": 9007199254740993}],
        "kitCategories": [{"id": "k", "categoryId": "c", "kitId": 2147483648}]})";
    const VLFetchResponse* response = app_->getFetchParser()->parse(read(catalogue));
    EXPECT_THAT(response->kits, UnorderedElementsAre(Key("1"), Key("2147483648"), Key("9007199254740993")));
    EXPECT_EQ(findRecord(response->categories, "c")->getReferencedId(), "9007199254740993");
    EXPECT_EQ(findRecord(response->kitCategories, "k")->getKitId(), "2147483648");

    const std::string written = rewriteCatalogue(catalogue);
    for (const char* member : {R"("id":2147483648,)", R"("id":9007199254740993,)",
                               R"("referencedKitId":9007199254740993)", R"("kitId":2147483648)"})
        EXPECT_THAT(written, HasSubstr(member));
}

TEST_F(Formats, DeletedRowsAndWhatIsNoCatalogueAreWrittenAsAnEmptyOne) {
    // A table that is null or an object counts as empty, and the timestamp "9" counts as 0 because
    // it is text and not a number.
    const char* empty = R"({"kits":[],"categories":[],"kitCategories":[],"groupCategories":[],"detailTimestamp":0})";
    for (const char* json : {"[1]", R"({"kits": null, "categories": {}, "detailTimestamp": "9"})",
                             R"({"kits": [{"deleted": true}], "categories": [{"deleted": true}],
                                 "kitCategories": [{"deleted": true}], "groupCategories": [{"deleted": true}]})"})
        EXPECT_EQ(rewriteCatalogue(json), empty) << json;
}

TEST_F(Formats, EntriesOfATableThatAreNoRecordsOfItsKindAreSkipped) {
    // Of the kits only the one with id 7 qualifies: the id "3" is text, the kit with id 4 has a
    // number for its name, and {} has no id. isIntact is false for such a document, so a caller
    // can tell that the reading left something out.
    const auto document = read(R"({"kits": [null, 1, "x", [], {}, {"id": "3"}, {"id": 4, "name": 5}, {"id": 7}],
                                   "categories": [null, 2, {"id": "c"}], "detailTimestamp": 300})");
    const VLFetchResponse* response = app_->getFetchParser()->parse(document);
    EXPECT_THAT(response->kits, ElementsAre(Key("7")));
    EXPECT_THAT(response->categories, ElementsAre(Key("c")));
    EXPECT_FALSE(app_->getFetchParser()->isIntact(document));
    EXPECT_TRUE(app_->getFetchParser()->isIntact(read(R"({"kits": [{"id": 7}], "detailTimestamp": 300})")));
}

TEST_F(Formats, AKitsNamesThatAreNotUtf8AreMendedAsTheyAreRead) {
    const VLFetchResponse* response = app_->getFetchParser()->parse(
        read("{\"detailTimestamp\": 1, \"kits\": [{\"id\": 3, \"name\": \"Night \xff\xfe\xfd Ferry\", "
             "\"authorName\": \"Bo \xc3\", \"musicName\": \"\xc3\xa9t\xc3\xa9\"}]}"));
    const VLKit* kit = findRecord(response->kits, "3");
    ASSERT_NE(kit, nullptr);
    // Each stray byte becomes one U+FFFD, so three in a row give three, and the lone lead byte C3
    // after "Bo" gives one. The valid pair C3 A9 is left as the letter it stands for.
    EXPECT_EQ(kit->getName(), "Night \uFFFD\uFFFD\uFFFD Ferry");
    EXPECT_EQ(kit->getAuthorName(), "Bo \uFFFD");
    EXPECT_EQ(kit->getMusicName(), "\u00E9t\u00E9");
}

TEST_F(Formats, ACategorysTypeDecidesWhichReferenceItKeeps) {
    const std::pair<int, const char*> cases[] = {
        {7, R"("type":1})"},
        {4, R"("type":4})"},
        {100, R"("type":100})"},
        {102, R"("type":102,"referencedCategoryId":"c"})"},
        {103, R"("type":103,"referencedUrl":"u"})"},
    };
    // Each input carries all three references, and EndsWith shows which one follows the type.
    // Types 4 and 100 keep none, 102 keeps the category and 103 the URL, while 7 is written back
    // as type 1.
    for (const auto& [type, ending] : cases) {
        const std::string category =
            R"({"referencedKitId": 1, "referencedCategoryId": "c", "referencedUrl": "u", "type": )" +
            std::to_string(type) + "}";
        EXPECT_THAT(rewrite(*app_->getFetchParser()->getParams().categories.parser, category), EndsWith(ending));
    }
}

TEST_F(Formats, ThePlainParsersKeepKitIdsAsTexts) {
    const std::string link = R"({"id":"k","categoryId":"c","kitId":"x7","order":2})";
    EXPECT_EQ(rewrite(VLKitCategoryJSONParser(), link), link);
    // These parsers keep "x7" in quotes, where the catalogue's own write the id as a number. A
    // missing sortAscending is written as false.
    EXPECT_THAT(rewrite(VLCategoryJSONParser(), R"({"type": 101, "referencedKitId": "x7", "backgroundUrl": "b"})"),
                EndsWith(R"("backgroundUrl":"b","sortAscending":false,"type":101,"referencedKitId":"x7"})"));
}

TEST_F(Formats, EachEditionSignsItsFeedback) {
    EXPECT_THAT(KRZFeedbackParser().createFeedbackBody("", ""), HasSubstr(R"("identity":"KORVO_ZANDRO")"));
    EXPECT_THAT(KRNFeedbackParser().createFeedbackBody("", ""), HasSubstr(R"("identity":"KORVO_NIMBUS")"));
}

TEST_F(Formats, UserKitsAndRecordingsKeepTheirStoredForms) {
    const std::string userKit =
        R"({"name":"n","downloads":3,"key":"k","shortId":"s","name":"n","description":"d","color":"1;2;3"})";
    EXPECT_EQ(rewrite(*app_->getUserKitParser(), userKit), userKit);
    EXPECT_EQ(rewrite(VLRecordingParser(), R"({"filePath": "f", "duration": "00:12", "date": 5, "name": "n"})"),
              R"({"name":"n","date":"","duration":"00:12","filePath":"f"})");
}

TEST_F(Formats, APadExistsWhenItHasAGroupAndABehaviour) {
    KRVKit* song = kit("2");
    EXPECT_TRUE(app_->getKitPadsParser()->parse(song));
    EXPECT_THAT(song->pads, IsEmpty());

    write(paths()->getDataJsonPath(song), R"({"preset": "p",
        "groups": {"pad1": 0, "pad2": 1, "pad3": 1, "pad4": "1", "pad5": 3, "pad13": 2, "pad24": 4, "pad25": 1},
        "behaviour": {"pad1": 200, "pad2": 999, "pad4": 200, "pad5": 300, "pad13": 200, "pad24": 100, "pad25": 200},
        "colors": {"pad2": "Verde", "pad5": 3, "pad13": "verde", "pad24": "azul_loop"}})");
    app_->getKitPadsParser()->parse(song);
    // The file counts pads from 1 and the map from 0, so pad2 is key 1. Dropped are pad1 with
    // group 0, pad3 without a behaviour, pad4 with its group as text, and pad25, one past the
    // highest number taken. The behaviour 999 does not cost pad2 its place.
    ASSERT_THAT(song->pads, ElementsAre(Key(1), Key(4), Key(12), Key(23)));
    EXPECT_TRUE(song->isDoublePage());
    EXPECT_EQ(song->pads[12]->getName(), "pad12");
    EXPECT_EQ(song->pads[12]->getNote(), 12);
    EXPECT_EQ(song->pads[12]->getColor(), VLPad::Color::Green);
    EXPECT_EQ(song->pads[4]->getBehaviour(), VLPad::Behaviour::Hold);
    EXPECT_EQ(song->pads[23]->getBehaviour(), VLPad::Behaviour::Loop);

    auto written = VLJson::document();
    app_->getKitPadsParser()->toJson(song, written);
    // What could not be read comes back as a default: behaviour 999 as 200, and the colours
    // "Verde" and 3 as empty texts, since colour names match by case. The preset is written as the
    // kit's id "2" and not as the "p" that was read.
    EXPECT_EQ(VLJson::toString(written), compact(R"({
        "behaviour": {"pad2": 200, "pad5": 300, "pad13": 200, "pad24": 100},
        "colors": {"pad2": "", "pad5": "", "pad13": "verde", "pad24": "azul_loop"},
        "groups": {"pad2": 1, "pad5": 3, "pad13": 2, "pad24": 4}, "preset": "2"})"));
}

TEST_F(Formats, AKitTakesTheFormatOfTheSoundsOnDisk) {
    KRVKit* song = kit("2");
    song->setFormat(VLAudioFormat::FLAC);
    write(paths()->getDataJsonPath(song), PadsData);
    // Each file is added to the ones before it.
    const std::pair<std::string, std::string> cases[] = {
        {".aiff", ".flac"}, {".mp3", ".mp3"}, {".ogg", ".mp3"}, {".wav", ".wav"}};
    // With just an .aiff file the FLAC set above stays. MP3 then takes over and holds when an .ogg
    // file joins it, but gives way to WAV.
    for (const auto& [added, chosen] : cases) {
        write(engine.path("Night Drive/Sounds/pad1_p") + added, "sound");
        app_->getKitPadsParser()->parse(song);
        EXPECT_THAT(song->pads[0]->getFilePath(), EndsWith("pad1_p" + chosen));
    }
    EXPECT_FALSE(song->isDoublePage());
}
