/*
 * Keeps a map from sound names to synthesizer items and plays, stops and loads them through one
 * synthesizer. initialize creates the synthesizer and then fills the map from the configuration;
 * addSound adds single sounds later. The map gets no entry before the synthesizer exists, so a
 * sound that is found in it can be handed on without a null check.
 */
#include "SoundEffects/VLSoundController.h"

#include "Audio/VLSynthesizer.h"
#include "Misc/VLDebug.h"
#include "Misc/VLJson.h"
#include "Misc/VLPath.h"
#include "engine/FileUtils.h"

#include <algorithm>

namespace {

constexpr const char* Tag = "VLSoundController";
constexpr int Page = 1;

std::shared_ptr<VLSynthItem> makeItem(const VLSoundController::Sounds& sounds, const std::string& path, bool loop) {
    // A sound that failed to load leaves a gap, so the next note by count may belong to a later sound.
    int note = static_cast<int>(sounds.size()) + 1;
    // Captures the note by reference, so each step of the loop below tests the raised number. With
    // notes 1 and 3 left after 2 was dropped, the count gives 3, which is taken, and the new sound
    // gets 4.
    const auto hasNote = [&note](const auto& sound) { return sound.second->getNote() == note; };
    while (std::any_of(sounds.begin(), sounds.end(), hasNote))
        ++note;
    return std::make_shared<VLSynthItem>(path, note, Page, VLSynthItem::NoGroup, loop);
}

} // namespace

// Both are defined here because the header only declares VLSynthesizer, and destroying the
// unique_ptr needs the complete type.
VLSoundController::VLSoundController() = default;
VLSoundController::~VLSoundController() = default;

VLSoundController* VLSoundController::shared() {
    // Created on first use and never deleted, so its destructor does not run at exit.
    static auto* const controller = new VLSoundController;
    return controller;
}

void VLSoundController::initialize() {
    synthesizer_ = std::make_unique<VLSynthesizer>();
    sounds_ = load_json("config/sfx.json");
    for (const auto& [name, item] : sounds_)
        synthesizer_->loadItem(item.get(), {});
}

VLSoundController::Sounds VLSoundController::load_json(const std::string& path) {
    VLJson::Document config = VLJson::document();
    // Problems with the file are only logged; the loops below run in any case.
    if (!VLJson::parseFile(path, config))
        VLDebug::consoleLog(Tag, "Could not parse VLSoundEffects config file.");
    if (!VLJson::hasArray(config, "files"))
        VLDebug::consoleLog(Tag, "Member files not found.");
    if (!VLJson::hasObject(config, "aliases"))
        VLDebug::consoleLog(Tag, "Member aliases not found.");

    Sounds sounds;
    const auto add = [&sounds](const std::string& name, const std::string& file, bool loop) {
        // emplace keeps the first entry, so an alias that repeats the name of a listed file is
        // dropped. Aliases of the same file become separate items, each with its own note.
        sounds.emplace(name, makeItem(sounds, engine::FileUtils::shared()->fullPathForFilename("sfx/" + file), loop));
    };
    for (const std::string& file : VLJson::getStringVector(config, "files"))
        add(VLPath::fileNameWithoutExtension(file), file, false);
    for (const auto& alias : VLJson::getObject(config, "aliases").GetObject())
        add(alias.name.GetString(), VLJson::getString(alias.value, "file"), VLJson::getBool(alias.value, "loop"));
    return sounds;
}

void VLSoundController::play(const std::string& name) {
    if (muted_)
        return;
    if (const auto item = find(name))
        synthesizer_->play(item.get());
}

void VLSoundController::playByPath(const std::string& name, const std::string& path) {
    if (const auto known = sounds_.find(name); known != sounds_.end()) {
        synthesizer_->play(known->second.get());
        return;
    }
    // The mute state that counts here is the one at the end of loading, when play checks it.
    addSound(name, path, [this, name](bool loaded) {
        if (loaded)
            play(name);
    });
}

void VLSoundController::addSound(const std::string& name, const std::string& path, std::function<void(bool)> done) {
    // Calling an empty std::function would throw, so the check is made once here for all the exits
    // below.
    const auto answer = [done = std::move(done)](bool loaded) {
        if (done)
            done(loaded);
    };
    if (sounds_.contains(name)) {
        VLDebug::log(Tag, "Sound " + name + " already loaded");
        return answer(true);
    }
    if (!synthesizer_)
        return answer(false);

    const auto item = makeItem(sounds_, path, false);
    // Entered before loading ends, so that the next makeItem sees the note as taken and a second
    // call with this name does not load it again.
    sounds_.emplace(name, item);
    // The synthesizer gets a raw pointer, so the callback holds a share of the item: it stays
    // alive here even after the erase gives up the map's share.
    synthesizer_->loadItem(item.get(), [this, name, item, answer](bool loaded) {
        if (!loaded) {
            synthesizer_->unloadItem(item.get());
            sounds_.erase(name);
            VLDebug::error(Tag, "Failed to load sound " + name);
        }
        // Comes after the erase, so a caller that hears false can add the same name again at once.
        answer(loaded);
    });
}

void VLSoundController::stop(const std::string& name) {
    if (const auto item = find(name))
        synthesizer_->stop(item.get());
}

void VLSoundController::stopAll() {
    for (const auto& [name, item] : sounds_)
        synthesizer_->stop(item.get());
}

std::shared_ptr<VLSynthItem> VLSoundController::find(const std::string& name) const {
    if (const auto found = sounds_.find(name); found != sounds_.end())
        return found->second;
    VLDebug::error(Tag, "Could not find a SynthItem with the name " + name, true);
    return nullptr;
}
