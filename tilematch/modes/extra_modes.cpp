/*
 * Runs the timed mode's screen and registers the extra modes' components. On waking, the screen
 * loads the prop counts from storage, and on start it shows the best score. From then on, other
 * code calls it to redraw the time bar, flip the title or slide the bars in and out. Each
 * animation reports its progress through public flags and the counter finishedNum, or through a
 * resolve callback. Tween callbacks reach the screen through a handle, since it may be destroyed
 * before they run.
 */
#include "tilematch/modes/extra_modes.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/storage_mgr.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/shell/curtain.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/zapi_func.h"

namespace {

std::map<std::string, int> storedPropInfo() {
    const std::string text =
        VoskarSDK_StorageMgr::GetInstance().GetString(ZaPi_PropData::kStoreKey, "{}", true);
    const auto counts = zapi::PropCounts::parse(text, "ZaPi propValue");
    std::map<std::string, int> out;
    // Keys are the prop type's number as text. Kinds with a count of 0 are left out, which
    // getPropInfoNum reads as 0 again.
    for (const auto& row : zapi::propTable())
        if (int n = counts.count(row.propType); n > 0)
            out[std::to_string(static_cast<int>(row.propType))] = n;
    return out;
}

}  // namespace

void ZaPi_ConsumerUIManager::awake() {
    // The callback is set before closeCutrain is called, so it is in place however soon the
    // curtain uses it.
    if (auto* curtain = ZaPi_Curtain::instance.get())
        curtain->openFinisedCallBack = [] { zapi_module::play("otherModleBG"); };
    ZaPi_Func::closeCutrain();
    instance = handleAs<ZaPi_ConsumerUIManager>();
    propInfo = storedPropInfo();
    // The seconds one addTime call gives come from the prop table's entry for CONSUMETIME and
    // replace the default of 0.
    addTimeValue = zapi::propConfigOf(ZaPi_ENUM_PropType::CONSUMETIME).addTime;
}

void ZaPi_ConsumerUIManager::start() {
    // Read once, since each read also writes the record back. The value is kept in
    // initHeightesRecorder as the best score at the start of this screen.
    const int best = consumeHeightesRecorder();
    if (auto* score = curScore.get()) score->setText(std::to_string(best));
    if (auto* label = curScoreDes.get()) label->init("theHightestScore", {std::nullopt});
    initHeightesRecorder = best;
}

void ZaPi_ConsumerUIManager::onDestroy() {
    if (instance.get() == this) instance = {};
}

int ZaPi_ConsumerUIManager::consumeHeightesRecorder() const {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    const std::string text = store.GetString(kRecordKey, "0", true);
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text must be one number that is not negative: "12a" stops early, "-5" is below
    // zero, and an empty or too large number sets error. The reset to 0 is needed because "12a"
    // has already put 12 into score.
    if (error != std::errc{} || end != text.data() + text.size() || score < 0) {
        eng::logWarn("tile match timed mode: stored best score \"", text, "\" is damaged; it reads as 0");
        score = 0;
    }
    // Reading also writes: a damaged record is replaced by 0, so the warning does not come back at
    // the next read, and "007" becomes "7".
    store.SetString(kRecordKey, std::to_string(score), true);
    return score;
}

void ZaPi_ConsumerUIManager::setConsumeHeightesRecorder(int score) {
    VoskarSDK_StorageMgr::GetInstance().SetString(kRecordKey, std::to_string(score), true);
}

void ZaPi_ConsumerUIManager::setCurrentTime(float seconds) {
    currentTime_ = seconds;
    // With the defaults 60 and 356, 30 seconds give a width of 178. A total of 0 or less gives
    // width 0 instead of a division by zero.
    const float width = totleTime > 0 ? seconds / totleTime * slider_time_length : 0;
    if (auto* bar = slider_time.get()) ZaPi_Func::setHOrW(bar->transform(), 0, width);
    if (auto* glow = sliderEffect.get()) {
        const float z = glow->transform().localPosition().z;
        // For the default length the glow's x runs from -178 when empty to 178 when full. Its y is
        // set to 0 and its depth is kept.
        glow->transform().setLocalPosition({width - 178, 0, z});
    }
}

