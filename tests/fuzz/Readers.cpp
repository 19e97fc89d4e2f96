/*
 * Feeds arbitrary bytes to the app's parsers and aborts the process when a result breaks a rule,
 * so that a fuzzer sees a crash. Each reader in the table takes one input, hands it over as text,
 * a parsed document or a stored file, and then runs the result through further calls of the app.
 * Checks end in require, and those on paths go through requireInside first. The app manager and
 * the writable folder outlive a single input, so what one input leaves on disk is there for the
 * next unless a reader overwrites or removes it.
 */
#include "Readers.h"

#include "Audio/Juce/VLJuceHelper.h"
#include "Audio/VLAudioBuffer.h"
#include "Audio/VLFlacFile.h"
#include "Controllers/Lessons/VLLessonPlan.h"
#include "Managers/KRV/KRVDBManager.h"
#include "Managers/KRV/KRVPadsAppManager.h"
#include "Managers/KRV/KRVPathResolver.h"
#include "Misc/VLDirectory.h"
#include "Misc/VLFile.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "Misc/VLUserData.h"
#include "Models/KRVKit.h"
#include "Models/KitTutorialParser.h"
#include "Models/Lessons/KRVKitLessonUtils.h"
#include "Models/Lessons/VLKitLessonParser.h"
#include "Models/Parsers/VLFetchResponseJSONParser.h"
#include "Models/Parsers/VLKitPadsParser.h"
#include "Models/Parsers/VLUserKitJsonParser.h"
#include "Network/VLStagedUnzip.h"
#include "TestMode/VLTest.h"
#include "engine/Image.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

KRVPadsAppManager& app() {
    return *KRVPadsAppManager::shared();
}

const KRVPathResolver& paths() {
    return *app().getPathResolver();
}

// Unlike assert, this also holds in a build with NDEBUG. The complaint is printed first because
// abort does not return.
void require(bool holds, const std::string& complaint) {
    if (holds)
        return;
    std::fprintf(stderr, "%s\n", complaint.c_str());
    std::abort();
}

// The path is normalised as text, without touching the disk, so it need not exist. Inside "/w/1/",
// the path "/w/1/../2/data.json" becomes "/w/2/data.json" and fails. The prefix test is textual
// too, so the folder has to be normal already and end in a slash: "/w/1" would also match "/w/10".
void requireInside(const std::string& folder, const std::string& path) {
    const std::string plain = std::filesystem::path(path).lexically_normal();
    // The folder does not count as inside itself. A NUL is refused because C file functions stop
    // at it and would open a shorter name than the one checked here.
    require(plain.starts_with(folder) && plain != folder && path.find('\0') == std::string::npos,
            path + " is not inside " + folder);
}

// Checks in two steps: the kit's folder against the writable folder, then the kit's files against
// the kit's own folder, so that one kit cannot name a file of another.
void requireOwnFolder(const VLKit* kit) {
    const std::string folder = paths().getKitPath(kit);
    requireInside(VLDirectory::getWritablePath(), folder);
    for (const auto& file : {paths().getDataJsonPath(kit), paths().getTutorialPath(kit), paths().getLessonPath(kit)})
        requireInside(folder, file);
}

// Creates the parent folder first, since a file cannot be written into a missing one. Returns the
// path so that a call can stand as an argument. A failed write aborts, as the reader would
// otherwise run on older bytes or none.
std::string store(const std::string& bytes, const std::string& path) {
    VLDirectory::create(VLPath::removeLastComponent(path));
    require(VLFile::writeString(bytes, path), "Could not write " + path);
    return path;
}

/// The empty document when the bytes are not JSON, which is what the app's readers are given then.
rapidjson::Document parse(const std::string& bytes) {
    auto document = VLJson::document();
    VLJson::parse(bytes, document);
    return document;
}

KRVKit* kitWithoutPads() {
    auto* kit = engine::create<KRVKit>();
    // The id is fixed, so files stored for this kit land in the same place for each input and
    // replace the previous ones.
    kit->setId("1");
    kit->setName("Kit");
    return kit;
}

/// Pads of every colour. The last is missing.
KRVKit* kitWithPads() {
    constexpr int PadCount = 23;
    constexpr int ColorCount = 5;
    KRVKit* kit = kitWithoutPads();
    for (int index = 0; index < PadCount; ++index) {
        kit->pads[index] = app().getKitPadsParser()->parsePad(kit, index, {}, {});
        // Gives colours 1 to 5 in turn: pad 0 gets 1, pad 4 gets 5, pad 5 gets 1 again and pad 22
        // gets 3.
        kit->pads[index]->setColor(static_cast<VLPad::Color>(1 + index % ColorCount));
    }
    return kit;
}

