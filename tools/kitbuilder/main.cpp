/*
 * Builds the app's content from song files named on the command line. The songs are all read and
 * checked first; then the output folders are emptied, each song is recorded and written by a
 * thread of its own, and the files that need every song follow. An exception from any step,
 * including those threads, ends in main as a message and exit code 1.
 */
#include "Artwork.h"
#include "Documents.h"
#include "Formats.h"
#include "Studio.h"

#include <algorithm>
#include <future>
#include <iostream>

using namespace kitbuilder;
namespace fs = std::filesystem;

namespace {

constexpr float PadQuality = 0.6f;
constexpr float PreviewQuality = 0.3f;
constexpr double PreviewSeconds = 30;
constexpr double PreviewFadeSeconds = 2;
/// The app fetches this name from whichever service it uses.
constexpr auto BundledUrl = "http://korvo.localhost";

// Shared by the job that writes the archive and by buildInitial, which copies it.
fs::path archivePath(const fs::path& content, const Song& song) {
    return content / "kits" / song.title / "Sounds_OGG.zip";
}

/// By id.
std::vector<Song> readSongs(const std::vector<std::string>& paths) {
    std::vector<Song> songs;
    for (const auto& path : paths) {
        const Song song = readSong(path);
        for (const Song& other : songs) {
            // Output files are named by id, slug or title, and equal titles have equal slugs. A
            // clash would have two threads writing to the same path.
            if (other.id == song.id || other.slug() == song.slug())
                throw std::runtime_error(path + ": its id or title is also that of " + other.title);
        }
        songs.push_back(song);
    }
    // Makes the result independent of the order of the arguments. The song with the lowest id
    // comes first and becomes the default kit.
    std::sort(songs.begin(), songs.end(), [](const Song& a, const Song& b) { return a.id < b.id; });
    return songs;
}

// Runs beside the same function for other songs, without a lock: it writes only to paths that
// carry this song's title, slug or id.
void buildSong(const Song& song, const std::string& soundFont, const fs::path& content) {
    Recording recording = record(song, soundFont);
    std::map<std::string, std::string> entries{{"Sounds/" + song.title + ".txt", padsDocument(song)}};
    for (std::size_t i = 0; i < song.pads.size(); ++i)
        entries["Sounds/pad" + std::to_string(song.pads[i].number) + '_' + song.slug() + ".ogg"] =
            encodeOgg(recording.pads[i], PadQuality);
    writeZip(archivePath(content, song), entries);

    // A reference, so the mix itself is cut. A song of over 30 seconds fades from 28 to 30; a
    // shorter one keeps its length and fades over its own last two seconds.
    Sound& preview = recording.mix;
    preview.frames.resize(std::min(preview.frames.size(), Sound::framesIn(PreviewSeconds)));
    preview.fadeOut(PreviewFadeSeconds);
    writeFile(content / "media" / (song.slug() + ".ogg"), encodeOgg(preview, PreviewQuality));
    writeFile(content / "media" / (song.slug() + ".png"), paintCover(song.cover));
    writeFile(content / "lessons" / (std::to_string(song.id) + ".json"), lessonsDocument(song));
    writeFile(content / "tutorials" / (std::to_string(song.id) + ".json"), tutorialDocument(song));
}

/// What the app starts from with no network: the catalogue, and the first song as its default kit.
void buildInitial(const std::vector<Song>& songs, const fs::path& content, const fs::path& initial) {
    // Needs at least one song, which main ensures by its argument count.
    const Song& first = songs.front();
    writeFile(initial / "fetch.json", catalogueDocument(songs, BundledUrl));
    writeFile(initial / "tutorial.json", tutorialDocument(first));
    writeFile(initial / "lessons/default_kit_config.json", defaultKitDocument(first));
    writeFile(initial / "lessons" / (first.slug() + "_lesson.json"), lessonsDocument(first));
    // Needs the archive to be finished, so this must run after the jobs. copy_file throws if its
    // target exists, which is why build clears the folder first.
    fs::copy_file(archivePath(content, first), initial / "lessons" / (first.slug() + "_sounds.zip"));
    fs::copy_file(archivePath(content, first), initial / "kit.zip");
}

void build(const std::string& soundFont, const fs::path& share, const std::vector<Song>& songs) {
    const fs::path content = share / "content";
    const fs::path initial = share / "assets/initial/krv";
    // Also removes the old catalogue.json, so a build that fails midway does not leave the sign of
    // a finished one.
    fs::remove_all(content);
    fs::remove_all(initial);

    std::vector<std::future<void>> jobs;
    jobs.reserve(songs.size());
    // The song is passed by reference and must outlive its thread. It does even on failure: the
    // futures come from std::async, so destroying them waits for the threads.
    for (const Song& song : songs)
        jobs.push_back(std::async(std::launch::async, buildSong, std::cref(song), soundFont, content));
    // get rethrows what a job threw. If several songs fail, the one with the lowest id is
    // reported.
    for (auto& job : jobs)
        job.get();

    for (const auto& [name, bytes] : makeInterfaceSounds())
        writeFile(share / "assets/sfx" / name, bytes);
    buildInitial(songs, content, initial);
    // Last: the build takes this file as the sign that all is done.
    writeFile(content / "catalogue.json", catalogueDocument(songs, "{base}"));
}

} // namespace

int main(int argc, char** argv) {
    // The program's own name counts as one, so four means a sound font, a folder and at least one
    // song.
    if (argc < 4) {
        std::cerr << "Usage: kitbuilder SOUND-FONT SHARE-FOLDER SONG...\n";
        return 2;
    }
    try {
        // readSongs runs before build is entered, so a mistake in a song file leaves the previous
        // output untouched.
        build(argv[1], argv[2], readSongs({argv + 3, argv + argc}));
        return 0;
    } catch (const std::exception& exception) {
        std::cerr << exception.what() << '\n';
        return 1;
    }
}
