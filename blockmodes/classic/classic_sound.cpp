/*
 * Passes clip names to the framework's audio manager and builds the table that tells it how each
 * clip of the block family plays. play and stop hold no state here. familyTable is used while a
 * mode sets up its sounds; the classic game adds two clips of its own to the result before handing
 * it to the framework's initialisation.
 */
#include "blockmodes/classic/classic_sound.h"

#include <array>

#include "framework/audio_mgr.h"

namespace classic_sound {

namespace {

// The size is written out and has to match the list: with fewer than 39 names the rest would be
// null pointers, and familyTable would build a string_view from null; with more the code does not
// compile.
constexpr std::array<const char*, 39> kFamilyClips{"1",
                                                   "2",
                                                   "best_score",
                                                   "bg",
                                                   "blocknew",
                                                   "blockplace",
                                                   "blockwrong",
                                                   "bonus",
                                                   "box_show",
                                                   "btn",
                                                   "click",
                                                   "close",
                                                   "coins_collect",
                                                   "combo_3",
                                                   "combo_4",
                                                   "combo_5",
                                                   "combo_6",
                                                   "combo_7",
                                                   "curtain_close",
                                                   "curtain_open",
                                                   "dead",
                                                   "fail",
                                                   "game_fail2",
                                                   "get_panel",
                                                   "key",
                                                   "movefail",
                                                   "newGame",
                                                   "newRecord",
                                                   "opendoor",
                                                   "openshop",
                                                   "overNewRecord",
                                                   "result_add_score",
                                                   "success2",
                                                   "task_show",
                                                   "win",
                                                   "block_down",
                                                   "time_cd",
                                                   "heart",
                                                   "block_dark"};

}  // namespace

// An empty name is dropped here, so callers such as playClear can pass a clip name without
// checking it first.
void play(std::string_view name) {
    if (!name.empty()) VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
}

void stop(std::string_view name) {
    VoskarSDK_AudioMgr::GetInstance().StopAudio(name);
}

VoskarSDK_SoundTable familyTable(const std::string& dir) {
    VoskarSDK_SoundTable table;
    for (const char* name : kFamilyClips) {
        const std::string_view text(name);
        // The loop and music flags come from the name: "bg" gets true and true, "result_add_score"
        // true and false, "btn" false and false. dir goes into every entry.
        table.set(text, VoskarSDK_musInfo(1, text == "bg" || text == "result_add_score", text == "bg", 0,
                                          nullptr, {}, false, dir));
    }
    return table;
}

}  // namespace classic_sound