void readCatalogue(const std::string& bytes) {
    // The store is made for this input, so the kit counts compared at the end are not those of
    // earlier inputs.
    const auto store = engine::makeRef<KRVDBManager>();
    store->updateWithResponse(app().getFetchParser()->parse(parse(bytes)));
    // The query is one character of two bytes in UTF-8, so the search has to cope with text beyond
    // ASCII.
    for (const auto& kit : store->filter("é"))
        requireOwnFolder(kit);
    for (const auto& kit : store->getKits()) {
        requireOwnFolder(kit);
        requireInside(paths().getKitPath(kit), paths().getSoundtrackPath(static_cast<KRVKit*>(kit.get())));
    }
    for (const auto& category : store->getFeedCategories()) {
        // The results are dropped. Following the categories' links is the test, and a crash would
        // be the finding.
        store->getKits(category);
        store->getCategories(category);
    }

    // A round trip: store, snapshot, JSON text, and back through the fetch parser. Going through
    // text rather than handing over the document tests the escaping as well. The kit count has to
    // survive.
    const auto snapshot = engine::makeRef<VLFetchResponse>();
    store->save(*snapshot);
    auto saved = VLJson::document();
    app().getFetchParser()->toJson(snapshot, saved);
    const VLFetchResponse* restored = app().getFetchParser()->parse(parse(VLJson::toString(saved)));
    require(restored->kits.size() == store->getKits().size(), "Saving the catalogue lost a kit.");
}

void readUserKits(const std::string& bytes) {
    auto document = parse(bytes);
    for (const auto& kit : app().getUserKitParser()->parseList(VLJson::getArray(document, "result"))) {
        requireOwnFolder(kit);
        // The archive may lie anywhere in the writable folder, while the data files checked above
        // are tied to the kit's own folder.
        requireInside(VLDirectory::getWritablePath(), paths().getZipPath(kit));
        paths().getShareKitUrl(kit);
        VLJson::toString(app().getUserKitParser()->toJson(kit, document));
    }
}

void readPadsData(const std::string& bytes) {
    KRVKit* kit = kitWithoutPads();
    // The parser is given just the kit, not the bytes, so the file has to be in place before parse
    // is called.
    store(bytes, paths().getDataJsonPath(kit));
    app().getKitPadsParser()->parse(kit);
    for (const auto& file : app().getKitPadsParser()->getKitFiles(kit))
        requireInside(paths().getKitPath(kit), file);
    auto saved = VLJson::document();
    app().getKitPadsParser()->toJson(kit, saved);
}

void readLessons(const std::string& bytes) {
    constexpr int CountdownBeats = 4;
    const auto lessons = VLKitLessonParser().parse(parse(bytes), kitWithPads());
    // The parser may return null for input it refuses, and the loop condition covers that.
    for (unsigned index = 0; lessons && index < lessons->getLessons().size(); ++index) {
        // Lessons that cannot run make no promise, so a plan is built just for those that can.
        if (lessons->canRun(index))
            require(!VLLessonPlan(lessons, index, CountdownBeats).getGroups().empty(), "A plan has no press.");
    }
}

void readTutorial(const std::string& bytes) {
    // The kit has pads, with one missing, so that a tutorial can refer both to pads that exist and
    // to one that does not.
    KRVKit* kit = kitWithPads();
    store(bytes, paths().getTutorialPath(kit));
    auto upload = VLJson::document();
    pads::KitTutorialParser().toApiJson(kit, upload);
}

void readRecordingDescription(const std::string& bytes) {
    // The audio is a fixed text and no real FLAC data. The description beside it is the part that
    // varies.
    store("audio", paths().getRecordingFilePath("Take", ".flac"));
    store(bytes, paths().getRecordingJsonPath("Take"));
    // The slash keeps a sibling folder whose name merely starts the same from passing the prefix
    // test.
    for (const auto& recording : app().getFileManager()->describeAndListRecordings())
        requireInside(paths().getRecordingsFolderPath() + "/", recording->getFilePath());
}

