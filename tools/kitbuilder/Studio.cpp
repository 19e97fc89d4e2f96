#include "Studio.h"

#include "Audio/VLSynthItem.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace kitbuilder {
namespace {

constexpr double RingSeconds = 2.5;
/// Lets a note end before the same key is struck again.
constexpr double Legato = 0.96;
constexpr double PadWindowSeconds = 0.1;
constexpr double SongWindowSeconds = 4;
constexpr float SongLoudness = 0.088f;
/// Leaves room for the Ogg encoder's overshoot and for a player who is not exactly on time.
constexpr float HighestPeak = 0.8f;
/// No pad's peak stands further above its level, so one sharp drum cannot turn the whole song down.
constexpr float HighestCrest = 4;
constexpr double ChokeSeconds = 0.005;

class Synth {
public:
    explicit Synth(const std::string& soundFont) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Sound::Rate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.45);
        {
            // The first synth sets up the library's default modulators, which one made at the same time on another
            // thread would take half made: its song would sound otherwise, and differ from build to build.
            static std::mutex creation;
            const std::scoped_lock lock(creation);
            synth_.reset(new_fluid_synth(settings_.get()));
        }
        font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
        if (font_ == FLUID_FAILED)
            throw std::runtime_error(soundFont + ": the sound font cannot be loaded");
    }

    Sound play(const Song& song, const Pad& pad) {
        constexpr int ReverbSend = 91;
        fluid_synth_program_select(synth_.get(), 0, font_, pad.instrument.bank, pad.instrument.program);
        fluid_synth_cc(synth_.get(), 0, ReverbSend, pad.color == Pad::Color::Purple ? 12 : 50);

        struct Event {
            double beat;
            int key;
            int velocity;
        };
        std::vector<Event> events;
        for (const Note& note : pad.notes) {
            events.push_back({note.start, note.key, note.velocity});
            events.push_back({note.start + note.length * Legato, note.key, 0});
        }
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.beat < b.beat; });

        Sound sound;
        for (const Event& event : events) {
            renderUntil(sound, song.seconds(event.beat));
            fluid_synth_noteon(synth_.get(), 0, event.key, event.velocity);
        }
        renderUntil(sound, song.seconds(pad.length) + RingSeconds);
        silence();
        return sound;
    }

private:
    void renderUntil(Sound& sound, double seconds) {
        const std::size_t start = sound.frames.size();
        sound.frames.resize(Sound::framesIn(seconds));
        if (const auto count = static_cast<int>(sound.frames.size() - start))
            fluid_synth_write_float(synth_.get(), count, &sound.frames[start], 0, 2, &sound.frames[start], 1, 2);
    }

    /// Nothing of one pad may ring into the next.
    void silence() {
        fluid_synth_all_sounds_off(synth_.get(), -1);
        Sound discarded;
        renderUntil(discarded, RingSeconds);
    }

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
};

Sound recordPad(Synth& synth, const Song& song, const Pad& pad) {
    Sound sound = synth.play(song, pad);
    if (sound.peak() == 0)
        throw std::runtime_error(song.title + ": the pad " + pad.name + " is out of its instrument's range");
    sound.trim();
    if (pad.behaviour == Pad::Behaviour::Loop)
        sound.fold(Sound::framesIn(song.seconds(pad.length)));
    sound.amplify(pad.instrument.level / std::max(sound.loudness(PadWindowSeconds), sound.peak() / HighestCrest));
    return sound;
}

/// As the app plays it: a pad sounds until the next hit in its group, and a second hit on a running loop only stops it.
Sound mixDown(const Song& song, const std::vector<Sound>& sounds) {
    const auto& hits = song.arrangement.hits;
    std::vector<bool> stopsLoop(hits.size());
    Sound mix;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        if (stopsLoop[i])
            continue;
        const Pad& pad = song.pads[hits[i].pad];
        const bool loops = pad.behaviour == Pad::Behaviour::Loop;
        std::size_t next = i + 1;
        while (next < hits.size() && song.pads[hits[next].pad].group != pad.group)
            ++next;
        if (next < hits.size())
            stopsLoop[next] = loops && hits[next].pad == hits[i].pad;

        const double end = next < hits.size() ? hits[next].beat : song.arrangement.length;
        const std::size_t length = Sound::framesIn(song.seconds(end - hits[i].beat));
        Sound voice = sounds[hits[i].pad];
        while (loops && voice.frames.size() < length)
            voice.add(sounds[hits[i].pad], voice.frames.size());
        voice.frames.resize(std::min(voice.frames.size(), length));
        voice.fadeOut(ChokeSeconds);
        mix.add(voice, Sound::framesIn(song.seconds(hits[i].beat)));
    }
    return mix;
}

} // namespace

Recording record(const Song& song, const std::string& soundFont) {
    Synth synth(soundFont);
    Recording recording;
    std::int64_t samples = 0;
    for (const Pad& pad : song.pads) {
        recording.pads.push_back(recordPad(synth, song, pad));
        // As the app holds them in memory: every channel of every frame.
        const auto padSamples = static_cast<std::int64_t>(recording.pads.back().frames.size() * Sound::Frame().size());
        if (padSamples > VLSynthItem::MaxSamples)
            throw std::runtime_error(song.title + ": the pad " + pad.name + " is longer than the app plays");
        samples += padSamples;
    }
    if (samples > VLSynthItem::MaxKitSamples)
        throw std::runtime_error(song.title + ": the pads together are longer than the app holds");
    recording.mix = mixDown(song, recording.pads);

    const float gain =
        std::min(SongLoudness / recording.mix.loudness(SongWindowSeconds), HighestPeak / recording.mix.peak());
    recording.mix.amplify(gain);
    for (Sound& sound : recording.pads)
        sound.amplify(gain);
    return recording;
}

} // namespace kitbuilder