void ZaPi_ConsumerUIManager::addTime() {
    // Capped at the full bar: at 50 seconds, an addTimeValue of 15 gives 60, not 65.
    setCurrentTime(std::min(currentTime_ + addTimeValue, totleTime));
    isTimeDown = true;
}

int ZaPi_ConsumerUIManager::getPropInfoNum(const std::string& key) const {
    const auto it = propInfo.find(key);
    return it == propInfo.end() ? 0 : it->second;
}

void ZaPi_ConsumerUIManager::setPropInfo(std::map<std::string, int> counts) {
    propInfo = std::move(counts);
    // Starts from empty counts and not from the stored ones, so the map replaces the record; a
    // kind missing from it is not carried over.
    zapi::PropCounts stored;
    for (const auto& [key, count] : propInfo) {
        int type = -1;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        // A key that is not entirely a number of 0 or more is skipped for storage, yet it stays in
        // propInfo for this session.
        if (error != std::errc{} || end != key.data() + key.size() || type < 0) {
            eng::logWarn("tile match timed mode: prop key \"", key, "\" is no prop type; not stored");
            continue;
        }
        stored.change(count, static_cast<ZaPi_ENUM_PropType>(type));
    }
    VoskarSDK_StorageMgr::GetInstance().SetString(ZaPi_PropData::kStoreKey, stored.write(), true);
}

void ZaPi_ConsumerUIManager::changeShowDes() {
    eng::GameObject* title = consumeNumTitle.get();
    if (!title) return;
    // The three flags mark the stages of the flip: isTurn at its start, isTurnConsumeNumTitle at
    // the half and isTurnOver at the end. Without a title none of them is set.
    isTurn = true;
    auto self = handleAs<ZaPi_ConsumerUIManager>();
    const eng::ObjectHandle handle = title->handle();
    auto seq = eng::sequence();
    seq.append(eng::tweenScaleX(handle, 0, 0.5f))
        .appendCallback([self] {
            auto* screen = self.get();
            if (!screen) return;
            // The label changes while the title's x scale is 0, so the swap of the text is not
            // seen.
            screen->isTurnConsumeNumTitle = true;
            if (auto* label = screen->curScoreDes.get()) label->init("haveFinished", {std::nullopt});
        })
        .append(eng::tweenScaleX(handle, 1, 0.5f))
        .appendCallback([self] {
            if (auto* screen = self.get()) screen->isTurnOver = true;
        });
    seq.setTarget(handle);
}

void ZaPi_ConsumerUIManager::showNewRecorder() {
    eng::GameObject* mark = des_newRecorder.get();
    if (!mark) return;
    // The larger scale is set before the mark is shown, so it appears at 1.2 and shrinks to 1
    // instead of jumping in size.
    mark->transform().setLocalScale({1.2f, 1.2f, 1});
    mark->setActive(true);
    eng::tweenScale(mark->handle(), eng::Vec3{1, 1, 1}, 0.3f);
}

void ZaPi_ConsumerUIManager::moveAllBtnOut(std::function<void()> resolve) {
    // resolve is due after 0.3 seconds although the moves take 0.5, so it must not rely on the
    // bars having left the screen.
    if (resolve) invoke(std::move(resolve), 0.3f);
    // Counted up again by doAction, once for each of the two bars that has arrived; 2 means both
    // are in.
    finishedNum = 0;
    if (auto* top = up.get()) eng::tweenAnchorPos(top->handle(), {0, 400}, 0.5f).setEase(eng::Ease::InBack);
    if (auto* bottom = down.get())
        eng::tweenAnchorPos(bottom->handle(), {0, -400}, 0.5f).setEase(eng::Ease::InBack);
    if (auto* bar = ZaPi_BoxManager::instance.get())
        eng::tweenAnchorPos(bar->gameObject().handle(), {0, -1244}, 0.5f).setEase(eng::Ease::InBack);
}

