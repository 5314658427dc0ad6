#pragma once
// One entry of a game's audio table and the table itself (sound name -> entry, in the order the game lists
// them, which is the order of the take-turns music). The audio manager reads these.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

struct VoskarSDK_musInfo {
    float vol = 1;
    bool isLoop = false;
    bool isMus = false;  // music follows the music switch; effects follow the sound switch
    eng::ClipPtr clip;   // set by preloading; plays use it without loading
    float curPlayTime = 0;
    float intervalTime = 0;  // seconds after a start during which plays of the name are ignored
    bool isBgTakeTurns = false;
    std::string ABName;  // bundle holding the clip; empty: the resources
    bool isAsyn = false;
    std::string dirName;  // empty: the current game's folder

    VoskarSDK_musInfo() = default;
    VoskarSDK_musInfo(float vol_, bool isLoop_, bool isMus_, float intervalTime_ = 0,
                      eng::ClipPtr clip_ = nullptr, std::string ABName_ = {}, bool isAsyn_ = false,
                      std::string dir = {})
        : vol(vol_),
          isLoop(isLoop_),
          isMus(isMus_),
          clip(std::move(clip_)),
          intervalTime(intervalTime_),
          ABName(std::move(ABName_)),
          isAsyn(isAsyn_),
          dirName(std::move(dir)) {}

    // The two other forms are named: as constructors their argument lists would silently convert into
    // each other (a text converts to bool).
    static VoskarSDK_musInfo ByKind(bool isMus, bool isLoop, std::string dir) {
        return VoskarSDK_musInfo(1, isLoop, isMus, 0, nullptr, {}, false, std::move(dir));
    }
    static VoskarSDK_musInfo TakeTurns(float vol, std::string ABName = {}, bool isAsyn = false) {
        VoskarSDK_musInfo info(vol, false, true, 0, nullptr, std::move(ABName), isAsyn, {});
        info.isBgTakeTurns = true;
        return info;
    }
};

class VoskarSDK_SoundTable {
  public:
    using Entry = std::pair<std::string, VoskarSDK_musInfo>;

    VoskarSDK_SoundTable() = default;
    VoskarSDK_SoundTable(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries) set(entry.first, entry.second);
    }

    // Replaces an entry of the same name in place, else appends.
    void set(std::string_view name, VoskarSDK_musInfo info) {
        if (auto* known = find(name)) {
            *known = std::move(info);
            return;
        }
        entries_.emplace_back(std::string(name), std::move(info));
    }
    VoskarSDK_musInfo* find(std::string_view name) {
        for (auto& entry : entries_) {
            if (entry.first == name) return &entry.second;
        }
        return nullptr;
    }
    const VoskarSDK_musInfo* find(std::string_view name) const {
        return const_cast<VoskarSDK_SoundTable*>(this)->find(name);
    }
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

  private:
    std::vector<Entry> entries_;
};
