/*
 * Checks the shipped songs as the app loads them, and the kitbuilder program that makes such
 * content. The first test takes each kit in the database through unpacking, the pad, lesson and
 * tutorial parsers, and measurements of its sounds. The others run kitbuilder through the shell,
 * with its output in a temporary folder, and judge the exit status, the printed text or the files.
 * They cover its error messages, whether its results repeat byte for byte, and the limits on the
 * length of loops and kits.
 */
#include "Audio/VLAudioLoader.h"
#include "Audio/VLSynthItem.h"
#include "Managers/VLPadsAppManager.h"
#include "Managers/VLPadsDBManager.h"
#include "Managers/VLPadsPathResolver.h"
#include "Misc/VLFile.h"
#include "Misc/VLString.h"
#include "Misc/VLZip.h"
#include "Models/KitTutorial.h"
#include "Models/KitTutorialParser.h"
#include "Models/Lessons/KRVKitLesson.h"
#include "Models/Lessons/VLKitLessonParser.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/VLPadsKit.h"
#include "support/App.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

using test::Clip;

namespace {

const std::string Content = KORVO_SHARE_DIR "/content/";

// A failed parse is recorded but does not stop the test, so the caller still gets a document.
rapidjson::Document readJson(const std::string& path) {
    rapidjson::Document json;
    EXPECT_TRUE(VLJson::parseFile(Content + path, json)) << path;
    return json;
}

void checkSound(const VLPad& pad, float bpm) {
    SCOPED_TRACE(pad.getName());
    const Clip sound = Clip::read(pad.getFilePath());
    // A silent sound leaves here, since the threshold below is a share of the peak. The fatal
    // assertion ends this function alone, and the caller goes on to the next pad.
    ASSERT_GT(sound.peak(), 0.02f);
    EXPECT_LT(sound.peak(), 0.95f);
    const float threshold = sound.peak() / 100;
    // The earlier channel must pass a hundredth of the peak within 2 ms, which is 96 frames at
    // 48000 Hz.
    EXPECT_LE(std::min<unsigned>(sound.onset(threshold), sound.rightChannel().onset(threshold)),
              sound.sampleRate * 0.002);

    if (pad.getBehaviour() != VLPad::Behaviour::Loop)
        return;
    // A bar is four beats: at 120 BPM it lasts 2 s, or 96000 frames at 48000 Hz.
    const double barFrames = 4 * 60 / static_cast<double>(bpm) * sound.sampleRate;
    // std::remainder measures from the nearest multiple, so a loop one frame short gives -1 rather
    // than almost a whole bar. Half a frame is left for bars that are not a whole number of
    // frames.
    EXPECT_NEAR(std::remainder(sound.frames(), barFrames), 0, 0.5);
    // The join is no steeper than the sound itself is.
    float steepest = 0;
    for (std::size_t i = 1; i < sound.left.size(); ++i)
        steepest = std::max(steepest, std::abs(sound.left[i] - sound.left[i - 1]));
    // When the loop repeats, the first sample follows the last, so their difference is held to the
    // largest step inside the sound.
    EXPECT_LE(std::abs(sound.left.front() - sound.left.back()), steepest);
}

} // namespace

TEST(Songs, EveryShippedKitLessonAndTutorialLoadsAndIsFitToPlay) {
    const test::App app({.online = false});
    VLPadsAppManager& manager = *VLPadsAppManager::shared();
    // These sets gather over all the kits, so the checks after the loop are about the collection
    // and not about a single kit.
    std::set<VLLessonType> lessonTypes;
    std::set<VLPad::Behaviour> behaviours;
    std::set<float> loudness;
    for (const auto& record : manager.getDatabase()->getKits()) {
        auto* kit = static_cast<VLPadsKit*>(record.get());
        SCOPED_TRACE(kit->getName());
        // Unpacked to where the app's own path resolver expects the kit, before the parser and the
        // sound checks need it.
        ASSERT_TRUE(VLZip::unzip(Content + "kits/" + kit->getName() + "/Sounds_OGG.zip",
                                 manager.getPathResolver()->getUnzipDestination(kit)));
        manager.getKitPadsParser()->parse(kit);
        const auto lessons = VLKitLessonParser().parse(readJson("lessons/" + kit->getId() + ".json"), kit);
        ASSERT_TRUE(lessons);
        for (unsigned i = 0; i < lessons->getLessons().size(); ++i) {
            EXPECT_TRUE(lessons->canRun(i)) << i;
            lessonTypes.insert(lessons->getLesson(i).type);
        }
        EXPECT_TRUE(lessons->getLessons().back().isShowtime());
        EXPECT_TRUE(
            manager.getTutorialParser()->parse(readJson("tutorials/" + kit->getId() + ".json"), kit)->hasTutorial());
        for (const auto& [index, pad] : kit->pads) {
            checkSound(*pad, lessons->getBpm());
            behaviours.insert(pad->getBehaviour());
        }

        // A kit named "Long Night" has its song at media/long_night.ogg.
        const Clip song = Clip::read(Content + "media/" +
                                     VLString::lowercased(VLString::replacing(kit->getName(), " ", "_")) + ".ogg");
        EXPECT_LT(song.peak(), 0.95f);
        loudness.insert(song.rms());
    }
    // Sets drop duplicates, so these count distinct values: the kits together must use four lesson
    // types and three pad behaviours.
    EXPECT_EQ(lessonTypes.size(), 4u);
    EXPECT_EQ(behaviours.size(), 3u);
    // The set is ordered, so its ends are the loudest and the quietest song. Less than 3 dB apart
    // means a ratio below about 1.41.
    EXPECT_LT(20 * std::log10(*loudness.rbegin() / *loudness.begin()), 3);
}

