#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class VLSynthItem;
class VLSynthesizer;

/// Plays the interface's short sounds, by name, through a synthesizer of its own. Engine thread only.
class VLSoundController {
public:
    using Sounds = std::unordered_map<std::string, std::shared_ptr<VLSynthItem>>;

    static VLSoundController* shared();

    /// Starts loading the sounds of "config/sfx.json". Needs the audio engine.
    void initialize();

    /// The sounds that a configuration file describes; none when it is missing or broken.
    static Sounds load_json(const std::string& path);

    /// Does nothing while muted. An unknown name is logged.
    void play(const std::string& name);
    /// Plays a known sound even while muted; an unknown one is loaded from `path` and then played with `play`.
    void playByPath(const std::string& name, const std::string& path);
    /// Loads `path` under `name`, unless the name is known. A sound that fails to load is forgotten again.
    /// `done`, which may be empty, gets false as well before `initialize`.
    void addSound(const std::string& name, const std::string& path, std::function<void(bool)> done);

    void stop(const std::string& name);
    void stopAll();

    void setMuted(bool muted) { muted_ = muted; }
    bool isMuted() const { return muted_; }

private:
    VLSoundController();
    ~VLSoundController();

    /// Null, with an error logged, for an unknown name.
    std::shared_ptr<VLSynthItem> find(const std::string& name) const;

    Sounds sounds_;
    std::unique_ptr<VLSynthesizer> synthesizer_;
    bool muted_ = false;
};