/// A take's audio that no description names, as a failed write may leave it: listed from the audio, then cut to what
/// decodes.
void readTake(const std::string& bytes) {
    // A description left by an earlier input would name the take, and the listing would not start
    // from the audio.
    VLFile::remove(paths().getRecordingJsonPath("Take"));
    const std::string audio = store(bytes, paths().getRecordingFilePath("Take", ".flac"));
    for (const auto& recording : app().getFileManager()->describeAndListRecordings())
        requireInside(paths().getRecordingsFolderPath() + "/", recording->getFilePath());
    // A description that no take of the app's has, such as a rate beyond any device's, is not the cut's to mend.
    if (!VLFlacFile::keepWhatDecodes(audio) || !VLJuceHelper::getDuration(audio))
        return;
    // The file has now been cut in place and reports a duration, so from here a failure to load is
    // an error.
    const auto kept = VLAudioBuffer::create(audio, VLAudioBuffer::ChannelLayout::Interleaved);
    require(kept->loadSync(), "What is left of the take does not load.");
    // Loading alone is not enough: a header that promises 1000 frames while 900 decode has to fail
    // here.
    require(VLFlacFile::holdsExactly(audio, kept->getSampleCount()),
            "What is left of the take does not decode to the " + std::to_string(kept->getSampleCount()) +
                " frames that its header says.");
}

void readRecordedTest(const std::string& bytes) {
    velmolib::VLTest test;
    test.parse(parse(bytes));
    auto saved = VLJson::document();
    test.toJson(saved);
    VLJson::toString(saved);
}

/// Once as the file, and once as the text in it, since no mutation gets through the cipher.
void readUserData(const std::string& bytes) {
    VLUserData& data = *VLUserData::shared();
    // The user data is a shared object, so values from the previous input would mix with this
    // one's.
    data.clear();
    // What an earlier input left aside, so that each input starts from the same folder.
    const std::filesystem::path saved = data.getSavePath();
    for (const auto& entry : std::filesystem::directory_iterator(saved.parent_path())) {
        // With a save file named "user", an entry "user.unreadable.2" is removed and "user" itself
        // stays.
        if (entry.path().filename().string().starts_with(saved.filename().string() + ".unreadable"))
            std::filesystem::remove(entry.path());
    }
    store(bytes, data.getSavePath());
    data.restore();
    data.restore(bytes);
    data.printItemsForDebug();
    KRVKitLessonUtils::getStars(kitWithoutPads());
    app().shouldShowRateApp();
    app().shouldRetryLiveOps();

    // Even when the input was refused, what the object now holds must serialise to JSON that
    // parses.
    const std::string content = data.getContentAsJson();
    rapidjson::Document document;
    require(VLJson::parse(content, document), "The saved user data cannot be read: " + content);
}

void readArchive(const std::string& bytes) {
    const std::string root = VLDirectory::getWritablePath();
    const bool unzipped = VLStagedUnzip::unzip(store(bytes, root + "kit.zip"), root + "kit/");
    // Success must leave the folder and failure must leave none.
    require(unzipped == VLDirectory::exists(root + "kit"), "The result does not match what is on disk.");
    require(VLDirectory::getFileNames(VLDirectory::getTemp()).empty(),
            "Something was left or written beside the stage.");
    // A folder left by a good archive would make the next bad one fail the comparison above.
    VLDirectory::remove(root + "kit");
}

/// The extension chooses the decoder.
void readSound(const std::string& bytes) {
    // The same bytes go under each name, so a decoder also meets data of another format. A failed
    // load is a fair answer and is not checked.
    for (const char* name : {"sound.wav", "sound.aiff", "sound.flac", "sound.ogg", "sound.mp3"}) {
        const std::string path = store(bytes, VLFile::getWritablePath(name));
        VLAudioBuffer::create(path, VLAudioBuffer::ChannelLayout::Interleaved)->loadSync();
    }
}

void readImage(const std::string& bytes) {
    const auto image = engine::Image::decode(bytes);
    if (!image)
        return;
    // The two ways to learn the size are compared just for images that decode; input the decoder
    // refuses has ended above.
    const auto extent = engine::Image::readExtent(bytes);
    require(extent && extent->width == static_cast<std::uint32_t>(image->width) &&
                extent->height == static_cast<std::uint32_t>(image->height),
            "The header gives other sides than the decoder found.");
}

} // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The readers have internal linkage and are reached from outside through these pointers.
// Iteration follows the sorted names, with "archive" first.
const std::map<std::string, Reader>& readers() {
    static const std::map<std::string, Reader> table = {
        {"catalogue", readCatalogue}, {"user-kits", readUserKits},
        {"pads-data", readPadsData},  {"lessons", readLessons},
        {"tutorial", readTutorial},   {"recording", readRecordingDescription},
        {"take", readTake},           {"recorded-test", readRecordedTest},
        {"user-data", readUserData},  {"archive", readArchive},
        {"sound", readSound},         {"image", readImage},
    };
    return table;
}

} // namespace fuzz
