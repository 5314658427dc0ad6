/*
 * Tests the path from a JSON sound description to audio: parseSynthText builds a SynthDesc,
 * renderSynth turns it into float samples, and clipFromSynth makes a clip of it. Pitch, envelope
 * and mixing are judged by measuring the rendered samples, with zero crossings standing in for
 * frequency. Text that is not a JSON object is rejected, whereas a bad field costs a warning and a
 * default. The last tests load the game's own sounds from the resources folder through loadClip.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_loader.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the test goes on with an empty description.
SynthDesc parseOrFail(std::string_view text) {
    auto desc = parseSynthText(text, "test");
    EXPECT_TRUE(desc.has_value()) << text;
    return desc.value_or(SynthDesc{});
}

// Counts sign changes between neighbours in the range from up to but not including to. Zero counts
// as positive, so a run of silence adds nothing.
int zeroCrossings(const std::vector<float>& samples, size_t from, size_t to) {
    int count = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++count;
    }
    return count;
}

struct LengthCase {
    const char* text;
    float seconds;
};

class SynthLength : public ::testing::TestWithParam<LengthCase> {};

// Compares the length at three stages: computed from the description, as an exact sample count,
// and in the finished clip, where one sample of difference is allowed.
TEST_P(SynthLength, RenderedClipLastsAsLongAsTheDescriptionSays) {
    SynthDesc desc = parseOrFail(GetParam().text);
    EXPECT_NEAR(synthLength(desc), GetParam().seconds, 1e-4f);
    EXPECT_EQ(renderSynth(desc, kRate).size(), static_cast<size_t>(std::lround(GetParam().seconds * kRate)));
    EXPECT_NEAR(clipFromSynth(desc, "x")->length(), GetParam().seconds, 1.0f / kRate);
}

// Gaps count: 0.1 + 0.05 + 0.2 = 0.35. Tracks overlap, so the latest end decides: 0.5 + 0.1 = 0.6.
// At tempo 120 a beat is 0.5 s, and C4, D4:2 and the rest make 4 beats, or 2 s, doubled by repeat.
// The unknown X9 still takes up its beat, which gives 3 s at tempo 60.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SynthLength,
    ::testing::Values(LengthCase{R"({"dur": 0.25})", 0.25f},
                      LengthCase{R"({"notes": [{"dur": 0.1, "gap": 0.05}, {"dur": 0.2}]})", 0.35f},
                      LengthCase{R"({"tracks": [{"dur": 0.3}, {"at": 0.5, "dur": 0.1}]})", 0.6f},
                      LengthCase{R"({"tracks": [{"steps": "C4 D4:2 -", "tempo": 120}]})", 2.0f},
                      LengthCase{R"({"tracks": [{"steps": "C4 D4:2 -", "tempo": 120, "repeat": 2}]})", 4.0f},
                      LengthCase{R"({"tempo": 60, "steps": "C4 C4:0.5"})", 1.5f},
                      LengthCase{R"({"steps": "C4 X9 D4", "tempo": 60})", 3.0f}));

struct FrequencyCase {
    const char* wave;
};

class SynthWaveform : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(SynthWaveform, SoundsAtTheAskedPitch) {
    // Attack and release are zero so that the envelope does not lower the level, and the peak can
    // be expected at 1.
    SynthDesc desc =
        parseOrFail(std::string(R"({"freq": 220, "dur": 1, "attack": 0, "release": 0, "wave": ")") +
                    GetParam().wave + "\"}");
    auto samples = renderSynth(desc, kRate);
    // Two sign changes per period, give or take the edges.
    EXPECT_NEAR(zeroCrossings(samples, 0, samples.size()), 440, 3);
    EXPECT_NEAR(*std::max_element(samples.begin(), samples.end()), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Waves, SynthWaveform,
                         ::testing::Values(FrequencyCase{"sine"}, FrequencyCase{"square"},
                                           FrequencyCase{"triangle"}, FrequencyCase{"saw"}));

TEST(Synth, SweepRisesInPitchOverTheNote) {
    auto samples = renderSynth(parseOrFail(R"({"freq": 200, "to": 800, "dur": 1, "release": 0})"), kRate);
    size_t half = samples.size() / 2;
    // A linear sweep would average 350 Hz in the first half and 650 Hz in the second, a ratio of
    // about 1.86, and an even rise in octaves would give 2. The factor 1.5 leaves room for either.
    EXPECT_GT(zeroCrossings(samples, half, samples.size()), 1.5 * zeroCrossings(samples, 0, half));
}

TEST(Synth, EnvelopeRisesDecaysToSustainAndFadesOut) {
    auto samples = renderSynth(
        parseOrFail(
            R"({"freq": 1000, "dur": 1, "attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2})"),
        kRate);
    // Highest absolute sample between two times in seconds. At 1000 Hz even a 10 ms window holds
    // ten periods, so the peak follows the envelope closely.
    auto peak = [&](float from, float to) {
        float best = 0.0f;
        for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate); ++i) {
            best = std::max(best, std::abs(samples[i]));
        }
        return best;
    };
    // The attack takes 0.1 s, so after 0.01 s the level is about 0.1. It peaks at 0.1 s, falls to
    // 0.5 by 0.2 s, and holds until the release starts at 0.8 s.
    EXPECT_LT(peak(0.0f, 0.01f), 0.11f);
    EXPECT_NEAR(peak(0.09f, 0.11f), 1.0f, 0.02f);
    EXPECT_NEAR(peak(0.3f, 0.7f), 0.5f, 0.02f);
    // The release lies inside the note's duration: 0.01 s before the end, 0.5 * 0.01 / 0.2 = 0.025
    // is left.
    EXPECT_LT(peak(0.99f, 1.0f), 0.03f);
}

TEST(Synth, LayeredTracksAreMixedAndTheMixIsClamped) {
    auto samples = renderSynth(parseOrFail(R"({"gain": 2, "tracks": [
        {"wave": "square", "freq": 100, "dur": 0.1, "attack": 0, "release": 0},
        {"wave": "square", "freq": 100, "dur": 0.1, "attack": 0, "release": 0}]})"),
                               kRate);
    // Two equal square waves add up to 2 and the gain makes it 4, so without the clamp the peaks
    // would lie far outside the range.
    EXPECT_FLOAT_EQ(*std::max_element(samples.begin(), samples.end()), 1.0f);
    EXPECT_FLOAT_EQ(*std::min_element(samples.begin(), samples.end()), -1.0f);
}

TEST(Synth, RestsAreSilentAndNoiseRendersTheSameEveryTime) {
    SynthDesc desc =
        parseOrFail(R"({"notes": [{"wave": "rest", "dur": 0.1}, {"wave": "noise", "dur": 0.1}]})");
    auto first = renderSynth(desc, kRate);
    // The rest fills the first 0.1 s, which is kRate / 10 samples, and the noise starts right
    // after it.
    EXPECT_TRUE(std::all_of(first.begin(), first.begin() + kRate / 10, [](float s) { return s == 0.0f; }));
    EXPECT_TRUE(
        std::any_of(first.begin() + kRate / 10, first.end(), [](float s) { return std::abs(s) > 0.1f; }));
    // Exact equality: the noise must come from a repeatable sequence, not from a generator that
    // carries state between renders.
    EXPECT_EQ(first, renderSynth(desc, kRate));
}

TEST(Synth, TrackFieldsAreDefaultsForItsNotes) {
    SynthDesc desc =
        parseOrFail(R"({"wave": "saw", "vol": 0.5, "notes": [{"dur": 0.2}, {"dur": 0.3, "vol": 1}]})");
    ASSERT_EQ(desc.tracks.size(), 1u);
    ASSERT_EQ(desc.tracks[0].notes.size(), 2u);
    EXPECT_EQ(desc.tracks[0].notes[0].wave, Waveform::Saw);
    EXPECT_FLOAT_EQ(desc.tracks[0].notes[0].volume, 0.5f);
    // A note's own vol replaces the track's value and is not multiplied by it, which would give
    // 0.5.
    EXPECT_FLOAT_EQ(desc.tracks[0].notes[1].volume, 1.0f);
}

class SynthRejects : public ::testing::TestWithParam<const char*> {};

// Well-formed JSON is not enough: an array, a string or a number is refused as well. The warning
// must carry the source name passed to the parser.
TEST_P(SynthRejects, TextThatIsNoObjectWithAWarning) {
    test::LogCapture log;
    EXPECT_FALSE(parseSynthText(GetParam(), "bad.json").has_value());
    EXPECT_TRUE(log.contains("bad.json"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, SynthRejects, ::testing::Values("{oops", "", "[1, 2]", "\"beep\"", "42"));

struct BadFieldCase {
    const char* text;
    float length;  // what the defaults make of it
};

class SynthBadField : public ::testing::TestWithParam<BadFieldCase> {};

// A bad field must not lose the whole sound, so parsing succeeds and the length shows which
// default was taken.
TEST_P(SynthBadField, WarnsAndTakesTheDefault) {
    test::LogCapture log;
    auto desc = parseSynthText(GetParam().text, "field.json");
    ASSERT_TRUE(desc.has_value());
    EXPECT_FALSE(log.lines.empty());
    EXPECT_NEAR(synthLength(*desc), GetParam().length, 1e-4f);
    // Even a description of length 0 has to yield a clip with some samples.
    EXPECT_GT(clipFromSynth(*desc, "x")->length(), 0.0f);
}

// A bad dur becomes 0.1, and so does 1e9, which is not cut to a maximum. Bad list entries are
// skipped while their neighbours stay. A notes, tracks or steps value of the wrong type leaves no
// sound, hence 0. In "C4:x D4" the unreadable length counts as one beat, giving 2 s at tempo 60.
INSTANTIATE_TEST_SUITE_P(
    Fields, SynthBadField,
    ::testing::Values(BadFieldCase{R"({"wave": "banjo", "dur": 0.2})", 0.2f},
                      BadFieldCase{R"({"wave": 3, "dur": 0.2})", 0.2f}, BadFieldCase{R"({"dur": -1})", 0.1f},
                      BadFieldCase{R"({"dur": "long"})", 0.1f}, BadFieldCase{R"({"freq": "high"})", 0.1f},
                      BadFieldCase{R"({"note": "H2"})", 0.1f}, BadFieldCase{R"({"vol": 7})", 0.1f},
                      BadFieldCase{R"({"notes": 5})", 0.0f}, BadFieldCase{R"({"tracks": {"dur": 1}})", 0.0f},
                      BadFieldCase{R"({"tracks": [1, {"dur": 0.3}]})", 0.3f},
                      BadFieldCase{R"({"notes": [null, {"dur": 0.3}]})", 0.3f},
                      BadFieldCase{R"({"steps": "C4:x D4", "tempo": 60})", 2.0f},
                      BadFieldCase{R"({"steps": 12})", 0.0f}, BadFieldCase{R"({"dur": 1e9})", 0.1f}));

TEST(Synth, DescriptionWithNothingInItGivesAShortSilentClip) {
    test::LogCapture log;
    ClipPtr clip = clipFromSynth(parseOrFail(R"({"tracks": []})"), "empty");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.0f);
    EXPECT_LT(clip->length(), 0.2f);
    EXPECT_TRUE(
        std::all_of(clip->samples().begin(), clip->samples().end(), [](int16_t s) { return s == 0; }));
    EXPECT_TRUE(log.contains("empty"));
}

TEST(Synth, OverlongDescriptionsAreCutInsteadOfFillingMemory) {
    test::LogCapture log;
    // At tempo 10 a beat lasts 6 s, so 64 beats repeated 64 times would be 24576 s. The render
    // must stop at 120 s and say so; the low rate of 1000 keeps the test itself small.
    SynthDesc desc = parseOrFail(R"({"tempo": 10, "steps": "C4:64", "repeat": 64})");
    EXPECT_LE(renderSynth(desc, 1000).size(), 120u * 1000u);
    EXPECT_FALSE(log.lines.empty());
}

struct NoteCase {
    const char* name;
    float hz;  // 0: not a note
};

class NoteNames : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteNames, MapToEqualTemperedFrequencies) {
    auto hz = noteFrequency(GetParam().name);
    // Zero is the table's mark for a name that must be refused, and no real note has that
    // frequency.
    if (GetParam().hz == 0.0f) {
        EXPECT_FALSE(hz.has_value());
    } else {
        ASSERT_TRUE(hz.has_value());
        EXPECT_NEAR(*hz, GetParam().hz, 0.01f);
    }
}

// A4 is the reference, and an octave up doubles it. Sharps, flats, lower-case letters and octave
// -1 are accepted. Refused are an unknown letter, a missing octave, a two-digit octave, swapped
// order, trailing characters and an empty name.
INSTANTIATE_TEST_SUITE_P(Names, NoteNames,
                         ::testing::Values(NoteCase{"A4", 440.0f}, NoteCase{"A5", 880.0f},
                                           NoteCase{"C4", 261.63f}, NoteCase{"C#4", 277.18f},
                                           NoteCase{"Bb3", 233.08f}, NoteCase{"e2", 82.41f},
                                           NoteCase{"C-1", 8.18f}, NoteCase{"H4", 0}, NoteCase{"A", 0},
                                           NoteCase{"A10", 0}, NoteCase{"4A", 0}, NoteCase{"A4x", 0},
                                           NoteCase{"", 0}));

class DefaultSounds : public ::testing::TestWithParam<const char*> {};

TEST_P(DefaultSounds, LoadWithoutWarningsAndAreAudible) {
    test::LogCapture log;
    ClipPtr clip = loadClip(std::string(TEST_SOURCE_DIR) + "/resources/common/audio/" + GetParam());
    ASSERT_NE(clip, nullptr);
    // The message is evaluated on failure alone, when there is at least one line, so front() does
    // not touch an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(clip->name(), GetParam());
    EXPECT_GT(clip->length(), 0.02f);
    EXPECT_LT(clip->length(), 12.0f);
    int16_t loudest = 0;
    for (int16_t s : clip->samples()) loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(s)));
    // Roughly a tenth of the 16-bit range, enough to tell a real sound from a nearly silent
    // render.
    EXPECT_GT(loudest, 3000);
}

INSTANTIATE_TEST_SUITE_P(Set, DefaultSounds,
                         ::testing::Values("click", "pop", "coin", "clear", "combo", "place", "fail", "win",
                                           "star", "whoosh", "bg"));

TEST(DefaultSounds, BackgroundMusicIsWholeBarsSoItLoopsOnTheBeat) {
    ClipPtr clip = loadClip(std::string(TEST_SOURCE_DIR) + "/resources/common/audio/bg");
    ASSERT_NE(clip, nullptr);
    // 16 beats of 0.6 s make 9.6 s. A length off by part of a beat would make the music stumble at
    // each wrap.
    EXPECT_NEAR(clip->length(), 16 * 60.0f / 100.0f, 1e-3f);  // four bars of 4/4 at 100 bpm
}

}  // namespace
}  // namespace eng
