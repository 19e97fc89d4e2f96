#pragma once

struct VLAudioFormat {
    /// The values are stored in kit files. Every format can be read; MP3 cannot be written.
    enum FORMAT { FLAC = 0, MP3 = 1, OGG = 2, WAV = 3 };
};