TEST(Songs, AMistakeNamesItsFileAndLine) {
    const test::TempFolder folder;
    // Three lines, so the line appended below is the fourth, which the expected ":4: " relies on.
    // Adding a line here means changing that number.
    const std::string start = "key A minor\npad 1 a green shot piano : A4\npad 13 b green shot piano : B4\n";
    const std::pair<const char*, const char*> mistakes[] = {
        {"pad 2 x green shot piano : C#4", "C#4 is not in the song's key"},
        {"pad 2 x blue loop piano : A4/3", "whole number of bars"},
        {"pad 25 x green shot piano : A4", "from 1 to 24"},
        {"pad 2 x green shot kazoo : A4", "unknown instrument 'kazoo'"},
        {"pattern p : a . a", "eight steps"},
        {"title ../up", "letters, digits and spaces"},
        {"tempo 90", "a song needs"}};
    for (const auto& [line, message] : mistakes) {
        const std::string file = folder.write("bad.song", start + line + "\n");
        // The first argument is where the other tests pass the sound font. With "none" there,
        // these mistakes have to be reported without one.
        const auto [status, output] =
            test::shell(KORVO_SHARE_DIR "/../../kitbuilder none " + folder.path("out") + ' ' + file);
        EXPECT_EQ(status, 1);
        // Standard error is in the output too, so nothing may be printed ahead of the file and
        // line.
        EXPECT_THAT(output, testing::AllOf(testing::StartsWith(file + ":4: "), testing::HasSubstr(message)));
    }
}

TEST(Songs, TheSameSongsMakeTheSameFilesEveryTime) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    // The songs go into a single run, since the content is compared as a whole.
    std::string command = KORVO_SHARE_DIR "/../../kitbuilder '" KORVO_SOUND_FONT "' " + folder.path("share");
    for (const auto& song : fs::directory_iterator(KORVO_SONGS_DIR)) {
        if (song.path().extension() == ".song")
            command += " '" + song.path().string() + "'";
    }
    const auto [status, output] = test::shell(command);
    ASSERT_EQ(status, 0) << output;
    // The synth warns when it is set up wrong, as it was when two threads set it up at once.
    EXPECT_EQ(output, "");

    // The build made its files at another time, alongside other work.
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Content)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = fs::relative(entry.path(), Content);
        // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not its binary
        // contents.
        EXPECT_TRUE(VLFile::readString(folder.path("share/content/" + name)) == VLFile::readString(entry.path()))
            << name;
        ++compared;
    }
    // Keeps the test from passing when the walk finds few files or none.
    EXPECT_GT(compared, 8 * 5);
}

TEST(Songs, TheLongestLoopBuildsAndPlaysAndPadsPastTheShareOfAKitDoNotBuild) {
    const test::TempFolder folder;
    // Loops of 64 beats at 40 BPM, the longest that a pad may be.
    const auto song = [&](int loops) {
        std::string text = "id 70\ntitle Long Night\nartist Tester\nstyle Ambient\ndifficulty easy\ntempo 40\n"
                           "key A minor\ncover sun 9D6BFF 29CDF7\npad 24 kick purple shot room-kit : kick\n";
        // The loops take pads 1 to `loops`, and pad 24 is the kick's, so `loops` must stay below
        // 24.
        for (int pad = 1; pad <= loops; ++pad)
            text += "pad " + std::to_string(pad) + " drone" + std::to_string(pad) + " blue loop warm-pad : A3/64\n";
        text += "pattern beat : kick . . . kick . . .\nsection verse : beat\nsong : verse*2\nlesson : beat\n"
                "showtime-full : verse\n";
        // The count is in the file name, so the two songs built below do not overwrite each other.
        return folder.write("long-night-" + std::to_string(loops) + ".song", text);
    };
    const auto build = [&](int loops) {
        return test::shell(std::string(KORVO_SHARE_DIR "/../../kitbuilder " KORVO_SOUND_FONT " ") + folder.path("out") +
                           ' ' + song(loops));
    };

    ASSERT_EQ(build(1).status, 0);
    const std::string unpacked = folder.path("unpacked");
    ASSERT_TRUE(VLZip::unzip(folder.path("out/content/kits/Long Night/Sounds_OGG.zip"), unpacked));
    // 64 beats at 40 BPM last 64 * 60 / 40 = 96 s. At 48000 frames a second and two channels that
    // makes 9,216,000 samples.
    const std::int64_t loopSamples = 96 * 48000 * 2;
    int loops = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(unpacked)) {
        // The underscore matters: "pad1" alone would match the files of pads 10 to 19 too.
        if (entry.path().extension() == ".ogg" && entry.path().filename().string().starts_with("pad1_")) {
            EXPECT_TRUE(VLAudioLoader::isLoadable(entry.path(), VLSynthItem::MaxSamples));
            EXPECT_EQ(VLAudioLoader::countSamples(entry.path()), loopSamples);
            ++loops;
        }
    }
    EXPECT_EQ(loops, 1);

    // The division rounds down to the number of whole loops that fit, so one more is over the
    // limit even before the kick is counted. If the limit were 3.5 loops, 3 would fit and 4 would
    // be built here.
    const int fitting = static_cast<int>(VLSynthItem::MaxKitSamples / loopSamples);
    const auto [status, output] = build(fitting + 1);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::HasSubstr("the pads together are longer than the app holds"));
}
