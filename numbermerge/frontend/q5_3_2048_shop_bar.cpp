/*
 * Draws one shop row from values its caller passes in. Each method finds its own child nodes by
 * name and leaves out those that are missing, so the methods can be called in any order and a row
 * need not have every part. changeBtn also stores the kind and price on the button, which the shop
 * panel reads later to tell whether the row is affordable.
 */
#include "numbermerge/frontend/q5_3_2048_shop_bar.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_image.h"
#include "numbermerge/frontend/front_links.h"

void Q5_3_2048_ShopBar::changeBgKuang(int height, const std::string& color) {
    auto& row = gameObject().transform();
    row.setSizeDelta({row.sizeDelta().x, static_cast<float>(height)});
    if (auto* frame = gameObject().find("bgKuang")) {
        frame->transform().setSizeDelta({frame->transform().sizeDelta().x, static_cast<float>(height)});
        merge_front::tint(color, frame);
    }
}

void Q5_3_2048_ShopBar::changeTip(const std::string& lable, const std::string& color) {
    eng::GameObject* tip = gameObject().find("tip");
    if (!tip) return;
    tip->setActive(true);
    merge_front::tint(color, tip);
    merge_front::setLabelKey(tip->find("lable"), lable);
}

void Q5_3_2048_ShopBar::changeAward(int kind, const std::vector<int>& amounts, const merge_front::Grant& bundle) {
    eng::GameObject* kinds = gameObject().find("awardKind");
    if (!kinds) return;
    // Group names count from 1 to 3. A kind outside that range hides all three groups, and the
    // method returns just below.
    for (int k = 1; k <= 3; ++k)
        if (auto* group = kinds->find("kind" + std::to_string(k))) group->setActive(k == kind);
    eng::GameObject* group = kinds->find("kind" + std::to_string(kind));
    if (!group) return;
    // Amounts go to slots by position: amounts[0] to tool1, amounts[1] to tool2. An amount without
    // a slot is not drawn.
    for (std::size_t j = 0; j < amounts.size(); ++j)
        if (auto* slot = group->find("tool" + std::to_string(j + 1)))
            merge_front::setText(slot->find("num"), merge_front::amountText(amounts[j]));
    // Kind 3 has a picture that depends on the bundle: index 0 of toolTex if it holds hammers,
    // else index 1 if it holds swaps. Both sprites must be listed.
    if (kind == 3 && toolTex.size() > 1) {
        if (auto* picture = group->find("tool1/toolPic")) {
            auto* image = picture->getComponent<eng::UiImage>();
            if (image && bundle.hammers > 0)
                image->setSprite(toolTex[0]);
            else if (image && bundle.swaps > 0)
                image->setSprite(toolTex[1]);
        }
    }
}

eng::GameObject* Q5_3_2048_ShopBar::changeBtn(int kind, const std::string& color, const std::string& num, bool isHot) {
    eng::GameObject* buttons = gameObject().find("btnKind");
    if (!buttons) return nullptr;
    eng::GameObject* chosen = nullptr;
    // Leaves one child active, the one named after the kind, such as btn1 for kind 1. Without a
    // match all are hidden and the caller gets null.
    for (const auto& child : buttons->children()) {
        bool mine = child->name() == "btn" + std::to_string(kind);
        child->setActive(mine);
        if (mine) chosen = child.get();
    }
    if (!chosen) return nullptr;
    if (kind > 0) {
        merge_front::tint(color, chosen);
        merge_front::setText(chosen->find("num"), num);
        if (auto* badge = chosen->find("bao")) badge->setActive(isHot);
    }
    if (auto* button = chosen->getComponent<Q5_3_2048_ShopBarBtn>()) {
        button->btnKind = kind;
        // The shown text doubles as the price for comparison with the balance: "500" becomes 500,
        // and text with no leading number becomes 0.
        button->num = num.empty() ? 0.0f : std::strtof(num.c_str(), nullptr);
    }
    return chosen;
}

void Q5_3_2048_ShopBar::toolInfoNode(int id) {
    eng::GameObject* stock = gameObject().find("toolNode");
    if (!stock) return;
    stock->setActive(true);
    // Id 1 reads the hammer stock and any other id the swap stock.
    int held = merge_front::readInt(id == 1 ? merge_front::kHammerKey : merge_front::kSwapKey);
    merge_front::setText(stock->find("num"), std::to_string(held));
    eng::LayoutRebuilder::forceRebuild(stock->transform());
}
