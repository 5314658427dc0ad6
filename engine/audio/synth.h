#pragma once
// Small synthesiser that turns a JSON description into PCM, so every sound has a voice even without
// recorded files. Descriptions are parsed once at load; rendering is deterministic (noise uses a
// fixed-seed generator of its own, so it never disturbs the game's random source).
//
// FORMAT (all fields optional; times in seconds, volumes 0..1, frequencies in Hz):
//
//   Document, one of three shapes:
//     { "gain": 0.8, "tempo": 120, "tracks": [ track, ... ] }   tracks are layered (mixed together)
//     { "gain": 0.8, "notes": [ note, ... ] }                   one sequential track
//     { "wave": "sine", "freq": 880, "dur": 0.1, ... }          one single note
//   "gain" scales the whole mix (default 1). "tempo" (beats per minute, default 120) is inherited by
//   step tracks that do not give their own.
//
//   Track:
//     { "at": 0.0, "notes": [ note, ... ] }        notes play one after another
//     { "at": 0.0, "tempo": 96, "repeat": 2,
//       "steps": "C4 E4 G4:2 - C5:0.5" }           a note pattern: NAME[:beats], "-" is a rest;
//                                                  each step lasts one beat unless it says otherwise
//   "at" delays the whole track. Any note field given on the track (wave, vol, attack, ...) is the
//   default for its notes, so a pattern is usually one line of steps plus its instrument.
//
//   Note:
//     "wave"    "sine" | "square" | "triangle" | "saw" | "noise" | "rest"  (default "sine")
//     "freq"    start frequency (default 440), or "note": "A4" / "F#3" / "Bb2"
//     "to"      end frequency of a sweep (exponential glide), or "toNote"; default: no sweep
//     "dur"     length of the note (default 0.1)
//     "gap"     silence after the note before the next one starts (default 0)
//     "vol"     volume (default 1)
//     "attack", "decay", "release"  envelope times (defaults 0.005, 0, 0.02); "sustain" level (1)
//     "duty"    pulse width of "square" (default 0.5)
//   The envelope lives inside "dur": the release fades out over the note's last "release" seconds,
//   so a track lasts exactly the sum of its notes' "dur" + "gap", and the clip the longest track.
//   For "noise", "freq" is how often a new random value is drawn (default: every sample).
//
// Errors: text that is not JSON or not an object gives no description; a field of the wrong type
// or out of range logs one warning and takes its default.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class Waveform { Sine, Square, Triangle, Saw, Noise, Rest };

struct SynthNote {
    Waveform wave = Waveform::Sine;
    float freq = 440.0f;
    float freqEnd = 440.0f;
    float duration = 0.1f;
    float gap = 0.0f;
    float volume = 1.0f;
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
    float duty = 0.5f;
};

struct SynthTrack {
    float start = 0.0f;
    std::vector<SynthNote> notes;
};

struct SynthDesc {
    float gain = 1.0f;
    std::vector<SynthTrack> tracks;
};

// `source` names the description in log lines (usually its file path).
std::optional<SynthDesc> parseSynth(const nlohmann::json& doc, std::string_view source);
std::optional<SynthDesc> parseSynthText(std::string_view text, std::string_view source);

// Length in seconds of the rendered sound: the end of the longest track.
float synthLength(const SynthDesc& desc);

// Mono samples in [-1, 1] at `sampleRate`, exactly round(synthLength * sampleRate) long.
std::vector<float> renderSynth(const SynthDesc& desc, int sampleRate);

// Frequency of a note name such as "A4" (440), "C#5" or "Bb2"; nullopt when it is not a note name.
std::optional<float> noteFrequency(std::string_view name);

}  // namespace eng
