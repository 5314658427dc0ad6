#include "blockmodes/classic/classic_sound.h"

#include <map>
#include <string>

#include "blockmodes/common/block_mode_store.h"
#include "engine/audio/audio_source_component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "hub/hub_services.h"

namespace classic_sound {

namespace {

eng::Handle<eng::GameObject> owner_;
std::map<std::string, eng::Handle<eng::AudioSourceComponent>, std::less<>> sources_;

bool switchOn(std::string_view key) {
    return block_store::getString(key, "1") != "0";
}

}  // namespace

void attach(eng::GameObject* owner) {
    owner_ = owner ? owner->handle() : eng::Handle<eng::GameObject>();
    sources_.clear();
}

void play(std::string_view name) {
    eng::GameObject* owner = owner_.get();
    if (!owner || name.empty()) return;
    const bool music = name == "bg";
    // One-shot effects go through the hub's sound service; the mode keeps only its looping sources here.
    if (!music && name != "result_add_score") {
        hub_services::playEffect(name);
        return;
    }
    if (!switchOn(music ? "Key_BgMusic" : "Key_Sound")) return;
    auto found = sources_.find(name);
    eng::AudioSourceComponent* source = found != sources_.end() ? found->second.get() : nullptr;
    if (!source) {
        eng::GameObject* holder = owner->world().createObject(eng::cat("sound_", name), owner);
        source = holder->addComponent<eng::AudioSourceComponent>();
        source->setClipPath(eng::cat("Q5_BLOCK/audio/", name));
        source->setLoop(music || name == "result_add_score");
        sources_[std::string(name)] = source->handleAs<eng::AudioSourceComponent>();
    }
    source->play();
}

void stop(std::string_view name) {
    auto found = sources_.find(name);
    if (found == sources_.end()) return;
    if (auto* source = found->second.get()) source->stop();
}

}  // namespace classic_sound
