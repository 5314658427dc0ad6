/*
 * Prepares the hub and then enters the next scene: start carries old values over, loads the tasks,
 * runs the hub's setup and, 0.3 s later, begins the background load. The loaded scene is held
 * until the bar has been filled. Both update and the final tween move the bar, but only the end of
 * the tween, or a missing bar, lets the scene in.
 */
#include "hub/q5_block_loading.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "framework/scenes_mgr.h"
#include "framework/timer.h"
#include "hub/block_mode_links.h"
#include "hub/hub_prefs.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_global.h"

namespace {

struct OldKey {
    const char* from;
    const char* to;
};
constexpr OldKey kOldKeys[] = {
    {"playerCoinNumber", "Key_Gold"},
    {"bestscore_classic", "KAVU_best_score"},
    {"bestscore_plus", "KAVU_difficult_best_score"},
    {"bestscore_bomb", "KAVU_bomb_best_score"},
    {"bestscore_timer", "KAVU_time_best_score"},
};

}  // namespace

void Q5_BLOCK_Loading::start() {
    // The width divides below, so it is kept at 1 or more. A 1080 by 2340 screen gives a height of
    // 2340 * 720 / 1080 = 1560.
    int w = std::max(1, eng::Screen::width());
    renderWidth = 720;
    renderHeight = static_cast<int>(std::lround(eng::Screen::height() * 720.0 / w));
    // The copy comes before the mode hooks, so whatever they read from the new keys is already
    // there.
    oldBlockData();
    initTaskData();
    Q5_BLOCK_Global::init();
    hub_services::eventGameDot("loading_start");
    if (Q5_BLOCK_ModeLinks::checkInitClassicLanguage) Q5_BLOCK_ModeLinks::checkInitClassicLanguage();
    Q5_BLOCK_i18nMgr::checkInit();
    if (Q5_BLOCK_ModeLinks::initClassic) Q5_BLOCK_ModeLinks::initClassic();
    invoke([this] { init(); }, 0.3f);
}

void Q5_BLOCK_Loading::oldBlockData() {
    if (Q5_BLOCK_Global::getBool(Q5_BLOCK_Global::OLD_DATA_FLAG)) return;
    // The flag goes first: an interrupted copy is not repeated over newer data.
    Q5_BLOCK_Global::setBool(Q5_BLOCK_Global::OLD_DATA_FLAG, true);
    for (const auto& key : kOldKeys) {
        int value = hub_prefs::getInt(key.from);
        // A missing, zero or negative old value must not overwrite the new key. Others change from
        // a number to text: 1200 is stored as "1200".
        if (value <= 0) continue;
        hub_prefs::setString(key.to, std::to_string(value));
        // A classic score above zero shows that the player knows the game, so its guide is marked
        // as done, through the mode's hook if one is set.
        if (std::string_view(key.from) == "bestscore_classic") {
            if (Q5_BLOCK_ModeLinks::setClassicGuideDone)
                Q5_BLOCK_ModeLinks::setClassicGuideDone();
            else
                Q5_BLOCK_Global::setBool("KAVU_game_guide", true);
        }
    }
}

void Q5_BLOCK_Loading::loadTaskConfig(const std::string& text) {
    // Both lists exist from the start, so unreadable text still leaves a configuration, only
    // without tasks. Other names in the text are ignored.
    TaskConfig config{{"day", {}}, {"achieve", {}}};
    auto parsed = eng::parseOrderedJson(text, "task configuration");
    if (!parsed || !parsed->is_object()) {
        eng::logWarn("task configuration unreadable; no tasks this run");
    } else {
        for (auto& [name, list] : config) {
            auto it = parsed->find(name);
            if (it == parsed->end() || !it->is_array()) {
                eng::logWarn("task configuration has no \"", name, "\" list");
                continue;
            }
            for (const auto& entry : *it) list.push_back(hub_records::taskFrom(entry));
        }
    }
    Q5_BLOCK_Global::taskConfig = std::move(config);
    // Works on the static configuration, so it has to follow the assignment.
    Q5_BLOCK_Global::applyTaskVisibility();
}

void Q5_BLOCK_Loading::initTaskData() {
    auto text = world().resources().loadText(taskTxt);
    if (!text) eng::logWarn("task configuration ", taskTxt, " is missing");
    // A missing file goes on as empty text and ends in the unreadable case of loadTaskConfig.
    loadTaskConfig(text.value_or(std::string()));
}

void Q5_BLOCK_Loading::init() {
    // The load and the tween may end after this component is gone, so their callbacks hold a
    // handle and test it.
    eng::Handle<Q5_BLOCK_Loading> self = handleAs<Q5_BLOCK_Loading>();
    ScenesMgr::GetInstance().LoadSceneAsyn(
        jumpScene,
        [self](eng::SceneLoad load) {
            auto* loading = self.get();
            if (!loading) return;
            loading->held_ = load;
            loading->isPreLoadSceneOver = true;
            auto* image = loading->bar.get();
            auto finish = [self] {
                if (auto* done = self.get()) done->held_.setAllowActivation(true);
                hub_services::eventGameDot("loading_end");
            };
            if (!image) {
                finish();
                return;
            }
            eng::tweenFillAmount(loading->bar, 1.0f, 0.8f).onComplete(finish);
        },
        true);
    // A nonzero id means the timer already runs; a second one would count the minutes twice. Each
    // call adds 1 per 60 s, so a target of 30 takes half an hour.
    if (onlineTimerId == 0) {
        onlineTimerId = VoskarSDKTimer::Forever(
            [] { Q5_BLOCK_Global::addTaskNum("day", "online_over_30m", 1); }, 60.0f, 60.0f);
    }
}

void Q5_BLOCK_Loading::update() {
    if (entered) return;
    auto* image = bar.get();
    if (!image) return;
    // Creeps forward by a small random step per frame: a draw of 0.4 adds 0.002. The cap keeps the
    // fill at 1 while the scene is still loading.
    image->fill.amount = std::min(1.0f, image->fill.amount + eng::random().value() * 0.005f);
    // This flag only ends the creeping; it does not activate the scene.
    if (image->fill.amount >= 1.0f && isPreLoadSceneOver) entered = true;
}
