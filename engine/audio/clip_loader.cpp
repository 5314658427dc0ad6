/*
 * Turns a sound file or a synth description into a clip in the mixer's format. The extension picks
 * the route: recorded audio is decoded and converted through SDL, while a .json file is parsed,
 * rendered to mono floats and copied to both channels. A failure on either route gives a null
 * clip, so callers must test the pointer.
 */
#include "engine/audio/clip_loader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/mixer_library.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// At 44100 Hz this makes 2205 frames, enough for the clip to have a length above zero.
constexpr float kSilentClipSeconds = 0.05f;

std::string lowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // std::tolower is undefined for negative values other than EOF, which a signed char holds for
    // bytes above 127, hence the inner cast.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string stemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Converts raw PCM of any SDL format to the clip format.
ClipPtr toClip(std::string name, const Uint8* data, Uint32 bytes, SDL_AudioFormat format, int channels,
               int rate, const std::string& path) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                                  AudioClip::kChannels, AudioClip::kSampleRate);
    // Negative means an error, 0 that the data already has the clip format, and 1 that
    // SDL_ConvertAudio has to run.
    if (built < 0) {
        logWarn("audio: cannot convert ", path, ": ", SDL_GetError());
        return nullptr;
    }
    // SDL converts in place and the data can grow on the way, so the buffer gets len_mult times
    // the input size. 8-bit mono at 44100 Hz, for example, becomes four times as large: two bytes
    // a sample and two channels.
    std::vector<Uint8> buffer(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), data, bytes);
    size_t converted = bytes;
    if (built > 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            logWarn("audio: cannot convert ", path, ": ", SDL_GetError());
            return nullptr;
        }
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    // The division drops an odd last byte, and the copy below takes its size from the result, so
    // it stays within both buffers.
    std::vector<int16_t> samples(converted / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

ClipPtr loadRecorded(const std::string& path, std::string name, bool isWav) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    const detail::MixerLibrary* mix = detail::mixerLibraryIfLoaded();
    // QuerySpec returns how many times the device has been opened. With 0 the mixer can't decode,
    // so a loaded library alone isn't enough and control goes on to SDL's own WAV reader below.
    if (mix && mix->QuerySpec(&rate, &format, &channels) != 0) {
        // The file is closed here rather than by the mixer, which forgets to on unknown formats.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file) {
            logWarn("audio: cannot open ", path, ": ", SDL_GetError());
            return nullptr;
        }
        Mix_Chunk* chunk = mix->LoadWAV_RW(file, 0);
        SDL_RWclose(file);
        if (!chunk) {
            logWarn("audio: cannot load ", path, ": ", Mix_GetError());
            return nullptr;
        }
        // The mixer has already converted the chunk to the device's format, so the values from
        // QuerySpec describe it, whatever the file held.
        ClipPtr clip = toClip(std::move(name), chunk->abuf, chunk->alen, format, channels, rate, path);
        // toClip() copied the samples, so the chunk is freed whether or not a clip came back.
        mix->FreeChunk(chunk);
        return clip;
    }
    if (!isWav) {
        logWarn("audio: ", path, " needs the audio device open to decode");
        return nullptr;
    }
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
        logWarn("audio: cannot load ", path, ": ", SDL_GetError());
        return nullptr;
    }
    ClipPtr clip = toClip(std::move(name), data, bytes, spec.format, spec.channels, spec.freq, path);
    SDL_FreeWAV(data);
    return clip;
}

ClipPtr loadSynthFile(const std::string& path, std::string name) {
    auto read = readFile(path);
    if (!read) {
        logWarn("audio: cannot open ", read.error);
        return nullptr;
    }
    auto desc = parseSynthText(*read.bytes, path);
    if (!desc) return nullptr;
    return clipFromSynth(*desc, std::move(name));
}

}  // namespace

ClipPtr clipFromSynth(const SynthDesc& desc, std::string name) {
    std::vector<float> mono = renderSynth(desc, AudioClip::kSampleRate);
    if (mono.empty()) {
        logWarn("audio: sound \"", name, "\" has no notes, using a short silence");
        mono.assign(static_cast<size_t>(kSilentClipSeconds * AudioClip::kSampleRate), 0.0f);
    }
    return AudioClip::fromMono(std::move(name), mono);
}

ClipPtr loadClipFile(const std::string& path, std::string name) {
    if (name.empty()) name = stemOf(path);
    std::string ext = lowerExtension(path);
    if (ext == ".json") return loadSynthFile(path, std::move(name));
    if (ext == ".wav" || ext == ".ogg") return loadRecorded(path, std::move(name), ext == ".wav");
    logWarn("audio: ", path, " is not a .wav, .ogg or .json sound");
    return nullptr;
}

ClipPtr loadClip(const std::string& basePath, std::string name) {
    // The base path carries no extension, so filename() is used rather than stem(), which would
    // shorten "shot.v2" to "shot".
    if (name.empty()) name = std::filesystem::path(basePath).filename().string();
    for (const char* ext : {".wav", ".ogg", ".json"}) {
        std::string path = basePath + ext;
        // With an error code, exists() reports trouble by returning false instead of throwing, so
        // a path that can't be checked is skipped like an absent one.
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) continue;
        // A broken "coin.wav" doesn't end the search: "coin.ogg" and "coin.json" still get their
        // turn. The name is copied, not moved, because the next round may need it.
        if (ClipPtr clip = loadClipFile(path, name)) return clip;
    }
    logWarn("audio: no loadable sound at ", basePath, " (.wav, .ogg or .json)");
    return nullptr;
}

}  // namespace eng
