/*
 * Writes JSON documents as text without building a document tree: a Json holds finished text, and
 * objects and arrays are joined from such pieces. Lessons and the tutorial both start from
 * stepsOf, which turns a passage's hits into timed steps and adds the page turns. The catalogue
 * combines kitJson with the categories that categoriesOf derives from the songs. Enum values of
 * Pad serve as indexes into the tables of names and codes, so enum and tables must keep the same
 * order.
 */
#include "Documents.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace kitbuilder {
namespace {

// Page turns share the number field with pads, so these must differ from the pads' own numbers.
constexpr int PageA = 100;
constexpr int PageB = 101;
/// Lets the last notes ring, and leaves a late player time to finish.
constexpr double BeatsAfterLastHit = 4;

// By Pad::Color, and by Pad::Behaviour.
constexpr const char* PadColorNames[] = {"azul_loop", "verde", "rosa", "amarelo", "roxo"};
constexpr const char* TutorialColorNames[] = {"blue", "green", "pink", "orange", ""};
constexpr int BehaviourCodes[] = {200, 300, 100};

/// A value as JSON text.
class Json {
public:
    // The constructors are implicit so that a braced list can mix numbers, text and nested values.
    Json(bool value) : text(value ? "true" : "false") {}
    Json(int value) : text(std::to_string(value)) {}
    Json(std::int64_t value) : text(std::to_string(value)) {}
    Json(double value) : text(std::to_string(value)) {}
    // Without this a string literal would become a bool, since the language prefers that
    // conversion of a pointer to building a std::string.
    Json(const char* value) : Json(std::string(value)) {}
    Json(const std::string& value) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(value.c_str());
        text = buffer.GetString();
    }

    using Members = std::vector<std::pair<std::string, Json>>;

    static Json object(const Members& members) {
        std::string inside;
        // Each member ends in a comma; enclose removes the last one.
        for (const auto& [key, value] : members)
            inside += Json(key).text + ':' + value.text + ',';
        return enclose('{', inside, '}');
    }

    static Json array(const std::vector<Json>& elements) {
        std::string inside;
        for (const Json& element : elements)
            inside += element.text + ',';
        return enclose('[', inside, ']');
    }

    std::string text;

private:
    static Json enclose(char open, const std::string& inside, char close) {
        Json json(false);
        // With nothing inside, size() - 1 wraps round to the largest value and substr yields the
        // empty text, so the result is {} or [].
        json.text = open + inside.substr(0, inside.size() - 1) + close;
        return json;
    }
};

/// A hit, or a turn of the page when there is no pad.
struct Step {
    double time;
    int number;
    // Points into the song's pads, so the song must outlive the steps.
    const Pad* pad;
};

/// Begins with the first page; a later turn falls halfway between two hits.
std::vector<Step> stepsOf(const Song& song, const Passage& passage) {
    std::vector<Step> steps;
    // Matches neither page, so the first hit always brings a page step, at time 0.
    int shownPage = 0;
    for (const Hit& hit : passage.hits) {
        const Pad& pad = song.pads[hit.pad];
        const double time = song.seconds(hit.beat);
        const int page = pad.isOnPageB() ? PageB : PageA;
        // The last step is a hit at this point, as a page step is followed by one at once. Hits at
        // 2 and 3 seconds on different pages put the turn at 2.5. This counts on the hits being in
        // order of time.
        if (page != shownPage)
            steps.push_back({steps.empty() ? 0 : (steps.back().time + time) / 2, page, nullptr});
        shownPage = page;
        steps.push_back({time, pad.number, &pad});
    }
    return steps;
}

/// The right hand keeps the beat and the left plays the rest: thumbs on a phone, index fingers on a tablet.
/// A hand that has two pads at once uses its other finger for the second.
Json lessonJson(const Song& song, const Lesson& lesson) {
    std::vector<Json> steps;
    // Left hand at 0 and right hand at 1, picked by keepsBeat; -1 stands for no hit yet.
    double lastHitOfHand[] = {-1, -1};
    for (const Step& step : stepsOf(song, lesson.passage)) {
        Json::Members members{{"time", step.time}, {"pad", step.number}};
        if (step.pad) {
            const bool keepsBeat = step.pad->color == Pad::Color::Purple || step.pad->color == Pad::Color::Blue;
            const std::string hand = keepsBeat ? "right_" : "left_";
            // Exact comparison works because hits on the same beat get their time from the same
            // calculation.
            const bool second = lastHitOfHand[keepsBeat] == step.time;
            lastHitOfHand[keepsBeat] = step.time;
            members.emplace_back("mobile_finger", hand + (second ? "index" : "thumb"));
            members.emplace_back("tablet_finger", hand + (second ? "thumb" : "index"));
        }
        steps.push_back(Json::object(members));
    }
    // Needs at least one hit. A last hit on beat 14.5 ends the lesson at beat 18.
    const double duration = song.seconds(std::floor(lesson.passage.hits.back().beat) + BeatsAfterLastHit);
    return Json::object({{"type", lesson.type}, {"duration", duration}, {"steps", Json::array(steps)}});
}

std::string colorText(const Rgb& color) {
    return std::to_string(color[0]) + ';' + std::to_string(color[1]) + ';' + std::to_string(color[2]);
}

