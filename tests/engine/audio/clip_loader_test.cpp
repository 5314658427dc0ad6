/*
 * Writes small audio files into a temporary folder and loads them back as clips. loadClipFile is
 * given one exact file, while loadClip is given a base path and chooses between a recording and a
 * JSON synth description. Recordings and descriptions get different lengths, so the length of the
 * result tells which one was used. The whole set runs with and without an audio device.
 */
#include "engine/audio/clip_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "audio_fixture.h"
#include "tests/support/log_capture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV of a square tone, in a sample rate the clip format does not use.
void writeWav(const fs::path& path, float seconds, int rate = 22050) {
    uint32_t frames = static_cast<uint32_t>(seconds * rate);
    uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes in memory order. WAV fields are little-endian, so this relies on a
    // little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the data header, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign flips every 50 frames, so a period is 100 frames, or 220.5 Hz at the default rate.
    // The first sample is already -8000, which lets a test check that sample 0 is not zero.
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 8000 : -8000));
}

void writeText(const fs::path& path, const char* text) {
    // The temporary stream closes at the end of the statement, so the contents are on disk before
    // a loader opens the file.
    std::ofstream(path) << text;
}

class ClipLoader : public test::AudioWithAndWithoutDevice {
  protected:
    void SetUp() override {
        test::AudioWithAndWithoutDevice::SetUp();
        // The process id keeps test programs running side by side apart, and the last folder
        // separates the two device variants.
        dir = fs::temp_directory_path() / ("pb_clip_loader_" + std::to_string(::getpid())) /
              (deviceOpen() ? "device" : "silent");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Removes the parent as well, so nothing of this process's folder is left behind.
        fs::remove_all(dir.parent_path());
        test::AudioWithAndWithoutDevice::TearDown();
    }
    std::string base(const char* name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_P(ClipLoader, WavKeepsItsLengthWhenConvertedToTheClipFormat) {
    writeWav(dir / "tone.wav", 0.5f);
    ClipPtr clip = loadClipFile(base("tone.wav"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "tone");
    // Resampling may shift the end slightly, hence the 2 ms tolerance.
    EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
    EXPECT_NE(clip->samples()[0], 0);
}

TEST_P(ClipLoader, RecordedFileWinsOverTheSynthDescription) {
    writeWav(dir / "coin.wav", 0.5f);
    writeText(dir / "coin.json", R"({"dur": 0.2})");
    ClipPtr clip = loadClip(base("coin"));
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
}

TEST_P(ClipLoader, UndecodableRecordingFallsBackToTheDescription) {
    test::LogCapture log;
    writeText(dir / "pop.ogg", "not an ogg");
    writeText(dir / "pop.json", R"({"dur": 0.2})");
    // The name passed in replaces the one taken from the file, and the failed ogg is still
    // reported although the load succeeds.
    ClipPtr clip = loadClip(base("pop"), "custom");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "custom");
    EXPECT_NEAR(clip->length(), 0.2f, 1e-4f);
    EXPECT_TRUE(log.contains("pop.ogg"));
}

// One load that must fail. byBase selects loadClip with a base path; otherwise loadClipFile gets
// the exact file name.
struct FailureCase {
    const char* file;  // written into the folder, or nullptr for none
    const char* contents;
    const char* load;  // what loadClipFile / loadClip is asked for
    bool byBase;
};

TEST_P(ClipLoader, FailuresGiveNoClipAndAWarning) {
    const FailureCase cases[] = {
        {nullptr, "", "missing", true},
        {"broken.json", "{\"dur\": ", "broken", true},
        {"list.json", "[1, 2, 3]", "list.json", false},
        {"noise.wav", "RIFF garbage", "noise.wav", false},
        {"notes.txt", "C4 E4", "notes.txt", false},
        {nullptr, "", "absent.json", false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.load);
        if (c.file) writeText(dir / c.file, c.contents);
        // A new capture for each case, so a warning from one cannot satisfy the check of the next.
        test::LogCapture log;
        ClipPtr clip = c.byBase ? loadClip(base(c.load)) : loadClipFile(base(c.load));
        EXPECT_EQ(clip, nullptr);
        EXPECT_FALSE(log.lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Device, ClipLoader, ::testing::Bool(), test::deviceName);

}  // namespace
}  // namespace eng
