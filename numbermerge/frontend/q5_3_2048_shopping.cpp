/*
 * Builds the shop's rows from configuration and takes each purchase from press to summary. start
 * creates the rows first, which fills coinBtnArr and showToolInfo, and refreshBtnState then walks
 * those lists. A press goes through btnClick, for video rows on through watchAd, and ends in
 * award, whose closing timer frees the button and refreshes the panel. The button's canClick stays
 * false during that whole path, and closed_ stops presses once the panel is closing.
 */
#include "numbermerge/frontend/q5_3_2048_shopping.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "framework/coin_data.h"
#include "framework/global_value.h"
#include "framework/timer.h"
#include "numbermerge/frontend/front_links.h"
#include "numbermerge/frontend/front_panels.h"
#include "numbermerge/frontend/q5_3_2048_shop_bar.h"

namespace {

// The other tab's label in a light blue that reads on its dark button.
constexpr const char* kShopOtherTabLabel = "#A9C6DB";

Q5_3_2048_ShopBarBtn* buttonOf(const eng::Handle<eng::GameObject>& node) {
    eng::GameObject* object = node.get();
    return object ? object->getComponent<Q5_3_2048_ShopBarBtn>() : nullptr;
}

}  // namespace

void Q5_3_2048_Shopping::start() {
    merge_front::fitListPanel(gameObject(), ScrollNode);
    merge_front::playBoardSound("openShop");
    ShowMe();
    initShopInfo();
    refreshBtnState();
}

void Q5_3_2048_Shopping::initShopInfo() {
    auto tabs = merge_front::loadShopConfig();
    for (std::size_t t = 0; t < tabs.size(); ++t)
        for (const auto& row : tabs[t]) createShopBar(row, static_cast<int>(t));
    // With videos switched off, the panel shows a notice if its node has one.
    if (!VoskarSDK_GlobalValue::isOpenVedio)
        if (eng::GameObject* holder = totalNode.get())
            if (auto* notice = holder->find("dikuang")) notice->setActive(true);
}

void Q5_3_2048_Shopping::createShopBar(const merge_front::ShopRowConfig& row, int tab) {
    // In the first tab, rows of award kind 1 are left out when neither real nor test videos are
    // on.
    if (tab == 0 && row.awardKind == 1 && !VoskarSDK_GlobalValue::isOpenVedio && !VoskarSDK_GlobalValue::isTestVideo)
        return;
    auto index = static_cast<std::size_t>(tab);
    eng::GameObject* parent = index < ContentNode.size() ? ContentNode[index].get() : nullptr;
    eng::GameObject* pattern = shopBar.get();
    if (!parent || !pattern) return;
    eng::GameObject* copy = world().clone(pattern, parent);
    if (!copy) return;
    copy->setActive(true);
    copy->setName("row" + std::to_string(row.id));
    copy->transform().setLocalScale({1, 1, 1});
    // The copy is already among the children, so the count puts it at the end and the rows keep
    // the order of the configuration.
    copy->transform().setSiblingIndex(static_cast<int>(parent->children().size()));
    auto* bar = copy->getComponent<Q5_3_2048_ShopBar>();
    if (!bar) return;
    if (row.bgKuangKind == 0) bar->changeBgKuang(row.bgHeight, row.bgColor);
    if (row.tipKind == 1) bar->changeTip(row.tipLable, row.tipColor);
    bar->changeAward(row.awardKind, merge_front::shownAmounts(row.bundle), row.bundle);
    eng::GameObject* button = nullptr;
    if (row.btnKind == merge_front::kCoinButton) {
        button = bar->changeBtn(merge_front::kCoinButton, row.btnColor, row.priceText, row.isHot);
        // Kept so that refreshBtnState can recolour the button when the balance changes. Video
        // buttons are not in this list.
        if (button) coinBtnArr.push_back(button->handle());
    } else {
        button = bar->changeBtn(merge_front::kVideoButton, "", "0", false);
    }
    if (button) {
        if (auto* press = button->getComponent<eng::Button>()) {
            auto buttonHandle = button->handle();
            // The listener takes its own copy of the row, because the configuration is a local of
            // initShopInfo and is gone by the time of a press. The button is held by handle for
            // the same reason: it is looked up again at each press.
            press->addListener(eng::bindTo(*this, [this, buttonHandle, row] {
                if (auto* b = buttonHandle.get()) btnClick(*b, row);
            }));
        }
    }
    if (tab == 1 && row.id <= 2) {
        bar->toolInfoNode(row.id);
        // refreshBtnState works out the id from the position in this list, entry 0 being id 1, so
        // rows 1 and 2 must be created in that order.
        showToolInfo.push_back(copy->handle());
    }
}