// The prefix keeps a style called easy or all from being taken for one of the fixed categories.
std::string styleId(const std::string& style) {
    return "style-" + style;
}

Json kitJson(const Song& song, const std::string& mediaUrl) {
    return Json::object(
        {{"id", song.id},
         {"name", song.title},
         {"authorName", song.artist},
         {"musicName", song.title},
         {"tutorialUpdateTime", song.updateTime},
         {"colorKitName", "255;255;255"},
         {"colorKit", colorText(song.cover.to)},
         {"colorBackground", colorText(song.cover.from)},
         {"lessonsUpdateTime", song.updateTime},
         {"classThumbnailUrl", mediaUrl + song.slug() + ".png"},
         {"classSoundtrackUrl", mediaUrl + song.slug() + ".ogg"},
         {"numberOfLessons", static_cast<int>(song.lessons.size())},
         {"difficulty", song.difficulty},
         {"subcategories", Json::array({Json::object({{"id", styleId(song.style)}, {"name", song.style}})})}});
}

struct Category {
    std::string id;
    std::string name;
    bool inFeed;

    bool holds(const Song& song) const { return id == "all" || id == song.difficulty || id == styleId(song.style); }
};

// The four fixed categories come first, then one for each style in the order the songs introduce
// it; the position becomes the category's order in the catalogue.
std::vector<Category> categoriesOf(const std::vector<Song>& songs) {
    std::vector<Category> categories = {{"easy", "Start here", true},
                                        {"medium", "Find the groove", true},
                                        {"hard", "Break it down", true},
                                        {"all", "All songs", true}};
    std::set<std::string> styles;
    for (const Song& song : songs) {
        if (styles.insert(song.style).second)
            categories.push_back({styleId(song.style), song.style, false});
    }
    return categories;
}

} // namespace

std::string padsDocument(const Song& song) {
    Json::Members colors, behaviours, groups;
    for (const Pad& pad : song.pads) {
        const std::string key = "pad" + std::to_string(pad.number);
        colors.emplace_back(key, PadColorNames[static_cast<int>(pad.color)]);
        behaviours.emplace_back(key, BehaviourCodes[static_cast<int>(pad.behaviour)]);
        groups.emplace_back(key, pad.group);
    }
    return Json::object({{"colors", Json::object(colors)},
                         {"behaviour", Json::object(behaviours)},
                         {"groups", Json::object(groups)},
                         {"preset", song.slug()}})
        .text;
}

std::string lessonsDocument(const Song& song) {
    std::vector<Json> lessons;
    for (const Lesson& lesson : song.lessons)
        lessons.push_back(lessonJson(song, lesson));
    return Json::object({{"bpm", song.tempo}, {"lessons", Json::array(lessons)}}).text;
}

std::string tutorialDocument(const Song& song) {
    std::vector<Json> steps;
    for (const Step& step : stepsOf(song, song.arrangement)) {
        // A page turn has no pad and thus no colour; the word page marks it, and its number is the
        // page's.
        const char* color = step.pad ? TutorialColorNames[static_cast<int>(step.pad->color)] : "page";
        steps.push_back(Json::object({{"pad", step.number}, {"color", color}, {"time", step.time}, {"state", 1}}));
    }
    return Json::array(steps).text;
}

std::string catalogueDocument(const std::vector<Song>& songs, const std::string& baseUrl) {
    const std::string mediaUrl = baseUrl + "/media/";
    std::vector<Json> kits, categories, links;
    // Ends as the latest update time of the songs, or stays 0 when there are none.
    std::int64_t newest = 0;
    for (const Song& song : songs) {
        kits.push_back(kitJson(song, mediaUrl));
        newest = std::max(newest, song.updateTime);
    }
    for (const Category& category : categoriesOf(songs)) {
        std::string thumbnail;
        for (const Song& song : songs) {
            if (!category.holds(song))
                continue;
            // The id joins both ids, such as easy-7, and so is unique as long as the songs' ids
            // are.
            links.push_back(Json::object({{"id", category.id + '-' + std::to_string(song.id)},
                                          {"categoryId", category.id},
                                          {"kitId", song.id},
                                          {"order", song.id}}));
            // Overwritten by each song that fits, so the last one gives the category its picture.
            // Left empty, it also keeps the category out of the feed.
            thumbnail = mediaUrl + song.slug() + ".png";
        }
        // The order is the number of categories added before this one, so it counts up from 0.
        categories.push_back(Json::object({{"id", category.id},
                                           {"name", category.name},
                                           {"type", 1},
                                           {"showInFeed", category.inFeed && !thumbnail.empty()},
                                           {"order", static_cast<int>(categories.size())},
                                           {"urlThumb", thumbnail},
                                           {"sortAscending", true}}));
    }
    return Json::object({{"kits", Json::array(kits)},
                         {"categories", Json::array(categories)},
                         {"kitCategories", Json::array(links)},
                         {"groupCategories", Json::array({})},
                         {"detailTimestamp", newest}})
        .text;
}

std::string defaultKitDocument(const Song& song) {
    // The id is written as text here, not as the number used in the catalogue.
    const Json entry = Json::object({{"file_name_prefix", song.slug()}, {"prod", std::to_string(song.id)}});
    return Json::object({{"kits", Json::array({entry})}}).text;
}

} // namespace kitbuilder
