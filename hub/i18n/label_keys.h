#pragma once
// Every label key the code and the scene templates use, per module root. Code calls getString/getLabel with
// the "code" keys; templates put the "scene" keys on their label components. Tests check that each key has
// a text in both languages of its module, and that the tables hold nothing else, so a key added to a table
// is listed here first.
#include <array>
#include <span>
#include <string_view>

namespace i18n_keys {

// Task rows show the text of their configuration's "descKey" with the target as "#0"; these are the keys
// for the task ids the games advance (an id containing the part uses its key).
struct TaskDescKey {
    std::string_view idPart;
    std::string_view descKey;
};
inline constexpr std::array<TaskDescKey, 10> kTaskDescKeys{{
    {"login", "task_desc_login"},
    {"online_over_30m", "task_desc_online"},
    {"cost_coin_800", "task_desc_cost_coin"},
    {"play_bomb_mode", "task_desc_play_bomb"},
    {"new_record_every", "task_desc_new_record"},
    {"use_props_", "task_desc_use_props"},
    {"clear_", "task_desc_clear"},
    {"coll_gem_", "task_desc_coll_gem"},
    {"sign_times_", "task_desc_sign_times"},
    {"use_pliers_", "task_desc_use_pliers"},
}};

// Q5_BLOCK
inline constexpr std::array<std::string_view, 16> kHubCodeKeys{
    "notcoin",
    "more_soon",
    "add_coin",
    "over_tip_desc",
    "over_tip_desc_bomb",
    "over_tip_desc_time",
    "task_desc_login",
    "task_desc_online",
    "task_desc_cost_coin",
    "task_desc_play_bomb",
    "task_desc_new_record",
    "task_desc_use_props",
    "task_desc_clear",
    "task_desc_coll_gem",
    "task_desc_sign_times",
    "task_desc_use_pliers",
};
inline constexpr std::array<std::string_view, 72> kHubSceneKeys{
    "loading",
    "home_normal",
    "home_difficult",
    "home_time",
    "home_sudoku",
    "home_more",
    "home_task",
    "home_sign",
    "home_store",
    "more_title",
    "more_bomb",
    "more_target",
    "more_puzzle",
    "more_wood",
    "more_bubble",
    "more_2048",
    "more_tile",
    "more_colour",
    "setting_music",
    "setting_sound",
    "setting_vibrate",
    "btn_continue",
    "btn_restart",
    "btn_home",
    "btn_levels",
    "btn_ok",
    "btn_close",
    "btn_claim",
    "btn_claimed",
    "btn_unfinished",
    "btn_double",
    "btn_claim_again",
    "btn_next",
    "btn_skip",
    "task_title",
    "task_tab_day",
    "task_tab_achieve",
    "store_title",
    "store_tab_gift",
    "store_tab_exchange",
    "store_owned",
    "store_free",
    "award_title",
    "gift_title",
    "sign_title",
    "sign_go",
    "sign_award",
    "score",
    "best",
    "level",
    "goal",
    "staging_hint",
    "gameover_title",
    "new_best",
    "revive_title",
    "revive_desc",
    "revive_coin",
    "revive_video",
    "double_coin",
    "no_thanks",
    "win_title",
    "fail_title",
    "chall_win",
    "chall_fail",
    "chall_progress",
    "weekday_0",
    "weekday_1",
    "weekday_2",
    "weekday_3",
    "weekday_4",
    "weekday_5",
    "weekday_6",
};

// Q5_BNormal
inline constexpr std::array<std::string_view, 19> kNormalCodeKeys{
    "prop_desc_singleCube",
    "prop_desc_rotateCube",
    "prop_desc_magnet",
    "notcoin",
    "over_tip_desc",
    "over_tip_desc_bomb",
    "over_tip_desc_time",
    "combo_lj3",
    "combo_lj4",
    "combo_lj5",
    "combo_lj6",
    "combo_lj7",
    "combo_lj8",
    "combo_lj9",
    "time_mode_over_bestscore",
    "time_mode_over_score_goal",
    "stars_to_gift",
    "gift_tip",
    "guide_jewel",
};
inline constexpr std::array<std::string_view, 21> kNormalSceneKeys{
    "score",        "best",         "time",         "staging_hint", "guide_skip",     "guide_drag",
    "guide_clear",  "guide_rotate", "guide_pliers", "bomb_tip",     "gameover_title", "new_best",
    "revive_title", "revive_desc",  "revive_gift",  "revive_coin",  "revive_video",   "double_coin",
    "no_thanks",    "btn_restart",  "btn_home",
};

// Q5_BPuzzle
inline constexpr std::array<std::string_view, 0> kPuzzleCodeKeys{};
inline constexpr std::array<std::string_view, 19> kPuzzleSceneKeys{
    "level",
    "hint",
    "btn_skip_level",
    "guide_skip",
    "guide_tip",
    "skip_title",
    "skip_desc",
    "btn_ok",
    "btn_cancel",
    "win_title",
    "btn_next",
    "btn_home",
    "levels_title",
    "double_coin",
    // The jewel-target mode, which has no copy of its own, shows its texts through this one.
    "jewel_goal",
    "jewel_chall_title",
    "jewel_chall_win",
    "jewel_chall_fail",
    "jewel_chall_desc",
};

// Q5_BSaveWood
inline constexpr std::array<std::string_view, 0> kSaveWoodCodeKeys{};
inline constexpr std::array<std::string_view, 16> kSaveWoodSceneKeys{
    "level",        "hint",       "btn_skip_level", "guide_skip", "guide_tip", "skip_title",
    "skip_desc",    "btn_ok",     "btn_cancel",     "win_title",  "btn_next",  "btn_home",
    "levels_title", "video_coin", "step_title",     "win_desc",
};

struct ModuleKeys {
    std::string_view root;  // resource root folder of the module's tables
    std::span<const std::string_view> code;
    std::span<const std::string_view> scene;
};

// The nine-grid copy reads the hub's folder, so its keys are the hub's.
inline constexpr std::array<ModuleKeys, 4> kModules{{
    {"Q5_BLOCK", kHubCodeKeys, kHubSceneKeys},
    {"Q5_BNormal", kNormalCodeKeys, kNormalSceneKeys},
    {"Q5_BPuzzle", kPuzzleCodeKeys, kPuzzleSceneKeys},
    {"Q5_BSaveWood", kSaveWoodCodeKeys, kSaveWoodSceneKeys},
}};

// Localised pictures each module's code or templates name (below <root>/i18n/res/sprite/<language>/).
struct ModulePictures {
    std::string_view root;
    std::span<const std::string_view> names;
};
inline constexpr std::array<std::string_view, 1> kHubPictures{"set"};
inline constexpr std::array<std::string_view, 2> kPuzzlePictures{"win_logo", "fail_logo"};
inline constexpr std::array<ModulePictures, 2> kPictures{{
    {"Q5_BLOCK", kHubPictures},
    {"Q5_BPuzzle", kPuzzlePictures},
}};

}  // namespace i18n_keys
