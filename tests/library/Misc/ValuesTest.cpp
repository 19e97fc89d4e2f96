/*
 * Runs the small value helpers on fixed inputs and compares the results with written-out answers:
 * text, paths, JSON, parameters, logic trees, dates and timers. Where many inputs share one rule,
 * a table of cases feeds a single loop, so a new case is usually one more row. The tests need no
 * fixture and pass nothing to each other. Two of them touch state of the whole process: one
 * redirects the debug console and the other sets the time zone.
 */
#include "Misc/VLColor.h"
#include "Misc/VLDateTime.h"
#include "Misc/VLDateTimeFormatter.h"
#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"
#include "Misc/VLLogicTree.h"
#include "Misc/VLParameter.h"
#include "Misc/VLPath.h"
#include "Misc/VLString.h"
#include "Misc/VLTimer.h"
#include "Misc/VLZip.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Text, TransformsAndFormats) {
    // The helpers run while the array is built, before the first comparison. Replacing goes on
    // after the text it has put in, so "aaa" becomes "b" plus the left-over "a". A nullptr ends
    // the string arguments, so "c" is not used and {2} stays. Joining takes one slash from each
    // side: "a//" and "//b" give "a/", "/" and "/b". Colour parts wrap to a byte: 300 - 256 = 44
    // and -1 becomes 255. Despite its name, fromMillis counts its argument as seconds: 65.9 is 1
    // minute and 5 whole seconds.
    const std::pair<std::string, std::string> cases[] = {
        {VLString::trimmed("  \ta b  "), "\ta b"},
        {VLString::trimmed("   "), ""},
        {VLString::replacing("aaa", "aa", "b"), "ba"},
        {VLString::replacing("abc", "", "x"), "abc"},
        {VLString::joinParagraphs({"a", "", "b"}), "a\n\nb"},
        {VLString::joinParagraphs({}), ""},
        {VLString::captureStringArguments("{1}{0}{1}{2}", "a", "b", nullptr, "c"), "bab{2}"},
        {VLString::captureStringArguments("{0}", "<{0}>"), "<{0}>"},
        {VLPath::join("a/", "/b"), "a/b"},
        {VLPath::join("a//", "//b"), "a///b"},
        {VLPath::join("", "x"), "/x"},
        {VLPath::removeLastComponent("x"), ""},
        {VLPath::fileNameWithoutExtension("a/c.tar.gz"), "c.tar"},
        {VLPath::fileNameWithoutExtension("a.b/c"), "c"},
        {VLPath::replaceExtension("a.b/c", "x"), "a.x"},
        {VLZip::findRootDirectory({"a/b/c/d.wav", "a/b/"}), "a/b/"},
        {VLZip::findRootDirectory({"a.wav", "ab.wav"}), ""},
        {VLColor::toHex(10, 255, 0, 128), "#0aff0080"},
        {VLColor::toString(VLColor::parse3B("300;-1;x")), "44;255;0"},
        {VLColor::toString(VLColor::parse3B("1;2")), "0;0;0"},
        {VLColor::toString(VLColor::parse3BFromStrHex("#FFaa0180")), "255;170;1"},
        {VLDateTimeFormatter::fromMillis(65.9f), "01:05"},
        {VLDateTimeFormatter::fromMillis(6000), "100:00"},
        {VLDateTimeFormatter::fromMillis(NAN), "00:00"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Empty pieces are kept, also after a trailing separator: three semicolons give four pieces.
    EXPECT_THAT(VLString::split("a;;b;", ';'), ElementsAre("a", "", "b", ""));
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
    EXPECT_THAT(VLString::uuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_TRUE(VLString::containsIgnoreCase("KICK Drum", "dRUM"));
    // Accented letters take two bytes in UTF-8 and still count as Latin, so a test for bytes above
    // 127 would not do. A byte that is not valid UTF-8 counts as non-Latin.
    EXPECT_FALSE(VLString::hasNonLatinCharacter("ação"));
    EXPECT_TRUE(VLString::hasNonLatinCharacter("鼓"));
    EXPECT_TRUE(VLString::hasNonLatinCharacter("\xff"));
}

// The integer column serves two checks: zero means that isInteger must say no and getInt must fall
// back to 0. A row for the text "0" would therefore not fit this table. 2147483648 is one more
// than an int holds, so it is a number but not an integer.
TEST(Text, ReadsOnlyWholeNumbers) {
    const struct {
        const char* text;
        bool isNumber;
        int integer;
    } cases[] = {{"+7", true, 7},         {"007", true, 7},  {"-2147483648", true, INT32_MIN},
                 {"2147483648", true, 0}, {"12.5", true, 0}, {"1e5", true, 0},
                 {"-Infinity", true, 0},  {"1e", false, 0},  {" 5", false, 0},
                 {"-", false, 0},         {"", false, 0}};
    for (const auto& [text, isNumber, integer] : cases) {
        EXPECT_EQ(VLString::isNumber(text), isNumber) << text;
        EXPECT_EQ(VLString::isInteger(text), integer != 0) << text;
        EXPECT_EQ(VLString::getInt(text), integer) << text;
    }
    // 1e50 is beyond the largest float, about 3.4e38, and reads as 0 instead of infinity.
    EXPECT_EQ(VLString::getFloat("1e50"), 0);
}

TEST(Path, APlainFileNameCannotLeaveItsFolder) {
    // The length 3 keeps the zero byte inside the name; without it the string would end after "a"
    // and be a valid name. 300 letters exceed the 255 bytes that common file systems allow.
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "a/b", "..\\a", {"a\0b", 3}, std::string(300, 'a')})
        EXPECT_FALSE(VLPath::isPlainFileName(name)) << name;
    for (const char* name : {"My take 2", "Ação...", ".x"})
        EXPECT_TRUE(VLPath::isPlainFileName(name)) << name;
}