void ZaPi_ConsumerUIManager::doAction(std::function<void()> resolve) {
    auto self = handleAs<ZaPi_ConsumerUIManager>();
    if (auto* top = up.get())
        eng::tweenAnchorPos(top->handle(), {0, 0}, 0.3f).setEase(eng::Ease::OutBack).onComplete([self] {
            auto* screen = self.get();
            if (!screen) return;
            ++screen->finishedNum;
            eng::GameObject* pig = screen->pig_value.get();
            eng::GameObject* space = screen->starDragPa.get();
            // Measured when the upper bar has arrived, and turned from world space into
            // starDragPa's own space. A value taken during the move could be out of date if the
            // pig moves with the bar.
            if (pig && space)
                screen->pigVec = space->transform().inverseTransformPoint(pig->transform().position());
        });
    // resolve depends on the lower bar alone: it is called when this move completes, not when the
    // upper one does.
    if (auto* bottom = down.get())
        eng::tweenAnchorPos(bottom->handle(), {0, 0}, 0.3f)
            .setEase(eng::Ease::OutBack)
            .onComplete([self, resolve = std::move(resolve)] {
                if (resolve) resolve();
                // The handle is looked up after resolve, because resolve may have destroyed the
                // screen.
                if (auto* screen = self.get()) ++screen->finishedNum;
            });
}

void ZaPi_ConsumerUIManager::buttonCallback(const std::string& customData) {
    if (customData != "hint") return;
    auto* bar = ZaPi_BoxManager::instance.get();
    // With 4 live tiles the hint count changes by -1; with 5, or without a box manager, the press
    // does nothing.
    if (bar && bar->liveCount() <= 4) ZaPi_PropData::ChangeProp(-1, ZaPi_ENUM_PropType::HINT);
}

void ZaPi_DefineExtraModes() {
    eng::defineComponent<ZaPi_ConsumeCubeManager>("ZaPi_ConsumeCubeManager");
    eng::defineComponent<ZaPi_battleCubeManager>("ZaPi_battleCubeManager");
    eng::defineComponent<ZaPi_battlePersonalInfo>("ZaPi_battlePersonalInfo");
    eng::defineComponent<ZaPi_consumeCubeItem>("ZaPi_consumeCubeItem");
    eng::defineComponent<ZaPi_battleCubeItem>("ZaPi_battleCubeItem");
    // The strings are the names under which the members are registered. They are separate from the
    // C++ names, so renaming a member need not change them.
    eng::defineComponent<ZaPi_ConsumerUIManager>("ZaPi_ConsumerUIManager")
        .field("btn_hint", &ZaPi_ConsumerUIManager::btn_hint)
        .field("up", &ZaPi_ConsumerUIManager::up)
        .field("down", &ZaPi_ConsumerUIManager::down)
        .field("slider_time", &ZaPi_ConsumerUIManager::slider_time)
        .field("sliderEffect", &ZaPi_ConsumerUIManager::sliderEffect)
        .field("pig_value", &ZaPi_ConsumerUIManager::pig_value)
        .field("starDragPa", &ZaPi_ConsumerUIManager::starDragPa)
        .field("consumeNumTitle", &ZaPi_ConsumerUIManager::consumeNumTitle)
        .field("des_newRecorder", &ZaPi_ConsumerUIManager::des_newRecorder)
        .field("curScoreDes", &ZaPi_ConsumerUIManager::curScoreDes)
        .field("curScore", &ZaPi_ConsumerUIManager::curScore)
        .method("buttonCallback", &ZaPi_ConsumerUIManager::buttonCallback);
}
