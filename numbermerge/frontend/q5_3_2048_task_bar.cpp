/*
 * Draws one task row from its configuration and the progress worked out for today. initInfo stores
 * the configuration first, since the other methods read it, then setInfo fetches the progress and
 * passes it to the icon, number, button and award drawing. setInfo can be called again to redraw
 * the row after a change; the tip depends on the configuration alone and is set once by initInfo.
 * Missing nodes are passed over.
 */
#include "numbermerge/frontend/q5_3_2048_task_bar.h"

#include "engine/core/game_object.h"
#include "engine/sys/clock.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_image.h"
#include "numbermerge/frontend/front_links.h"

namespace {

constexpr const char* kPictureSheetPrefix = "merge_front_task_";

eng::GameObject* childOf(const eng::Handle<eng::GameObject>& node, const char* path) {
    eng::GameObject* object = node.get();
    return object ? object->find(path) : nullptr;
}

// An empty name leaves the current picture in place, as does an object without an image.
void setSprite(eng::GameObject* object, const std::string& sprite) {
    if (!object || sprite.empty()) return;
    if (auto* image = object->getComponent<eng::UiImage>()) image->setSprite(sprite);
}

}  // namespace

void Q5_3_2048_TaskBar::initInfo(const merge_front::TaskRowConfig& row) {
    config = row;
    setInfo();
    initTipLable();
}

void Q5_3_2048_TaskBar::setInfo() {
    // Progress is worked out anew from the date stamp and the current time at each call; the three
    // fields keep the result as last drawn.
    merge_front::TaskProgress progress =
        merge_front::taskProgressFor(config, merge_front::todayStamp(), eng::nowUnixSeconds());
    isGet = progress.isGet;
    canGet = progress.canGet;
    overNum = progress.overNum;
    initIcon(isGet);
    initNumLable(overNum);
    initBtn(isGet, canGet);
    initAward(config.awardKind, isGet);
}

void Q5_3_2048_TaskBar::initTipLable() {
    std::string key = config.tip;
    std::string param;
    auto hash = key.find('#');
    // Splits the tip only if it holds exactly one '#': "play#5" gives the key "play" and the
    // parameter "5". With none, or with two or more, the whole text is the key.
    if (hash != std::string::npos && key.find('#', hash + 1) == std::string::npos) {
        param = key.substr(hash + 1);
        key = key.substr(0, hash);
    }
    merge_front::setLabelKey(childOf(panlNode, "tip"), key, param);
}

void Q5_3_2048_TaskBar::initIcon(bool claimed) {
    auto index = static_cast<std::size_t>(config.icon);
    if (config.icon >= 0 && index < textNameArr.size()) {
        // The name is put together from parts: an entry "a" gives merge_front_task_a, and
        // merge_front_task_a_hui once claimed. An icon number outside the list leaves the picture
        // alone.
        std::string sprite(kPictureSheetPrefix);
        sprite.append(textNameArr[index]).append(claimed ? "_hui" : "");
        setSprite(childOf(panlNode, "icon"), sprite);
    }
    // Entry 0 is the normal background and entry 1 the claimed one, so both must be listed.
    if (iconBg.size() > 1) setSprite(childOf(panlNode, "iconBg"), iconBg[claimed ? 1 : 0]);
}

void Q5_3_2048_TaskBar::initNumLable(int progress) {
    merge_front::setText(childOf(panlNode, "toolNode/overNum"), std::to_string(progress));
    merge_front::setText(childOf(panlNode, "toolNode/allNum"), std::to_string(config.target));
    if (auto* holder = childOf(panlNode, "toolNode")) eng::LayoutRebuilder::forceRebuild(holder->transform());
}

// Draws three states, and claimed wins over reached: a green "get", an amber "Undone", or a grey
// "geted" label with no button picture behind it.
void Q5_3_2048_TaskBar::initBtn(bool claimed, bool reached) {
    eng::GameObject* button = claimButton();
    if (!button) return;
    eng::GameObject* label = button->find("lable");
    auto* image = button->getComponent<eng::UiImage>();
    if (!claimed) {
        // Turned on again here because the claimed state switches the image off, and the same row
        // may be redrawn.
        if (image) image->setEnabled(true);
        merge_front::setPressEffect(button, true);
        merge_front::setLabelKey(label, reached ? "get" : "Undone");
        merge_front::tint(reached ? "#11C419" : "#FFB400", button);
    } else {
        merge_front::setLabelKey(label, "geted");
        merge_front::tint("#838383", label);
        if (image) image->setEnabled(false);
        merge_front::setPressEffect(button, false);
    }
}

void Q5_3_2048_TaskBar::initAward(int kind, bool claimed) {
    eng::GameObject* holder = awardNode.get();
    if (!holder) return;
    for (int k = 0; k <= 3; ++k)
        if (auto* group = holder->find("award_" + std::to_string(k))) group->setActive(k == kind);
    eng::GameObject* group = holder->find("award_" + std::to_string(kind));
    if (!group) return;
    for (std::size_t i = 0; i < config.awards.size(); ++i) {
        const auto& award = config.awards[i];
        eng::GameObject* slot = group->find(std::to_string(i + 1));
        if (!slot) continue;
        // The first award is coins for each kind except 1. That slot keeps its own picture until
        // it is claimed, while the others take theirs from awardTex.
        bool coinSlot = i == 0 && kind != 1;
        if (coinSlot) {
            if (claimed) setSprite(slot->find("Image"), "merge_front_task_coin_hui");
        } else {
            // Icons count from 1: icon 2 takes awardTex[1]. Icon 0 would wrap to a huge index
            // here, so the check on the next line must come before the lookup.
            auto tex = static_cast<std::size_t>(award.icon - 1);
            if (award.icon >= 1 && tex < awardTex.size()) setSprite(slot->find("Image"), awardTex[tex]);
            if (claimed) merge_front::tint("#b3b3b3", slot);
        }
        merge_front::setText(slot->find("num"), std::string("x").append(std::to_string(award.num)));
    }
}

eng::GameObject* Q5_3_2048_TaskBar::claimButton() const {
    return childOf(panlNode, "anniu");
}
