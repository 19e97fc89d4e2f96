#pragma once

#include "Controllers/VLAudioPreviewer.h"

#include <climits>

class KRVKit;

/// Previews the library's cards, each once. The key is (row index, card index).
class KRVLibraryPreviewer : public VLAudioPreviewer<std::pair<unsigned, unsigned>> {
public:
    using Key = std::pair<unsigned, unsigned>;
    using VLAudioPreviewer::VLAudioPreviewer;

    Key invalid_index() const override { return {UINT_MAX, UINT_MAX}; }
};

/// Previews song tiles in a loop. The key is (tile index, kit).
class KRVTilesAudioPreviewer : public VLAudioPreviewer<std::pair<unsigned, KRVKit*>> {
public:
    using Key = std::pair<unsigned, KRVKit*>;

    explicit KRVTilesAudioPreviewer(StatusCallback onStatusChanged) : VLAudioPreviewer(std::move(onStatusChanged)) {
        setLooping(true);
    }

    Key invalid_index() const override { return {UINT_MAX, nullptr}; }
};
