#include "engine/audio/audio_service.h"

#include "engine/audio/clip_loader.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"

namespace eng {

AudioService& audioService() {
    static AudioService service;
    return service;
}

ClipPtr AudioService::clip(const Resources& resources, std::string_view path) {
    auto key = Resources::normalise(path);
    if (!key || key->empty()) {
        logWarn("audio: refused clip path \"", path, "\"");
        return nullptr;
    }
    // Keyed by the file found, so spellings that differ in case or extension share one clip.
    auto file = resources.resolve(*key, {".wav", ".ogg", ".json"});
    std::string cacheKey = file ? file->string() : "missing:" + *key;
    if (auto it = clips_.find(cacheKey); it != clips_.end()) return it->second;
    ClipPtr loaded;
    if (file)
        loaded = loadClipFile(file->string(), std::filesystem::path(*key).filename().string());
    else
        logWarn("audio: no clip \"", path, "\" under ", resources.root().string());
    clips_[cacheKey] = loaded;
    return loaded;
}

AudioService& installAudio(World& world, const AudioSettings& settings) {
    AudioService& service = audioService();
    bool openLater = settings.openAfterFirstFrame && !service.system_.isDeviceOpen();
    if (!openLater && !service.system_.isDeviceOpen()) service.system_.open(settings);
    if (!service.haptics_.hasDevice()) service.haptics_.openDevice();
    // Entries left by earlier installs stay registered but step nothing: only the latest install's
    // generation drives the clock. (Removing them would need the earlier world, which may be gone.)
    int generation = ++service.generation_;
    world.addSystem(FramePhase::Update, [generation, openLater, settings, frames = 0](float realDt) mutable {
        AudioService& audio = audioService();
        if (audio.generation_ != generation) return;
        if (openLater && ++frames == 2) {
            openLater = false;
            if (!audio.system_.isDeviceOpen()) audio.system_.open(settings);
        }
        audio.system_.update(realDt);
    });
    return service;
}

}  // namespace eng
