/*
 * Turns JSON sound descriptions into mono PCM. Parsing goes from document to tracks to notes, with
 * each level's values serving as defaults for the next, so a finished SynthNote carries everything
 * the renderer needs. Problems in a field are logged and replaced by a default, while a document
 * that is not a JSON object yields nothing. Rendering sizes one buffer from the longest track,
 * adds every track's notes into it, then applies gain and clamps. One noise generator is shared by
 * a whole render, so the order of tracks and notes decides which noise values each note gets.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace eng {
namespace {

using nlohmann::json;

// Guards against descriptions that would allocate minutes of PCM by mistake.
constexpr float kMaxNoteSeconds = 30.0f;
constexpr float kMaxClipSeconds = 120.0f;
// Passed to readFloat() as an upper bound, so a larger repeat count is refused and falls back to 1
// rather than being cut to 64.
constexpr int kMaxRepeat = 64;

// A note still being assembled. The flag is needed because an explicit 440 Hz looks the same as
// the default, and finish() has to tell them apart for noise.
struct ParsedNote {
    SynthNote note;
    bool freqGiven = false;
};

// Missing keys give the fallback silently; wrong types and out-of-range values give it with a
// warning. Nothing is clamped: a "vol" of 1.5 on a note whose track has 0.3 becomes 0.3, not 1.
float readFloat(const json& obj, const char* key, float fallback, float lo, float hi,
                std::string_view source) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) {
        logWarn("synth ", source, ": \"", key, "\" is not a number, using ", fallback);
        return fallback;
    }
    float value = it->get<float>();
    if (!std::isfinite(value) || value < lo || value > hi) {
        logWarn("synth ", source, ": \"", key, "\" = ", value, " is outside ", lo, "..", hi, ", using ",
                fallback);
        return fallback;
    }
    return value;
}

// Matching is exact and lower case, so "Sine" is unknown.
std::optional<Waveform> waveformByName(std::string_view name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "saw") return Waveform::Saw;
    if (name == "noise") return Waveform::Noise;
    if (name == "rest") return Waveform::Rest;
    return std::nullopt;
}

// Reads a frequency given either in Hz (`hzKey`) or as a note name (`noteKey`).
std::optional<float> readFrequency(const json& obj, const char* hzKey, const char* noteKey,
                                   std::string_view source) {
    // The Hz key wins when both are present, and a bad value there ends the search: the note name
    // is not tried as a substitute.
    if (auto it = obj.find(hzKey); it != obj.end()) {
        if (it->is_number()) {
            float hz = it->get<float>();
            if (std::isfinite(hz) && hz >= 1.0f && hz <= 24000.0f) return hz;
        }
        logWarn("synth ", source, ": \"", hzKey, "\" must be a frequency of 1..24000 Hz, ignored");
        return std::nullopt;
    }
    auto it = obj.find(noteKey);
    if (it == obj.end()) return std::nullopt;
    if (it->is_string()) {
        if (auto hz = noteFrequency(it->get<std::string>())) return hz;
    }
    logWarn("synth ", source, ": \"", noteKey, "\" is not a note name like \"A4\"");
    return std::nullopt;
}

// Overlays the fields present in obj on a copy of base. The fallback for a bad number is therefore
// the inherited value, not the struct's default; only a bad "wave" ignores inheritance and becomes
// sine.
ParsedNote parseNoteFields(const json& obj, const ParsedNote& base, std::string_view source) {
    ParsedNote out = base;
    SynthNote& n = out.note;
    if (auto it = obj.find("wave"); it != obj.end()) {
        auto wave = it->is_string() ? waveformByName(it->get<std::string>()) : std::nullopt;
        if (wave) {
            n.wave = *wave;
        } else {
            logWarn("synth ", source, ": unknown \"wave\" ", it->dump(), ", using sine");
            n.wave = Waveform::Sine;
        }
    }
    if (auto hz = readFrequency(obj, "freq", "note", source)) {
        n.freq = *hz;
        // A new start pitch also resets the end, dropping an inherited sweep: under a track with
        // 200 to 400 Hz, a note with only "freq" 300 holds 300. This has to come before "to" is
        // read, which may then set a new end.
        n.freqEnd = *hz;
        out.freqGiven = true;
    }
    if (auto hz = readFrequency(obj, "to", "toNote", source)) n.freqEnd = *hz;
    n.duration = readFloat(obj, "dur", n.duration, 0.0f, kMaxNoteSeconds, source);
    n.gap = readFloat(obj, "gap", n.gap, 0.0f, kMaxNoteSeconds, source);
    n.volume = readFloat(obj, "vol", n.volume, 0.0f, 1.0f, source);
    n.attack = readFloat(obj, "attack", n.attack, 0.0f, kMaxNoteSeconds, source);
    n.decay = readFloat(obj, "decay", n.decay, 0.0f, kMaxNoteSeconds, source);
    n.sustain = readFloat(obj, "sustain", n.sustain, 0.0f, 1.0f, source);
    n.release = readFloat(obj, "release", n.release, 0.0f, kMaxNoteSeconds, source);
    n.duty = readFloat(obj, "duty", n.duty, 0.01f, 0.99f, source);
    return out;
}

// Has to run after all inheritance is settled, since the wave may come from the note and the rate
// from its track. Zero frequency is the signal renderNote() takes to draw a value per sample.
SynthNote finish(ParsedNote parsed) {
    // Noise without an explicit rate is white noise: a new value every sample.
    if (parsed.note.wave == Waveform::Noise && !parsed.freqGiven) {
        parsed.note.freq = 0.0f;
        parsed.note.freqEnd = 0.0f;
    }
    return parsed.note;
}

// One "NAME[:beats]" token of a step pattern. A bad token becomes a one-beat rest so the rhythm of
// the rest of the pattern survives.
SynthNote parseStep(std::string_view token, const ParsedNote& instrument, float beatSeconds,
                    std::string_view source) {
    ParsedNote step = instrument;
    // A gap inherited from the track would push every following step off the beat, so it is
    // dropped; the envelope, volume and duty are kept.
    step.note.gap = 0.0f;
    float beats = 1.0f;
    std::string_view name = token;
    if (auto colon = token.find(':'); colon != std::string_view::npos) {
        name = token.substr(0, colon);
        std::string_view count = token.substr(colon + 1);
        float parsed = 0.0f;
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), parsed);
        // The whole text after the colon must be a number, so "C4:2x" is refused along with zero,
        // negative and empty counts.
        if (ec == std::errc() && end == count.data() + count.size() && parsed > 0.0f && parsed <= 64.0f) {
            beats = parsed;
        } else {
            logWarn("synth ", source, ": step \"", token, "\" has a bad beat count, using 1");
        }
    }
    // Long steps are shortened to the note limit: at tempo 10 a beat is 6 s, so 8 beats would be
    // 48 s and become 30.
    step.note.duration = std::min(beats * beatSeconds, kMaxNoteSeconds);
    if (name == "-") {
        step.note.wave = Waveform::Rest;
    } else if (auto hz = noteFrequency(name)) {
        // Both ends are set, so a sweep given on the track does not carry into its steps.
        step.note.freq = *hz;
        step.note.freqEnd = *hz;
        step.freqGiven = true;
    } else {
        logWarn("synth ", source, ": step \"", token, "\" is not a note, playing a rest");
        step.note.wave = Waveform::Rest;
    }
    return finish(step);
}

// "steps" takes precedence over "notes", and with neither the object itself is the single note. A
// value of the wrong type returns a track without notes, which still counts its start time towards
// the clip length.
SynthTrack parseTrack(const json& obj, float inheritedTempo, std::string_view source) {
    SynthTrack track;
    track.start = readFloat(obj, "at", 0.0f, 0.0f, kMaxClipSeconds, source);
    ParsedNote instrument = parseNoteFields(obj, ParsedNote{}, source);

    if (auto steps = obj.find("steps"); steps != obj.end()) {
        if (!steps->is_string()) {
            logWarn("synth ", source, ": \"steps\" must be a string like \"C4 E4 G4:2 -\"");
            return track;
        }
        float tempo = readFloat(obj, "tempo", inheritedTempo, 10.0f, 600.0f, source);
        // Fractions are truncated, so 2.9 repeats twice.
        int repeat = static_cast<int>(readFloat(obj, "repeat", 1.0f, 1.0f, kMaxRepeat, source));
        std::istringstream tokens(steps->get<std::string>());
        std::vector<SynthNote> once;
        // Tempo becomes seconds per beat: 120 gives 0.5 s, so "G4:2" lasts 1 s.
        for (std::string token; tokens >> token;)
            once.push_back(parseStep(token, instrument, 60.0f / tempo, source));
        // The pattern is parsed once and copied, so a bad token is logged once however often it
        // repeats.
        for (int i = 0; i < repeat; ++i) track.notes.insert(track.notes.end(), once.begin(), once.end());
        return track;
    }

    auto notes = obj.find("notes");
    if (notes == obj.end()) {
        track.notes.push_back(finish(instrument));
        return track;
    }
    if (!notes->is_array()) {
        logWarn("synth ", source, ": \"notes\" must be an array of notes");
        return track;
    }
    for (const json& note : *notes) {
        if (!note.is_object()) {
            logWarn("synth ", source, ": a note is not an object, skipped");
            continue;
        }
        track.notes.push_back(finish(parseNoteFields(note, instrument, source)));
    }
    return track;
}

// Level at t seconds into the note. With the default envelope and a 0.1 s note, t = 0.0025 is
// halfway up the 0.005 s attack (0.5), and t = 0.09 has half of the 0.02 s release left (0.5).
float noteEnvelope(const SynthNote& n, float t) {
    float attack = std::min(n.attack, n.duration);
    float level = 1.0f;
    if (t < attack) {
        // Reached only when attack is above zero, because t is not negative; the decay branch is
        // protected from dividing by zero in the same way.
        level = t / attack;
    } else if (t < attack + n.decay) {
        level = 1.0f - (1.0f - n.sustain) * (t - attack) / n.decay;
    } else {
        level = n.sustain;
    }
    float release = std::min(n.release, n.duration);
    float untilEnd = n.duration - t;
    // Multiplying lets the fade start from whatever level attack or decay has reached, so stages
    // that overlap in a short note do not cause a jump.
    if (release > 0.0f && untilEnd < release) level *= std::max(0.0f, untilEnd / release);
    return level;
}

// Small xorshift so noise renders identically every time.
struct NoiseSource {
    // Must never be zero: xorshift maps zero to itself, and every value would then be -1.
    uint32_t state = 0x9e3779b9u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Scales the 32-bit range to 0..2 and shifts it to -1..1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Adds to out instead of overwriting it, which is what layers tracks. At most `available` samples
// are written, so a note running past a shortened clip is cut there.
void renderNote(const SynthNote& n, int sampleRate, float* out, size_t available, NoiseSource& noise) {
    if (n.wave == Waveform::Rest || n.volume <= 0.0f) return;
    size_t count = std::min(available, static_cast<size_t>(std::lround(n.duration * sampleRate)));
    // The glide formula divides by the start and needs a positive ratio. Other cases use the
    // linear formula, which keeps white noise at frequency 0.
    bool exponential = n.freq > 0.0f && n.freqEnd > 0.0f && n.freq != n.freqEnd;
    double phase = 0.0;
    // Every audible note consumes this draw, whatever its wave, so adding a sine note changes the
    // noise that follows it.
    float held = noise.next();
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float progress = n.duration > 0.0f ? t / n.duration : 0.0f;
        // Equal times cover equal pitch ratios: 200 to 800 Hz passes 400 at the midpoint, where a
        // linear sweep would be at 500.
        float freq = exponential ? n.freq * std::pow(n.freqEnd / n.freq, progress)
                                 : n.freq + (n.freqEnd - n.freq) * progress;
        float p = static_cast<float>(phase);
        float sample = 0.0f;
        switch (n.wave) {
            case Waveform::Sine:
                sample = std::sin(2.0f * std::numbers::pi_v<float> * p);
                break;
            case Waveform::Square:
                sample = p < n.duty ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle:
                sample = 4.0f * std::abs(p - 0.5f) - 1.0f;
                break;
            case Waveform::Saw:
                sample = 2.0f * p - 1.0f;
                break;
            case Waveform::Noise:
                sample = held;
                break;
            case Waveform::Rest:
                break;
        }
        out[i] += sample * n.volume * noteEnvelope(n, t);
        // Accumulating phase keeps the wave continuous while the frequency changes.
        phase += static_cast<double>(freq) / sampleRate;
        // Tested before the wrap below, which would hide that a cycle has completed. At 100 Hz a
        // value is held for about a hundredth of a second.
        if (n.wave == Waveform::Noise && (freq <= 0.0f || phase >= 1.0)) held = noise.next();
        phase -= std::floor(phase);
    }
}

}  // namespace

std::optional<float> noteFrequency(std::string_view name) {
    // Semitones above C, because octave numbers change at C: A and B lie at the top of their
    // octave.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    int octave = 0;
    auto [end, ec] = std::from_chars(name.data() + pos, name.data() + name.size(), octave);
    if (ec != std::errc() || end != name.data() + name.size() || octave < -1 || octave > 9)
        return std::nullopt;
    // "Bb2" is 3 * 12 + 10 = 46, about 116.5 Hz. Accidentals may cross the octave: "Cb4" gives 59,
    // the same as "B3".
    int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

std::optional<SynthDesc> parseSynth(const json& doc, std::string_view source) {
    if (!doc.is_object()) {
        logWarn("synth ", source, ": the description must be a JSON object");
        return std::nullopt;
    }
    // Field types are checked before conversion, but json calls can still throw; dump() in the
    // wave warning does so on invalid UTF-8.
    try {
        SynthDesc desc;
        desc.gain = readFloat(doc, "gain", 1.0f, 0.0f, 4.0f, source);
        float tempo = readFloat(doc, "tempo", 120.0f, 10.0f, 600.0f, source);
        auto tracks = doc.find("tracks");
        if (tracks == doc.end()) {
            // The document doubles as its only track, so "at", "steps" and "repeat" also work at
            // the top level.
            desc.tracks.push_back(parseTrack(doc, tempo, source));
        } else if (!tracks->is_array()) {
            logWarn("synth ", source, ": \"tracks\" must be an array of tracks");
        } else {
            for (const json& track : *tracks) {
                if (track.is_object()) {
                    desc.tracks.push_back(parseTrack(track, tempo, source));
                } else {
                    logWarn("synth ", source, ": a track is not an object, skipped");
                }
            }
        }
        return desc;
    } catch (const json::exception& e) {
        logWarn("synth ", source, ": ", e.what());
        return std::nullopt;
    }
}

std::optional<SynthDesc> parseSynthText(std::string_view text, std::string_view source) {
    auto doc = parseJson(text, source);
    if (!doc) return std::nullopt;
    return parseSynth(*doc, source);
}

// A track with start 0.5 and two notes of 0.1 s plus 0.1 s gap ends at 0.9: the last gap counts
// too.
float synthLength(const SynthDesc& desc) {
    float longest = 0.0f;
    for (const SynthTrack& track : desc.tracks) {
        float end = track.start;
        for (const SynthNote& note : track.notes) end += note.duration + note.gap;
        longest = std::max(longest, end);
    }
    return longest;
}

std::vector<float> renderSynth(const SynthDesc& desc, int sampleRate) {
    float length = synthLength(desc);
    if (length > kMaxClipSeconds) {
        logWarn("synth: a ", length, " s sound is cut to ", kMaxClipSeconds, " s");
        length = kMaxClipSeconds;
    }
    std::vector<float> mix(static_cast<size_t>(std::lround(length * sampleRate)), 0.0f);
    NoiseSource noise;
    for (const SynthTrack& track : desc.tracks) {
        double at = track.start;
        for (const SynthNote& note : track.notes) {
            // Rounding the running time for each note, instead of summing rounded lengths, keeps
            // long patterns from drifting.
            size_t first = static_cast<size_t>(std::lround(at * sampleRate));
            // Later notes in this track cannot start earlier, so the rest can be dropped; other
            // tracks still render.
            if (first >= mix.size()) break;
            renderNote(note, sampleRate, mix.data() + first, mix.size() - first, noise);
            at += note.duration + note.gap;
        }
    }
    // Gain comes before the clamp so it can rescue a loud mix: two layers peaking at 2.0 fit
    // exactly with gain 0.5.
    for (float& sample : mix) sample = std::clamp(sample * desc.gain, -1.0f, 1.0f);
    return mix;
}

}  // namespace eng
