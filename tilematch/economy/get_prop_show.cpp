/*
 * Shows a popup with one entry per award, then sends pictures or coins flying to their targets and
 * removes itself. Show loads the popup, and SetData fills it and starts a chain of callbacks:
 * entrance tween, flyRewards, a wait of stayTime, exit tween, destruction. awards_ and entries_
 * are matched by index, which is how a flight finds the entry it starts from. Award ID 4 is the
 * coin and has its own size and flight; other IDs are handled as props.
 */
#include "tilematch/economy/get_prop_show.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/template_fields.h"
#include "engine/ui/ui_space.h"
#include "framework/coin_ani_node.h"
#include "framework/common_simple_tool.h"
#include "framework/res_mgr.h"

namespace {
constexpr float kReferenceHeight = 1280;
}

// ---------------------------------------------------------------- one entry

std::string ZaPi_GetPropItem::spriteOf(int awardId) {
    // ID 1 and any unknown ID share the default picture, so no ID is left without a sprite name.
    switch (awardId) {
        case 2:
            return "play_prop_hint";
        case 3:
            return "play_prop_shuffle";
        case 4:
            return "play_coin";
        default:
            return "play_prop_undo";
    }
}

void ZaPi_GetPropItem::SetData(const ZaPi_AwardInfo& info) {
    if (auto* image = img.get()) {
        image->setSprite(spriteOf(info.ID));
        // A coin is drawn smaller than a prop picture, so the two read as one row.
        const bool gold = info.ID == 4;
        // Size times scale gives 42 x 33.6 for a coin and 41 x 41.5 for a prop, before the scale
        // of the parents; the widths nearly agree and the coin is lower.
        image->transform().setSize(gold ? eng::Vec2{60, 48} : eng::Vec2{82, 83});
        image->transform().setLocalScale(gold ? eng::Vec3{0.7f, 0.7f, 1} : eng::Vec3{0.5f, 0.5f, 1});
        image->preserveAspect = true;
    }
    if (auto* text = lab.get()) {
        // Room enough for any 32-bit amount: x, a sign, ten digits and the final zero make 13.
        char amount[24];
        std::snprintf(amount, sizeof amount, "x%d", info.Num);
        text->setText(amount);
    }
}

// ---------------------------------------------------------------- the popup

ZaPi_GetPropShow* ZaPi_GetPropShow::Show(eng::GameObject& parent, const std::vector<ZaPi_AwardInfo>& awards,
                                         eng::GameObject* coinTarget) {
    eng::GameObject* popup = VoskarSDK_ResMgr::GetInstance().Load<eng::GameObject>(kTemplate, true, false);
    if (!popup) return nullptr;
    popup->transform().setParent(&parent.transform(), false);
    popup->transform().setLocalScale(eng::Vec3::one());
    auto* show = popup->getComponent<ZaPi_GetPropShow>();
    // The template was already instantiated, so without the component it has to be destroyed or it
    // would stay in the scene with nothing to remove it.
    if (!show) {
        popup->world().destroy(popup);
        return nullptr;
    }
    // Set before SetData starts the chain, though it is read only in flyRewards; without it coins
    // do not fly.
    if (coinTarget) show->coinTarget = coinTarget->handle();
    show->SetData(awards);
    return show;
}

void ZaPi_GetPropShow::SetData(const std::vector<ZaPi_AwardInfo>& awardInfoArr) {
    awards_ = awardInfoArr;
    auto* templ = getPropItemPre.get();
    auto* parent = itemPa.get();
    if (templ && parent) {
        for (const auto& award : awardInfoArr) {
            eng::GameObject* entry = world().clone(templ, parent);
            if (!entry) continue;
            entry->setActive(true);
            entry->transform().setLocalScale({1.6f, 1.6f, 1});
            entry->transform().setLocalPosition({0, 0, 0});
            if (auto* item = entry->getComponent<ZaPi_GetPropItem>()) item->SetData(award);
            entries_.push_back(entry->handle());
        }
    }
    // Runs even with no entries, as the chain is also what destroys the popup.
    DoAction();
}

