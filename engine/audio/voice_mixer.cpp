/*
 * Assigns playing sources to a fixed set of channels and keeps each source's position on a clock
 * of its own. start() finds or steals a channel and hands the clip's samples to the device;
 * advance() moves the clocks and decides when a sound loops or ends, without asking the device.
 * The owner table and each source's channel_ mirror each other and must change together. Device
 * calls are skipped while no device is open, but the bookkeeping continues, so restartAll() can
 * pick sounds up at their current position.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"

namespace eng::detail {

// Both tables hold raw pointers, so a source must be detached before it is destroyed.
void VoiceMixer::detach(AudioSource* source) {
    release(*source);
    std::erase(sources_, source);
}

// Only returns a free index; start() records the new owner. Stealing relies on there being at
// least one voice, which setVoiceCount() ensures.
int VoiceMixer::acquireChannel() {
    auto free = std::find(owners_.begin(), owners_.end(), nullptr);
    if (free != owners_.end()) return static_cast<int>(free - owners_.begin());

    // Every voice is busy: cut the oldest effect, or the oldest music when only music plays. A new
    // sound is what the player just caused, so it wins over one that has been going for a while.
    auto older = [](const AudioSource* a, const AudioSource* b) {
        bool aEffect = a->kind_ == SoundKind::Effect;
        bool bEffect = b->kind_ == SoundKind::Effect;
        // With music started 1st and effects 5th and 7th, the 5th is cut even though the music is
        // older.
        if (aEffect != bEffect) return aEffect;
        return a->startOrder_ < b->startOrder_;
    };
    AudioSource* victim = *std::min_element(owners_.begin(), owners_.end(), older);
    logDebug("audio: all ", owners_.size(), " voices busy, cutting the oldest");
    // Read first, because release() resets it to -1.
    int channel = victim->channel_;
    release(*victim);
    victim->state_ = AudioSource::State::Stopped;
    victim->time_ = 0.0;
    return channel;
}

void VoiceMixer::start(AudioSource& source) {
    // A source that already holds a channel restarts on it, so replaying a sound never cuts
    // another.
    if (source.channel_ < 0) {
        int channel = acquireChannel();
        owners_[channel] = &source;
        source.channel_ = channel;
    }
    playOnDevice(source);
}

void VoiceMixer::playOnDevice(AudioSource& source) {
    // With the position at the start, the channel itself repeats a looping clip; from anywhere else
    // it plays the rest once and advance() re-issues the full loop when the clock wraps.
    const auto& samples = source.clip_->samples();
    size_t frame = std::min(static_cast<size_t>(std::lround(source.time_ * AudioClip::kSampleRate)),
                            source.clip_->frames());
    // Set even without a device, since advance() reads it to decide whether a wrap needs a
    // restart.
    source.channelLoops_ = source.loop_ && frame == 0;
    if (!deviceOpen_) return;

    int channel = source.channel_;
    const detail::MixerLibrary* mix = mixerLibraryIfLoaded();
    // The channel must be silent before its chunk is rewritten, as the mixer may still be reading
    // it.
    mix->HaltChannel(channel);
    Mix_Chunk& chunk = chunks_[channel];
    // Marks the buffer as not owned by the chunk: the samples belong to the clip, which has to
    // outlive playback.
    chunk.allocated = 0;
    chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())) +
                 frame * AudioClip::kChannels * sizeof(int16_t);
    chunk.alen = static_cast<Uint32>((samples.size() - frame * AudioClip::kChannels) * sizeof(int16_t));
    chunk.volume = MIX_MAX_VOLUME;
    // Set before playing, or the sound could begin at the level left by the channel's previous
    // owner.
    applyVolume(source);
    if (chunk.alen == 0) return;
    // -1 loops forever and 0 plays once; the final -1 sets no time limit. On failure the source
    // keeps its channel and its clock runs on as if audible.
    if (mix->PlayChannelTimed(channel, &chunk, source.channelLoops_ ? -1 : 0, -1) < 0) {
        logDebug("audio: channel ", channel, " did not start: ", Mix_GetError());
    }
}

void VoiceMixer::release(AudioSource& source) {
    if (source.channel_ < 0) return;
    if (deviceOpen_) mixerLibraryIfLoaded()->HaltChannel(source.channel_);
    owners_[source.channel_] = nullptr;
    source.channel_ = -1;
}

void VoiceMixer::applyVolume(const AudioSource& source) {
    if (!deviceOpen_ || source.channel_ < 0) return;
    // Volume 0.5 under a master of 0.5 gives 0.25, which is 32 of SDL_mixer's 128 steps.
    float level = std::clamp(source.volume_ * masterVolume(source.kind_), 0.0f, 1.0f);
    mixerLibraryIfLoaded()->Volume(source.channel_, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void VoiceMixer::advance(double dt) {
    for (AudioSource* source : sources_) {
        if (source->state_ != AudioSource::State::Playing) continue;
        double length = source->clip_->length();
        source->time_ += dt;
        if (source->time_ < length) continue;
        // A looping clip of zero length is stopped instead, since fmod() by zero gives NaN.
        if (source->loop_ && length > 0.0) {
            source->time_ = std::fmod(source->time_, length);
            if (!source->channelLoops_) {
                // Restart the channel on the full looping clip; the clock keeps the true remainder.
                double remainder = source->time_;
                // playOnDevice() derives its start frame from time_, and only frame 0 turns on
                // channel looping; later wraps then leave the channel alone.
                source->time_ = 0.0;
                playOnDevice(*source);
                source->time_ = remainder;
            }
        } else {
            release(*source);
            source->state_ = AudioSource::State::Stopped;
            source->time_ = 0.0;
        }
    }
}

void VoiceMixer::setDeviceOpen(bool open) {
    if (deviceOpen_ && !open) mixerLibraryIfLoaded()->HaltChannel(-1);
    deviceOpen_ = open;
}

void VoiceMixer::setVoiceCount(int voices) {
    size_t count = static_cast<size_t>(std::max(1, voices));
    // Owners above the new count are released before the tables shrink, so no source keeps an
    // index past the end: going from 8 to 4 stops channels 4 to 7.
    for (size_t channel = count; channel < owners_.size(); ++channel) {
        if (AudioSource* owner = owners_[channel]) {
            release(*owner);
            owner->state_ = AudioSource::State::Stopped;
            owner->time_ = 0.0;
        }
    }
    owners_.resize(count, nullptr);
    chunks_.resize(count, Mix_Chunk{});
}

int VoiceMixer::voicesInUse() const {
    return static_cast<int>(
        std::count_if(owners_.begin(), owners_.end(), [](auto* s) { return s != nullptr; }));
}

void VoiceMixer::restartAll() {
    for (AudioSource* owner : owners_) {
        if (owner) playOnDevice(*owner);
    }
}

void VoiceMixer::setMasterVolume(SoundKind kind, float volume) {
    if (!std::isfinite(volume)) return;
    master_[static_cast<int>(kind)] = std::clamp(volume, 0.0f, 1.0f);
    // Sources without a channel need no update, as playOnDevice() applies the volume when they
    // start.
    for (AudioSource* owner : owners_) {
        if (owner) applyVolume(*owner);
    }
}

}  // namespace eng::detail
