/*
 * Turns calls on a source into a state, a position in seconds and requests to the mixer it shares
 * with its system. When a playing source starts, resumes, seeks or changes looping, its fields are
 * written first and the mixer is then asked to start it. Nothing here moves the position as time
 * passes.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/voice_mixer.h"

namespace eng {

AudioSource::AudioSource(AudioSystem& system) : mixer_(system.mixer_) {
    mixer_->attach(this);
}

AudioSource::~AudioSource() {
    mixer_->detach(this);
}

void AudioSource::setClip(ClipPtr clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setKind(SoundKind kind) {
    kind_ = kind;
    mixer_->applyVolume(*this);
}

void AudioSource::setLoop(bool loop) {
    if (loop_ == loop) return;
    loop_ = loop;
    // The channel was told how to repeat when it started; tell it again from where the clock is.
    if (state_ == State::Playing) mixer_->start(*this);
}

void AudioSource::setVolume(float volume) {
    // Clamping would let NaN through, so a non-finite volume is dropped and the earlier one stays.
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_->applyVolume(*this);
}

void AudioSource::play() {
    if (!clip_ || clip_->frames() == 0) {
        stop();
        return;
    }
    time_ = 0.0;
    state_ = State::Playing;
    startOrder_ = mixer_->nextStartOrder();
    mixer_->start(*this);
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    mixer_->release(*this);
}

void AudioSource::unpause() {
    if (state_ != State::Paused) return;
    // Takes no new start order, unlike play(), so a resumed sound keeps its age when the oldest
    // voice is cut.
    state_ = State::Playing;
    mixer_->start(*this);
}

void AudioSource::stop() {
    mixer_->release(*this);
    state_ = State::Stopped;
    time_ = 0.0;
}

void AudioSource::setTime(float seconds) {
    double length = clip_ ? clip_->length() : 0.0;
    double t = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    if (length <= 0.0) {
        t = 0.0;
    } else if (loop_) {
        // In a 2 s clip, a seek to 5 s lands on 1 s when looping and on 2 s otherwise.
        t = std::fmod(t, length);
    } else {
        t = std::min(t, length);
    }
    time_ = t;
    if (state_ == State::Playing) mixer_->start(*this);
}

}  // namespace eng