eng::Handle<eng::CanvasGroup> ZaPi_GetPropShow::group() {
    // Looked up on first use, so a popup that neither fades in nor out gets no CanvasGroup from
    // here.
    if (!canvasGroup)
        canvasGroup = gameObject().getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
    return canvasGroup;
}

void ZaPi_GetPropShow::DoAction() {
    tween = {};
    sequence = {};
    gameObject().setActive(true);
    // posYPct is a fraction of the 1280 reference height: 0.1 places the popup at y = 128.
    // Entrances that move overwrite it with initPos.
    transform().setLocalPosition({0, posYPct * kReferenceHeight, 0});
    _showAction();
}

void ZaPi_GetPropShow::_showAction() {
    auto self = gameObject().handle();
    const float d = duration();
    // Passed to each entrance as its completion, so rewards take off when the popup has fully
    // arrived, and stayTime counts from there.
    auto shown = [this] {
        flyRewards();
        invoke([this] { _hideAction(); }, stayTime);
    };
    switch (showType) {
        case VoskarSDK_ToasShowType::Scale:
            transform().setLocalScale({0, 0, 1});
            tween = eng::tweenScale(self, 1, d).setEase(eng::Ease::OutBack).onComplete(shown);
            break;
        case VoskarSDK_ToasShowType::Fade:
            group()->alpha = 0;
            tween = eng::tweenFade(group(), 1, d).setEase(eng::Ease::OutBack).onComplete(shown);
            break;
        case VoskarSDK_ToasShowType::MoveUp:
            transform().setLocalPosition({initPos.x, initPos.y, 0});
            tween = eng::tweenLocalMove(self, {initPos.x, initPos.y + moveDis, 0}, d)
                        .setEase(eng::Ease::OutBack)
                        .onComplete(shown);
            break;
        case VoskarSDK_ToasShowType::FadeAndMoveUp:
            transform().setLocalPosition({initPos.x, initPos.y, 0});
            group()->alpha = 0;
            // The move and the fade run together, and the callback sits on the sequence, so it
            // runs once, after both have ended.
            sequence = eng::sequence();
            sequence
                .append(eng::tweenLocalMove(self, {initPos.x, initPos.y + moveDis, 0}, d)
                            .setEase(eng::Ease::OutBack))
                .join(eng::tweenFade(group(), 1, d))
                .setTarget(self)
                .onComplete(shown);
            break;
    }
}

void ZaPi_GetPropShow::_hideAction() {
    auto self = gameObject().handle();
    const float d = duration();
    // Ends the popup's life; objects meant to last longer must not be its children.
    auto gone = [this] { world().destroy(&gameObject()); };
    const eng::Vec3 at = transform().localPosition();
    switch (hideType) {
        case VoskarSDK_ToasShowType::Scale:
            tween = eng::tweenScale(self, 0, d).setEase(eng::Ease::InBack).onComplete(gone);
            break;
        case VoskarSDK_ToasShowType::Fade:
            tween = eng::tweenFade(group(), 0, d).onComplete(gone);
            break;
        case VoskarSDK_ToasShowType::MoveUp:
            tween = eng::tweenLocalMove(self, {initPos.x, initPos.y + moveDis, 0}, d)
                        .setEase(eng::Ease::InBack)
                        .onComplete(gone);
            break;
        case VoskarSDK_ToasShowType::FadeAndMoveUp:
            // Continues upward from where the popup stands: resting at y = 100 with moveDis 100,
            // it leaves towards 200.
            sequence = eng::sequence();
            sequence
                .append(eng::tweenLocalMove(self, {at.x, at.y + moveDis, 0}, d).setEase(eng::Ease::InBack))
                .join(eng::tweenFade(group(), 0, d))
                .setTarget(self)
                .onComplete(gone);
            break;
    }
}

