#pragma once

#include "Models/KRVKit.h"
#include "support/App.h"

namespace bench {

/// Installs a kit whose 24 pads all play `sound` through, each from a file of its own with that `extension`.
engine::RefPtr<KRVKit> installKit(test::App& app, const test::Clip& sound, const std::string& extension);

/// One of the first three shipped songs, which all have lessons. They come round in turn.
VLPadsKit* shippedKit(int turn);

/// Opens the kit on the play screen and steps frames at their real pace until it can be played.
void openKit(test::App& app, VLPadsKit* kit);

/// Decodes the kit's files one after another, and returns the megabytes that their samples take.
double decodeSerially(const VLPadsKit& kit);

/// Waits until the next frame is due, and steps it.
void stepInRealTime(test::App& app);

} // namespace bench
