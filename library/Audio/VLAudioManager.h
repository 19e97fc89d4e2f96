#pragma once

/// Holds the preference whether sound plays while the device is silenced.
class VLAudioManager {
public:
    static VLAudioManager* shared();
    virtual ~VLAudioManager() = default;

    void initialize();
    virtual bool getPlaySoundWhenSilenced() const { return playSoundWhenSilenced_; }
    virtual void setPlaySoundWhenSilenced(bool play);
    /// Applies the preference to the platform's audio session. Any thread.
    void updateSilentPlaying();

private:
    bool playSoundWhenSilenced_ = true;
};
