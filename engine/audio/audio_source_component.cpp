/*
 * Puts one source of the process-wide audio service on a game object and registers its template
 * fields and methods. A path set before awake is only stored and awake loads it; later changes
 * load at once. Enabling may then start the sound, while disabling and destroying stop it.
 */
#include "engine/audio/audio_source_component.h"

#include "engine/audio/audio_service.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

AudioSourceComponent::AudioSourceComponent()
    : source_(std::make_unique<AudioSource>(audioService().system())) {}

AudioSourceComponent::~AudioSourceComponent() = default;

// The path is kept even when loading fails, so clipPath() can name a sound while clip() is null.
// After awake, an empty path removes the clip.
void AudioSourceComponent::setClipPath(std::string path) {
    clipPath_ = std::move(path);
    // Before awake (template fields) the clip loads in awake, once the component is in its world.
    if (awoken_) setClip(clipPath_.empty() ? nullptr : audioService().clip(world().resources(), clipPath_));
}

void AudioSourceComponent::setClip(ClipPtr clip) {
    source_->setClip(std::move(clip));
}

void AudioSourceComponent::awake() {
    awoken_ = true;
    // An empty path leaves the source alone, so a clip given through setClip() before awake
    // survives.
    if (!clipPath_.empty()) setClip(audioService().clip(world().resources(), clipPath_));
}

void AudioSourceComponent::onEnable() {
    // play() starts nothing without a clip, so a clip named by path must have been loaded by awake
    // before this runs.
    if (playOnAwake) play();
}

void AudioSourceComponent::onDisable() {
    stop();
}

void AudioSourceComponent::onDestroy() {
    stop();
}

void registerAudioComponents() {
    using Json = nlohmann::json;
    using Setter = std::function<void(AudioSourceComponent&, const Json&, TemplateContext&)>;
    defineComponent<AudioSourceComponent>("AudioSource")
        .field("clip", Setter([](AudioSourceComponent& a, const Json& v, TemplateContext& ctx) {
                   std::string path;
                   decodeField(v, path, ctx);
                   a.setClipPath(path);
               }))
        .field("loop", Setter([](AudioSourceComponent& a, const Json& v, TemplateContext& ctx) {
                   // Begins with the present value, so the setting survives if decodeField leaves
                   // the variable alone.
                   bool loop = a.loop();
                   decodeField(v, loop, ctx);
                   a.setLoop(loop);
               }))
        .field("volume", Setter([](AudioSourceComponent& a, const Json& v, TemplateContext& ctx) {
                   float volume = a.volume();
                   decodeField(v, volume, ctx);
                   a.setVolume(volume);
               }))
        .field("kind", Setter([](AudioSourceComponent& a, const Json& v, TemplateContext& ctx) {
                   std::string kind;
                   decodeField(v, kind, ctx);
                   // The match is exact: "Music" with a capital gets the warning, and the source
                   // keeps the kind it had.
                   if (kind == "music")
                       a.setKind(SoundKind::Music);
                   else if (kind == "effect")
                       a.setKind(SoundKind::Effect);
                   else
                       ctx.warn("audio kind must be \"music\" or \"effect\", not \"" + kind + "\"");
               }))
        .field("playOnAwake", &AudioSourceComponent::playOnAwake)
        .method("Play", &AudioSourceComponent::play)
        .method("Pause", &AudioSourceComponent::pause)
        .method("Stop", &AudioSourceComponent::stop);
}

}  // namespace eng