void ZaPi_GetPropShow::flyRewards() {
    auto* target = coinTarget.get();
    for (size_t i = 0; i < awards_.size() && i < entries_.size(); ++i) {
        auto* entry = entries_[i].get();
        if (!entry || awards_[i].Num <= 0) continue;
        if (awards_[i].ID != 4) {
            // propTarget is optional and may return null for an award; in both cases that prop
            // simply does not fly.
            if (eng::GameObject* button = propTarget ? propTarget(awards_[i].ID) : nullptr)
                flyProp(*entry, awards_[i].ID, *button);
            continue;
        }
        if (!target) continue;
        VoskarSDK_CommonSimpleTool::ShowCoinAni(
            VoskarSDK_CoinAniNodeData(VoskarSDK_CoinAniNode::OverlayPositionOf(*entry),
                                      VoskarSDK_CoinAniNode::OverlayPositionOf(*target)));
    }
}

void ZaPi_GetPropShow::flyProp(const eng::GameObject& entry, int awardId, eng::GameObject& target) {
    eng::Transform* under = transform().parent();
    if (!under) return;
    eng::GameObject* flier = world().createObject("flyProp");
    // Placed beside the popup rather than under it, so the flight goes on if the popup is
    // destroyed first.
    flier->transform().setParent(under, false);
    flier->transform().setSize({82, 83});
    auto* image = flier->addComponent<eng::UiImage>();
    image->setSprite(ZaPi_GetPropItem::spriteOf(awardId));
    image->preserveAspect = true;
    // Set after the parent, as a world position, so the flight starts on the entry whatever the
    // parent's own place.
    flier->transform().setPosition(entry.transform().position());
    flier->transform().setLocalScale({0.8f, 0.8f, 1});
    // The completion takes the world and a handle instead of this, because the popup can be gone
    // when the flier lands.
    eng::World* in = &world();
    const eng::ObjectHandle self = flier->handle();
    // The button may sit on another canvas than the popup (a panel's): aim at where it shows.
    eng::tweenMove(self, eng::UiSpace::positionOf(target, under->gameObject()), kPropFlight)
        .setEase(eng::Ease::InQuad)
        .onComplete([in, self] {
            if (eng::GameObject* gone = self.get()) in->destroy(gone);
        });
    // Shrinks from 0.8 to 0.5 over the same time as the move; only the move's completion destroys
    // the flier.
    eng::tweenScale(self, 0.5f, kPropFlight);
}

void ZaPi_DefineRewardPopup() {
    // Builds the decoder for one enum member, so showType and hideType accept the same four names.
    auto kind = [](auto member) {
        return [member](ZaPi_GetPropShow& popup, const nlohmann::json& v, eng::TemplateContext& ctx) {
            eng::ui_fields::decodeEnum(v, popup.*member, ctx,
                                       {{"Scale", VoskarSDK_ToasShowType::Scale},
                                        {"Fade", VoskarSDK_ToasShowType::Fade},
                                        {"MoveUp", VoskarSDK_ToasShowType::MoveUp},
                                        {"FadeAndMoveUp", VoskarSDK_ToasShowType::FadeAndMoveUp}});
        };
    };
    eng::defineComponent<ZaPi_GetPropItem>("ZaPi_GetPropItem")
        .field("img", &ZaPi_GetPropItem::img)
        .field("lab", &ZaPi_GetPropItem::lab);
    eng::defineComponent<ZaPi_GetPropShow>("ZaPi_GetPropShow")
        .field("showType", kind(&ZaPi_GetPropShow::showType))
        .field("hideType", kind(&ZaPi_GetPropShow::hideType))
        .field("stayTime", &ZaPi_GetPropShow::stayTime)
        .field("speed", &ZaPi_GetPropShow::speed)
        .field("posYPct", &ZaPi_GetPropShow::posYPct)
        .field("getPropItemPre", &ZaPi_GetPropShow::getPropItemPre)
        .field("itemPa", &ZaPi_GetPropShow::itemPa)
        .field("initPos", &ZaPi_GetPropShow::initPos)
        .field("time", &ZaPi_GetPropShow::time)
        .field("moveDis", &ZaPi_GetPropShow::moveDis);
}