void Q5_3_2048_Shopping::refreshBtnState() {
    merge_front::showCoinBalance(coinNode.get());
    const double balance = static_cast<double>(VoskarSDK_CoinData::coin());
    for (const auto& node : coinBtnArr) {
        auto* button = buttonOf(node);
        if (!button) continue;
        // A price equal to the balance still counts as affordable: 500 at a balance of 500 shows
        // green, 501 shows grey. This sets the look; whether the purchase goes through is decided
        // by commitCoinPurchase.
        bool affordable = button->num <= balance;
        merge_front::setPressEffect(node.get(), affordable);
        merge_front::tint(affordable ? "#11C419" : "#B3B3B3", node.get());
    }
    for (std::size_t j = 0; j < showToolInfo.size(); ++j) {
        eng::GameObject* row = showToolInfo[j].get();
        if (auto* bar = row ? row->getComponent<Q5_3_2048_ShopBar>() : nullptr)
            bar->toolInfoNode(static_cast<int>(j) + 1);
    }
}

void Q5_3_2048_Shopping::btnClick(eng::GameObject& button, const merge_front::ShopRowConfig& row) {
    auto* state = button.getComponent<Q5_3_2048_ShopBarBtn>();
    if (!state || !state->canClick || closed_) return;
    // Locked before anything is bought, so a second press on the same button cannot start another
    // purchase. Each way out must free it again: a refused purchase does so here, a successful one
    // at the end of award.
    state->canClick = false;
    if (row.btnKind == merge_front::kCoinButton) {
        if (merge_front::commitCoinPurchase(row))
            award(button, row.bundle);
        else
            state->canClick = true;
        return;
    }
    watchAd(button, row);
}

// Has three outcomes: test mode grants the bundle at once, switched-off videos just free the
// button, and otherwise the grant waits for the video request to succeed.
void Q5_3_2048_Shopping::watchAd(eng::GameObject& button, const merge_front::ShopRowConfig& row) {
    auto* state = button.getComponent<Q5_3_2048_ShopBarBtn>();
    if (VoskarSDK_GlobalValue::isTestVideo) {
        merge_front::commitVideoGrant(row);
        award(button, row.bundle);
        return;
    }
    if (!VoskarSDK_GlobalValue::isOpenVedio) {
        if (state) state->canClick = true;
        return;
    }
    auto buttonHandle = button.handle();
    merge_front::requestVideo(
        *this,
        [this, buttonHandle, row] {
            if (auto* b = buttonHandle.get()) {
                merge_front::commitVideoGrant(row);
                award(*b, row.bundle);
            }
        },
        [this, buttonHandle] {
            // No video reward: the panel says so and frees the button for another try, since
            // award, which would free it, is not reached.
            merge_front::showTip(gameObject(), "noGet");
            if (auto* b = buttonHandle.get())
                if (auto* s = b->getComponent<Q5_3_2048_ShopBarBtn>()) s->canClick = true;
        });
}

// Shows what has already been stored. The cover stays up through the summary and any coin flight
// until the last timer removes it, frees the button and redraws prices and stock.
void Q5_3_2048_Shopping::award(eng::GameObject& button, const merge_front::Grant& bundle) {
    if (auto* cover = coverLayer.get()) cover->setActive(true);
    auto buttonHandle = button.handle();
    // Copied out because bundle is a reference and the callback below can run after it has ended.
    int coins = bundle.coins;
    merge_front::showAwardTip(gameObject(), bundle, eng::bindTo(*this, [this, buttonHandle, coins] {
        // Half a second is enough without coins. When coins fly the wait grows to 1.5 s, so that
        // the flight has time to land before the refresh.
        float delay = 0.5f;
        eng::GameObject* target = coinNode ? coinNode->find("coin") : nullptr;
        if (coins > 0 && target) {
            merge_front::flyCoins(*this, *target, [this] { coinsArrived(); });
            delay = 1.5f;
        }
        VoskarSDKTimer::Once(delay, eng::bindTo(*this, [this, buttonHandle] {
                                 if (auto* state = buttonOf(buttonHandle)) state->canClick = true;
                                 if (auto* cover = coverLayer.get()) cover->setActive(false);
                                 refreshBtnState();
                             }),
                             &gameObject());
    }));
}

// Runs when the flight lands, so the shown balance changes together with the sound and the burst
// rather than at the purchase.
void Q5_3_2048_Shopping::coinsArrived() {
    merge_front::playBoardSound("coin");
    merge_front::showCoinBalance(coinNode.get());
    merge_front::burstAt(coinBoom.get(), coinNode ? coinNode->find("coin") : nullptr);
}

void Q5_3_2048_Shopping::onChooseLayerBtn(const std::string& name) {
    merge_front::TabStyle style{"#2d82b2", "#FFFFFF", "#00446b", kShopOtherTabLabel};
    merge_front::switchTab(*this, name, style, chooseLayerBtn, totalNode, canChooseLayerClick, curLayerIndex,
                           [this](int tab) {
                               // Stock and affordability are drawn again when tab 2 is chosen, as
                               // purchases may have changed them.
                               if (tab == 2) refreshBtnState();
                           });
}

void Q5_3_2048_Shopping::closeBtn() {
    if (closed_) return;
    closed_ = true;
    merge_front::playBoardSound("shopClose");
    if (callBack) {
        // The callback is moved out and cleared before the call, so it runs once even if it leads
        // back here. It runs before CloseMe, while the panel still exists.
        auto done = std::move(callBack);
        callBack = nullptr;
        done();
    }
    CloseMe();
}
