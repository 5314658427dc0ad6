#pragma once
// Loading clips from disk. Recorded files win over synth descriptions, so a designer can drop in a
// real "coin.ogg" beside "coin.json" without touching code.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace eng {

// Tries `basePath` + ".wav", ".ogg", then ".json" (a synth description, see synth.h) and returns the
// first that loads. The clip is named `name`, or the last path component of `basePath` when empty.
// Returns nullptr, with one warning, when none exists or loads.
ClipPtr loadClip(const std::string& basePath, std::string name = {});

// One file, chosen by its extension (.wav, .ogg, .json). nullptr and a warning on failure.
// OGG needs the audio device open (the decoder lives in the mixer); WAV and JSON load without it.
ClipPtr loadClipFile(const std::string& path, std::string name = {});

// Renders a parsed description. One that lasts no time at all (no usable notes) gives a short silent
// clip, so a broken description never leaves a game without a clip and a length to schedule with.
ClipPtr clipFromSynth(const SynthDesc& desc, std::string name);

}  // namespace eng
