/*
 * Lists the awards in itemData as rows and runs the video that pays them again. The opener has to
 * fill itemData before start() runs, because start() builds the rows from it. A finished video
 * pays, replaces itemData with the doubled list and calls initPanel() again, so the rows follow
 * whatever itemData holds. The doubled flag keeps the extra payment to one.
 */
#include "hub/q5_block_award_dia.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kit/rules/award_summary.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/q5_block_global.h"

void Q5_BLOCK_AwardDia::start() {
    // Filled before initPanel(), which looks up each row's picture here by award type.
    iconList = {{"singleCube", sf_singleCube},
                {"coin", sf_coin},
                {"rotateCube", sf_rotateCube},
                {"pliers", sf_pliers}};
    initPanel();
    // With videos the player chooses between "again" and "close"; without them "sure" is the one
    // button of the three left on.
    bool videos = hub_services::hasVideo();
    if (auto* b = btnAgain.get()) b->setActive(videos);
    if (auto* b = btnClose.get()) b->setActive(videos);
    if (auto* b = btnSure.get()) b->setActive(!videos);
}

void Q5_BLOCK_AwardDia::RemoveAllChildren(eng::GameObject& parent) {
    for (const auto& child : parent.children()) parent.world().destroy(child.get());
}

eng::GameObject* Q5_BLOCK_AwardDia::getAwardItem(const taskAwardItem& a) {
    auto* pattern = awardItem.get();
    auto* under = content.get();
    if (!pattern || !under) return nullptr;
    eng::GameObject* copy = world().clone(pattern, under);
    if (!copy) return nullptr;
    copy->setActive(true);
    copy->transform().setLocalScale({1, 1, 1});
    copy->transform().setLocalPosition({0, 0, 0});
    auto icon = iconList.find(a.type);
    // An unknown type still gets its row and amount; the picture stays as the template has it.
    if (icon == iconList.end()) eng::logWarn("award \"", a.type, "\" has no picture");
    if (auto* image = copy->find("icon"); image && icon != iconList.end()) {
        if (auto* ui = image->getComponent<eng::UiImage>()) ui->setSprite(icon->second);
    }
    if (auto* num = copy->find("num")) {
        if (auto* label = num->getComponent<eng::Text>()) label->setText(std::to_string(a.value));
    }
    return copy;
}

void Q5_BLOCK_AwardDia::initPanel() {
    if (auto* parent = content.get()) RemoveAllChildren(*parent);
    for (const auto& a : itemData) getAwardItem(a);
    hub_services::playEffect("get_panel");
}

namespace {

// The shown awards once a video has paid them again: one line per kind, each amount doubled (the kit's
// award summary).
std::vector<taskAwardItem> doubledAwards(const std::vector<taskAwardItem>& paid) {
    // Coins of 50 and 30 merge into one line of 80, which then shows as 160.
    kit::AwardSummary summary;
    for (const auto& a : paid) summary.add(a.type, a.value);
    const kit::AwardSummary twice = summary.doubled();
    std::vector<taskAwardItem> shown;
    for (const auto& line : twice.lines()) shown.push_back({line.kind, line.amount});
    return shown;
}

}  // namespace

void Q5_BLOCK_AwardDia::videoClick(const std::string& target) {
    hub_services::playEffect("btn");
    if (doubled || readyHide) return;
    // An empty target means the dialog's own "again" button; otherwise the clicked button is
    // searched by name below this object.
    eng::GameObject* button = target.empty() ? btnAgain.get() : gameObject().find(target);
    eng::GameObject* cover = button ? button->find("videoBtnMask") : nullptr;
    // The failure callback below switches this cover on, so a button whose video failed ignores
    // further clicks.
    if (cover && cover->activeSelf()) return;
    hub_services::eventGameDot("video_award_double_show");
    eng::Handle<Q5_BLOCK_AwardDia> self = handleAs<Q5_BLOCK_AwardDia>();
    eng::Handle<eng::GameObject> coverHandle = cover ? cover->handle() : eng::Handle<eng::GameObject>{};
    hub_services::lookVideo(
        *this,
        [self] {
            auto* dia = self.get();
            // Checked again because doubled is set on success, not on the click: two clicks can
            // start two videos, and the second success must not pay.
            if (!dia || dia->doubled) return;
            dia->doubled = true;
            // Pay before doubling the list. For 50 coins already paid this stores another 50 and
            // the row then shows 100; in the other order it would store 100 more.
            hub_payout::store(hub_payout::grantOf(dia->itemData));
            dia->itemData = doubledAwards(dia->itemData);  // our own copy: the configuration keeps its values
            hub_services::eventGameDot("video_award_double_finish");
            dia->initPanel();
            if (auto* again = dia->btnAgain.get()) {
                auto h = again->handle();
                eng::Handle<eng::GameObject> sure = dia->btnSure;
                // Its endless pulse would win over the shrink and keep it over "OK".
                eng::killTweensOf(*again);
                // The callback captures handles, not the dialog, as objects may be destroyed
                // within the 0.3 seconds. "OK" grows from zero once "again" has shrunk away, so
                // the two do not overlap.
                eng::tweenScale(h, 0.0f, 0.3f).onComplete([h, sure] {
                    if (auto* gone = h.get()) gone->setActive(false);
                    if (auto* s = sure.get()) {
                        s->setActive(true);
                        s->transform().setLocalScale({0, 0, 0});
                        eng::tweenScale(s->handle(), 1.0f, 0.3f);
                    }
                });
            } else if (auto* s = dia->btnSure.get()) {
                // Without an "again" button there is no shrink to wait for, so "OK" appears at
                // once.
                s->setActive(true);
            }
            if (auto* c = dia->btnClose.get()) c->setActive(false);
        },
        [coverHandle] {
            if (auto* c = coverHandle.get()) c->setActive(true);
        });
}