TEST(Json, ReadersFallBackOnAnotherType) {
    rapidjson::Document json;
    // The three leading bytes are a UTF-8 byte order mark, which the parser has to skip.
    ASSERT_TRUE(VLJson::parse("\xEF\xBB\xBF"
                              R"({"real":1.0,"big":3000000000,"size":"100","none":null,"list":[1,"a",2.5,{"n":1}]})",
                              json));
    // 1.0 is stored as a real number, so the int reader gives the fallback although the value is
    // whole. 3000000000 does not fit an int either, but the long reader takes it.
    EXPECT_EQ(VLJson::getInt(json, "real", 7), 7);
    EXPECT_EQ(VLJson::getInt(json, "big", 7), 7);
    EXPECT_EQ(VLJson::getLong(json, "big"), 3000000000);
    EXPECT_EQ(VLJson::getSize(json, "size"), engine::Size(100, 0));
    EXPECT_EQ(VLJson::getString(json["list"], "size", "x"), "x");
    EXPECT_THAT(VLJson::getFloatVector(json, "list"), ElementsAre(1, 2.5));
    // A null member passes as an array and reads as an empty one.
    EXPECT_TRUE(VLJson::hasArray(json, "none") && VLJson::getArray(json, "none").Empty());
    for (const char* path : {"list//3/n", "list/1.5", "/"})
        EXPECT_TRUE(VLJson::existsPath(json, path)) << path;
    // The list has four elements, so 3 is its last index. The last path tries to step into a plain
    // number.
    for (const char* path : {"list/4", "list/x", "list/-1", "real/0"})
        EXPECT_FALSE(VLJson::existsPath(json, path)) << path;
}

TEST(Json, BadOrDeepTextLeavesTheDocumentAlone) {
    auto json = VLJson::document();
    VLJson::set(json, "k", 0.1f);
    VLJson::set(json, "k", "again");
    // A million nested arrays would exhaust the stack of a parser that recurses once for each
    // level.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    for (const std::string& text : {std::string("{\"a\":1,}"), std::string(), deep})
        EXPECT_FALSE(VLJson::parse(text, json));
    // Setting a key again appends a second member and leaves the first in place. 0.1f shows its
    // float error because it is written as a double.
    EXPECT_EQ(VLJson::toString(json), R"({"k":0.10000000149011612,"k":"again"})");
    // The same brackets inside a string are no nesting. The escaped quote before them must not be
    // taken for the end of the string.
    EXPECT_TRUE(VLJson::parse(R"(["\")" + deep + "\"]", json));
}

TEST(Parameter, ASecondValueIsReportedAndTaken) {
    std::vector<std::string> log;
    VLDebug::setConsole([&log](const std::string& line) { log.push_back(line); });
    VLParameter parameter;
    // Assigning a whole parameter counts as its first value and logs nothing; setString is then
    // the second.
    parameter = VLParameter(0.5f);
    EXPECT_EQ(VLParameter(parameter).getDouble(), 0.5);
    parameter.setString("text");
    EXPECT_EQ(parameter.getString(), "text");
    EXPECT_THAT(log, ElementsAre("VELMOLIB | Assertion failed. | Could not set a value of parameter more than once."));
    // The console function refers to the local log, so it has to go before the log does.
    VLDebug::setConsole({});
}

TEST(LogicTree, CombinesLazilyAndCopiesDeeply) {
    using Mode = VLLogicTree::Mode;
    for (const auto& [mode, whenEmpty, whenMixed] :
         {std::tuple{Mode::All, true, false}, {Mode::Any, false, true}, {Mode::None, true, false}}) {
        VLLogicTree tree(mode);
        // Copied before any child is added, so the copy must still answer as an empty tree.
        const VLLogicTree copy = tree;
        tree.addAlwaysTrue();
        tree.addAlwaysFalse();
        // The throwing child is the third, hence index 2. All is settled by the false child before
        // it, Any and None already by the true one, so it must not be asked.
        EXPECT_EQ(tree.addChild([]() -> bool { throw std::logic_error("asked after the answer was known"); }), 2u);
        EXPECT_EQ(tree(), whenMixed);
        EXPECT_EQ(copy(), whenEmpty);
    }
}

TEST(Time, GivesLocalFieldsAndKeepsAFinishedTimersTime) {
    // POSIX zone texts count westwards, so UTC-3 lies three hours east of UTC.
    setenv("TZ", "UTC-3", 1);
    tzset();
    VLDateTime time;
    // This is 23:00 UTC on 29 February 2000, which is 02:00 on 1 March in the zone set above.
    // Months count from zero, so March is 2.
    time.setTimePoint(951865200);
    EXPECT_EQ(time.get(VLDateTime::DAY), 1);
    EXPECT_EQ(time.get(VLDateTime::MONTH), 2);
    EXPECT_EQ(time.get(VLDateTime::HOUR), 2);
    EXPECT_EQ(time.get(static_cast<VLDateTime::Flag>(8)), -1);

    VLTimer timer;
    EXPECT_EQ(timer.finish(), 0);
    timer.start();
    const double ran = timer.finish();
    // Once finished, the timer gives the same time again instead of counting on.
    EXPECT_EQ(timer.getElapsedTime(), ran);
}
