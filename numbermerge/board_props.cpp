// The hammer and swap props, the swap card and the prop bar of the board's controller.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/coin_data.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "numbermerge/board_game.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/merge_data.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/merge_sound.h"
#include "numbermerge/merge_toast.h"
#include "numbermerge/piece_views.h"
#include "numbermerge/rules/rewards.h"
#include "numbermerge/template_cache.h"
#include "platform/sdk_manager.h"

namespace {

VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

// Index 0 is the hammer and 1 the swap in these tables, and also in toolPriceArr and toolStateArr.
// Change the order in all of them or in none.
constexpr const char* kStockKeys[2] = {merge_keys::HammerTool, merge_keys::ChangeTool};
constexpr const char* kPropFrames[2] = {"allToolNode/tools/chuizi", "allToolNode/tools/change"};
// Longer than the stock table: entries 2 and 3 are the swap card and the video button, which have
// no stock key or price. Code that indexes both tables must stay with 0 and 1.
constexpr const char* kToolButtons[4] = {"allToolNode/tools/chuizi", "allToolNode/tools/change",
                                         "allToolNode/tools/changeCard", "allToolNode/tools/shipinBtn"};

bool videosAvailable() {
    return VoskarSDK_GlobalValue::isOpenVedio || VoskarSDK_GlobalValue::isTestVideo;
}

}  // namespace

// The tapped cell reaches the controller through the shared Config::chooseIndex, which must be set
// before this runs. It is copied into members because _cancleToolUse resets the shared one to -1.
void Q5_3_2048_3_Game1::_toolUseEvent() {
    chooseRowIndex = Q5_3_2048_3_Config::chooseIndex.row;
    chooseColIndex = Q5_3_2048_3_Config::chooseIndex.col;
    firePiece(chooseColIndex);
}

// Picks one of three looks: stock left shows the count, no stock but enough coins shows the price,
// neither shows a plus sign. With stock 3 the badge reads 3 whatever the balance; with stock 0, a
// price of 100 and 100 coins it shows the price. The order is the one payForProp uses, so the
// badge tells what the next use will take.
void Q5_3_2048_3_Game1::refreshBadge(int index) {
    eng::GameObject* button = gameObject().find(kToolButtons[index]);
    if (!button) return;
    const int stock = store().GetInt(kStockKeys[index], 0, false);
    eng::GameObject* tool = button->find("tool");
    eng::GameObject* price = button->find("coinNode");
    bool usable = true;
    if (stock > 0) {
        if (tool) tool->setActive(true);
        if (price) price->setActive(false);
        merge_view::setText(*button, "tool/num", std::to_string(stock));
    } else if (VoskarSDK_CoinData::coin() >= Q5_3_2048_3_Config::toolPriceArr[static_cast<size_t>(index)]) {
        if (tool) tool->setActive(false);
        if (price) price->setActive(true);
        merge_view::setText(*button, "coinNode/price",
                            std::to_string(Q5_3_2048_3_Config::toolPriceArr[static_cast<size_t>(index)]));
    } else {
        usable = false;
        if (tool) tool->setActive(true);
        if (price) price->setActive(false);
        merge_view::setText(*button, "tool/num", "+");
    }
    // _useTool reads this flag to choose between arming the prop and opening the shop. It is a
    // snapshot, so payForProp still checks again when the prop is used.
    Q5_3_2048_3_Config::toolStateArr[static_cast<size_t>(index)] = usable;
}

void Q5_3_2048_3_Game1::refreshCardBadges() {
    eng::GameObject* card = gameObject().find(kToolButtons[2]);
    if (!card) return;
    const int count = store().GetInt(merge_keys::ChangeCardNum, 0, false);
    // Writing the count straight back gives the key a stored 0 when it was not there yet.
    store().SetInt(merge_keys::ChangeCardNum, count, false);
    merge_view::setActive(*card, "shipin", count <= 0);
    merge_view::setActive(*card, "yuan", count > 0);
    if (count > 0) merge_view::setText(*card, "yuan/num", std::to_string(count));
}

void Q5_3_2048_3_Game1::initToolInfo() {
    refreshCoins();
    refreshBadge(0);
    refreshBadge(1);
    refreshCardBadges();
}

// Badges are refreshed before the name is looked at, so that _useTool decides on the present stock
// and balance. The props also need canFire, which is off while a piece or an animation is under
// way; pause does not.
void Q5_3_2048_3_Game1::_useToolClick(const std::string& eveName) {
    if (gameLose) return;
    initToolInfo();
    if (eveName == "set") {
        // Has to be set before _btnsStateChange, which reads it and keeps the pause button enabled
        // for this value.
        useToolIndex = "set";
        _btnsStateChange();
        _showPauseLayer();
    } else if (eveName == "chuizi") {
        if (canFire) _useTool(0);
    } else if (eveName == "jiaohuan") {
        if (canFire) _useTool(1);
    } else if (eveName == "shipin") {
        if (!adBtnCanClick) return;
        // Cleared before the video is asked for, so a second press cannot ask for another one.
        adBtnCanClick = false;
        watchAd();
    }
}

// Works from useToolIndex alone, so assign that first. The hammer and swap buttons are left out on
// purpose of the rule: they stay pressable while a prop is armed, which lets a press put it down
// or switch to the other.
void Q5_3_2048_3_Game1::_btnsStateChange() {
    const bool all = useToolIndex == "null";
    for (int i = 2; i < 4; ++i)
        if (eng::GameObject* button = gameObject().find(kToolButtons[i]))
            if (auto* b = button->getComponent<eng::Button>()) b->interactable = all;
    if (eng::GameObject* pause = gameObject().find("topNode/set"))
        if (auto* b = pause->getComponent<eng::Button>()) b->interactable = all || useToolIndex == "set";
}

void Q5_3_2048_3_Game1::setPropFrame(int index, bool armed) {
    eng::GameObject* frame = gameObject().find(kPropFrames[index]);
    if (!frame) return;
    merge_view::setActive(*frame, "Image", !armed);
    merge_view::setActive(*frame, "daoju", armed);
    if (auto* image = frame->getComponent<eng::UiImage>())
        image->setSprite(armed ? "merge_prop_on" : "merge_prop");
}

// The order of the tests matters. A prop that cannot be paid for goes to the shop, but only when
// nothing is armed; pressing the armed prop again puts it down; any other press arms it. With the
// hammer armed, a press on the swap changes over directly, without going through _cancleToolUse.
void Q5_3_2048_3_Game1::_useTool(int index) {
    const std::string name = index == 0 ? "chuizi" : "jiaohuan";
    if (index == 0) {
        for (merge::CellPos cell : changePieceArr)
            if (auto* piece = pieceAt(cell)) piece->showChooseKuang(false);
        // The frames are switched off first, since the list is the record of which pieces are
        // showing one.
        changePieceArr.clear();
    }
    if (!Q5_3_2048_3_Config::toolStateArr[static_cast<size_t>(index)]) {
        if (useToolIndex == "null") _showShopLayer();
        return;
    }
    if (useToolIndex == name) {
        _cancleToolUse(name, false);
        return;
    }
    useToolIndex = name;
    _touchTime(false);
    _useToolAction(index);
}

int Q5_3_2048_3_Game1::occupiedVisible() const {
    return merge::kRows * merge::kCols - board_.blankCount();
}

void Q5_3_2048_3_Game1::_useToolAction(int index) {
    if (auto* group = mapNode_ ? mapNode_->getComponent<eng::CanvasGroup>() : nullptr) group->alpha = 1;
    // Hidden while a prop is armed, when the pieces themselves take the taps; _cancleToolUse shows
    // it again.
    if (touchArea_) touchArea_->setActive(false);
    _btnsStateChange();
    merge_view::setActive(gameObject(), "gameAreaNode/cover", false);
    for (int r = 0; r < merge::kRows; ++r)
        for (int c = 0; c < merge::kCols; ++c)
            if (auto* piece = board_.at(r, c).occupied() ? pieceAt({r, c}) : nullptr) {
                // The piece is told its present cell again before it can be tapped, so a tap names
                // the same cell the board uses.
                piece->initRowCol(r, c);
                piece->setTappable(true);
                piece->gameObject().transform().setAsLastSibling();
            }
    if (finger_) finger_->setActive(false);
    // 1 - index is the other prop: arming 0 clears the frame of 1, and the reverse. This is what
    // makes a direct change from one prop to the other look right.
    setPropFrame(1 - index, false);
    for (merge::CellPos cell : changePieceArr)
        if (auto* piece = pieceAt(cell)) piece->showChooseKuang(false);
    changePieceArr.clear();
    setPropFrame(index, true);
    _freedomPos(index);
}

// Second half of arming. The hammer needs one piece and the swap two, so with a single piece on
// the board the hammer goes on while the swap is disarmed again. Otherwise it shows the tip and,
// on the first use, the pointing finger.
void Q5_3_2048_3_Game1::_freedomPos(int index) {
    const int pieces = occupiedVisible();
    if (pieces == 0 || (index == 1 && pieces <= 1)) {
        merge_view::setActive(gameObject(), "gameAreaNode/cover", false);
        _touchTime(false);
        if (finger_) finger_->setActive(false);
        useToolIndex = "null";
        _btnsStateChange();
        setPropFrame(index, false);
        for (int r = 0; r < merge::kRows; ++r)
            for (int c = 0; c < merge::kCols; ++c)
                if (auto* piece = pieceAt({r, c})) piece->setTappable(false);
        if (touchArea_) touchArea_->setActive(true);
        return;
    }
    Q5_3_2048_3_AudioManager::playSound("prop");
    merge_view::setActive(gameObject(), kToolButtons[3], false);
    if (eng::GameObject* tip = gameObject().find("gameAreaNode/toolTipNode")) {
        tip->setActive(true);
        merge_view::setActive(*tip, "daoju/daoju_1", index == 0);
        merge_view::setActive(*tip, "daoju/daoju_2", index == 1);
        if (eng::GameObject* text = tip->find("tip"))
            if (auto* label = text->getComponent<Q5_3_2048_ComRes_i18nLabel>()) {
                label->i8n_string = index == 0 ? "useChuizi" : "useChange";
                label->setEndValue();
            }
        merge_view::setActive(*tip, "closeNode", true);
    }
    merge_view::setActive(gameObject(), "gameAreaNode/tipLable", false);
    const char* firstUse = index == 0 ? merge_keys::FirstUseHammer : merge_keys::FirstUseChange;
    // A missing flag counts as first use. When there is no finger the method leaves before the
    // flag is written, so the hint is still due next time.
    if (!store().GetBool(firstUse, true, false) || !finger_) return;
    merge::CellPos pick{0, 0};
    // At least one piece is on the board here, so random picks will normally find it. The limit
    // keeps the loop finite; if it runs out, the finger points at the last cell tried.
    for (int tries = 0; tries < 1000; ++tries) {
        pick = {dealRandom().range(0, merge::kRows), dealRandom().range(0, merge::kCols)};
        if (board_.at(pick).occupied()) break;
    }
    const eng::Vec3 at = cellPos(pick.row, pick.col);
    finger_->setActive(true);
    // Offset from the cell's position by 40 and -100: a piece at (0, 200) puts the finger at (40,
    // 100).
    finger_->transform().setLocalPosition({at.x + 40, at.y - 100, 0});
    finger_->transform().setAsLastSibling();
    store().SetBool(firstUse, false, false);
}

void Q5_3_2048_3_Game1::closeToolTipBanelBtn() {
    _cancleToolUse(useToolIndex, false);
}

// Here index 1 means the hammer and any other value the swap, which is the reverse of the table
// order. The local prop converts it: index 1 gives prop 0. Use prop, not index, for stock, prices
// and names.
void Q5_3_2048_3_Game1::_toolAction(int index) {
    // The use is paid before anything on the board changes. Should the balance no longer cover the price
    // (it was enough when the prop was armed), the prop is put down unused and the shop opens.
    const int prop = index == 1 ? 0 : 1;
    if (!payForProp(prop)) {
        // This flag and canFire are given back by hand because no animation will follow to do it.
        isToolClick = false;
        _cancleToolUse(prop == 0 ? "chuizi" : "jiaohuan", false);
        for (merge::CellPos cell : changePieceArr)
            if (auto* piece = pieceAt(cell)) piece->showChooseKuang(false);
        changePieceArr.clear();
        canFire = true;
        _showShopLayer();
        return;
    }
    useToolIndex = "null";
    merge_view::setActive(gameObject(), "cover", true);
    store().SetInt(merge_keys::UseToolNum, store().GetInt(merge_keys::UseToolNum, 0, false) + 1, false);
    auto& cache = Q5_3_2048_3_GameManager::GetInstance();
    if (index == 1) {
        // Taken from the members, since _cancleToolUse below resets only the shared chooseIndex.
        // The copy also stays right after the members go back to -1.
        const merge::CellPos cell{chooseRowIndex, chooseColIndex};
        eng::GameObject* view = viewAt(cell);
        // The prop was paid above, in the same store commit as the removal, before the blow plays.
        _cancleToolUse("chuizi", true);
        useToolIndex = "null";
        canFire = false;
        // Copied before the cell is emptied: the blow needs the value for its colour, and the coin
        // flag is used twice more.
        const merge::Cell removed = board_.at(cell);
        // Emptied after _cancleToolUse, which visits occupied cells only. The other way round, the
        // struck piece would be passed over and stay tappable during the blow.
        board_.at(cell) = merge::Cell{};
        // The grid lets go of the view here while the object stays on screen; from now on the
        // local handle is what finds it.
        setView(cell, nullptr);
        if (removed.coin) Q5_3_2048_3_Data::payPieceCoins(1);
        // The board without the piece goes into the store with the price, so a game closed during the blow
        // neither keeps a paid-for piece nor charges again.
        storeSettledProp();
        // With no view there is nothing to animate, so the board goes straight to the scan that
        // otherwise follows the blow.
        if (!view) {
            isToolClick = false;
            scanThenRise();
            return;
        }
        const eng::ObjectHandle handle = view->handle();
        auto seq = eng::sequence();
        // Four steps of 0.2 s make 0.8 s, the delay of the call below. Change both together, or
        // the blow lands before or after the shaking ends.
        for (float s : {1.1f, 0.9f, 1.1f, 0.9f}) seq.append(eng::tweenScale(handle, s, 0.2f));
        seq.setTarget(handle);
        once(0.8f, [this, handle, removed, &cache] {
            if (eng::GameObject* blow =
                    cache.getTemplateByName("Prefabs", "Q5_3_2048_3_ChuiZi", mapNode_.get())) {
                blow->transform().setAsLastSibling();
                if (handle) blow->transform().setLocalPosition(handle->transform().localPosition());
                if (auto* effect = blow->getComponent<Q5_3_2048_3_ChuiZi>()) effect->initColor(removed.value);
                world().destroy(blow, 1.5f);
            }
            Q5_3_2048_3_AudioManager::playSound("dice-drop");
            isToolClick = false;
            _removePieceTemplate(handle.get(), removed.coin, 0, nullptr);
            scanThenRise();
        });
        once(1.0f, [this] { chooseRowIndex = chooseColIndex = -1; });
        return;
    }
    if (changePieceArr.size() < 2) return;
    const merge::CellPos a = changePieceArr[0], b = changePieceArr[1];
    // Both cells are copied before either is written. Writing one from the other directly would
    // lose a value: 2 and 8 would become 8 and 8.
    const merge::Cell cellA = board_.at(a), cellB = board_.at(b);
    // The exchange and the price (paid above) are stored at once; each view stays on its cell and shows the
    // other value over the next 1.2 s.
    board_.at(a) = cellB;
    board_.at(b) = cellA;
    storeSettledProp();
    _cancleToolUse("jiaohuan", true);
    canFire = false;
    bool first = true;
    for (const merge::CellPos cell : {a, b}) {
        eng::GameObject* view = viewAt(cell);
        if (!view) continue;
        const eng::ObjectHandle handle = view->handle();
        // The board is already exchanged, so reading it at this cell gives the value the view has
        // to change to.
        const merge::Cell newValue = board_.at(cell);
        eng::GameObject* spark = cache.getTemplateByName("Prefabs", "Q5_3_2048_3_changeLiZi", mapNode_.get());
        const eng::ObjectHandle sparkHandle = spark ? spark->handle() : eng::ObjectHandle();
        if (spark) {
            spark->transform().setLocalScale({0.8f, 0.58f, 0.8f});
            spark->transform().setSiblingIndex(3);
            spark->transform().setLocalPosition(cellPos(cell.row, cell.col));
        }
        // The first view found plays the sound, so two pieces changing together are heard once.
        const bool playSound = first;
        first = false;
        auto seq = eng::sequence();
        // The timeline is 0.2 s shrinking, 0.5 s waiting, spark and sound at 0.7 s, the new value
        // at 0.9 s, then three steps of 0.1 s, ending at 1.2 s. The value changes while the scale
        // is 0, so the old number is never seen turning into the new one.
        seq.append(eng::tweenScale(handle, 0.0f, 0.2f));
        seq.appendInterval(0.5f);
        seq.appendCallback([sparkHandle, playSound] {
            if (sparkHandle) eng::tweenRotateBy(sparkHandle, 90, 0.2f);
            if (playSound) Q5_3_2048_3_AudioManager::playSound("jiaohuan");
        });
        seq.appendInterval(0.2f);
        seq.appendCallback([handle, cell, newValue] {
            if (!handle) return;
            if (auto* piece = handle->getComponent<Q5_3_2048_3_Piece>()) {
                piece->initInfo(newValue.value, cell.row, cell.col, 0, 0);
                piece->showCoin(newValue.coin);
            }
        });
        seq.append(eng::tweenScale(handle, eng::Vec3{0.9f, 1, 1}, 0.1f));
        seq.append(eng::tweenScale(handle, eng::Vec3{1.1f, 0.9f, 1}, 0.1f));
        seq.append(eng::tweenScale(handle, eng::Vec3{1, 1, 1}, 0.1f));
        seq.appendCallback([handle, sparkHandle] {
            if (handle)
                if (auto* piece = handle->getComponent<Q5_3_2048_3_Piece>()) piece->showChooseKuang(false);
            if (sparkHandle) sparkHandle->world().destroy(sparkHandle.get());
        });
        seq.setTarget(handle);
    }
    // Waits for the 1.2 s of the sequences above and must follow them if they change. The scan
    // starts 0.25 s later, at 1.45 s, so merging begins after both pieces are back at full size.
    once(1.2f, [this] {
        changePieceArr.clear();
        isToolClick = false;
        once(0.25f, [this] { scanThenRise(); });
    });
}

// Shared ending for a prop that was used and one that was put down. It restores input, hides the
// tip and makes pieces untappable; it takes no stock or coins. isSucess only decides whether the
// badges are drawn again.
void Q5_3_2048_3_Game1::_cancleToolUse(const std::string& index, bool isSucess) {
    _touchTime(true);
    if (finger_) finger_->setActive(false);
    useToolIndex = "null";
    if (touchArea_) touchArea_->setActive(true);
    merge_view::setActive(gameObject(), "gameAreaNode/toolTipNode/closeNode", true);
    merge_view::setActive(gameObject(), "gameAreaNode/toolTipNode", false);
    // _freedomPos hid this button when the prop was armed; it returns only if videos can be shown
    // at all.
    merge_view::setActive(gameObject(), kToolButtons[3], videosAvailable());
    Q5_3_2048_3_Config::chooseIndex = {-1, -1};
    for (int c = 0; c < merge::kCols; ++c)
        for (int r = 0; r < merge::kRows; ++r)
            if (auto* piece = board_.at(r, c).occupied() ? pieceAt({r, c}) : nullptr) {
                piece->initRowCol(r, c);
                piece->setTappable(false);
            }
    _btnsStateChange();
    // A named prop gets its frame back but changePieceArr is left alone; the swap in _toolAction
    // clears it itself once the exchange has played.
    if (index == "chuizi" || index == "jiaohuan") {
        const int i = index == "chuizi" ? 0 : 1;
        setPropFrame(i, false);
        if (isSucess) initToolInfo();  // the use was paid by payForProp
    } else {
        for (merge::CellPos cell : changePieceArr)
            if (auto* piece = pieceAt(cell)) piece->showChooseKuang(false);
        changePieceArr.clear();
    }
    if (finger_) finger_->setActive(false);
}

// Takes from stock before coins. With stock 3 it leaves 2 and does not touch the balance; with
// stock 0 the full price is asked of the coins, and the result of that call decides whether the
// prop may act.
bool Q5_3_2048_3_Game1::payForProp(int index) {
    const int stock = store().GetInt(kStockKeys[index], 0, false);
    if (stock >= 1) {
        store().SetInt(kStockKeys[index], stock - 1, false);
        return true;
    }
    return Q5_3_2048_3_Data::spendCoins(index == 0 ? "the hammer" : "the swap",
                                        Q5_3_2048_3_Config::toolPriceArr[static_cast<size_t>(index)]);
}

// Lights the prop the player has more of. Hammer 1 and swap 2 light the swap; equal stocks,
// including 0 and 0, light the hammer. Passing false just switches both lights off.
void Q5_3_2048_3_Game1::_showToolTip(bool isTip) {
    // The pulse loops without end, so it is stopped by id before a new one starts; otherwise
    // repeated calls would run several on the same light.
    eng::killTweens("toolUseNode[0]xuanzhong");
    eng::killTweens("toolUseNode[1]xuanzhong");
    for (int i = 0; i < 2; ++i)
        if (eng::GameObject* button = gameObject().find(kToolButtons[i]))
            merge_view::setActive(*button, "xuanzhong", false);
    if (!isTip) return;
    const int index =
        store().GetInt(merge_keys::HammerTool, 0, false) < store().GetInt(merge_keys::ChangeTool, 0, false)
            ? 1
            : 0;
    eng::GameObject* button = gameObject().find(kToolButtons[index]);
    eng::GameObject* light = button ? button->find("xuanzhong") : nullptr;
    if (!light) return;
    light->setActive(true);
    const eng::ObjectHandle handle = light->handle();
    auto seq = eng::sequence();
    for (float s : {0.95f, 1.0f, 1.05f, 1.0f}) seq.append(eng::tweenScale(handle, s, 0.3f));
    seq.setLoops(-1)
        .setId(index == 0 ? "toolUseNode[0]xuanzhong" : "toolUseNode[1]xuanzhong")
        .setTarget(handle);
}

// ---------------------------------------------------------------- swap card

void Q5_3_2048_3_Game1::useChangeNumClick() {
    if (!adBtnCanClick) return;
    // Each way out of this method has to give the flag back, or the button stays dead. With a card
    // in stock that duty passes to changeNumAction.
    adBtnCanClick = false;
    const int count = store().GetInt(merge_keys::ChangeCardNum, 0, false);
    if (count > 0) {
        changeNumAction();
        return;
    }
    // The count is read again when the reward arrives instead of using the one from the press,
    // since it may have changed while the video played.
    auto grant = eng::bindTo(*this, [this] {
        adBtnCanClick = true;
        store().SetInt(merge_keys::ChangeCardNum,
                       merge::grantSwapCards(store().GetInt(merge_keys::ChangeCardNum, 0, false)), false);
        refreshCardBadges();
    });
    if (VoskarSDK_GlobalValue::isTestVideo) {
        grant();
        return;
    }
    if (!VoskarSDK_GlobalValue::isOpenVedio) {
        adBtnCanClick = true;
        return;
    }
    // Reopens the button after a second even if neither callback has come, so a video that never
    // answers does not lock it.
    once(1, [this] { adBtnCanClick = true; });
    VoskarSDKManager::GetInstance().showRewardVideo(grant, eng::bindTo(*this, [this] {
                                                        adBtnCanClick = true;
                                                        Q5_3_2048_TipTemplate::show(&gameObject(), "noGet");
                                                    }));
}

// Exchanges the current and the next card. The launcher's data changes at once, while the two card
// nodes fly across and the drawing catches up at the end.
void Q5_3_2048_3_Game1::changeNumAction() {
    if (!canFire || !launcher_.canSwap() || !mainFireNode_ || !secondFireNode_) {
        // The caller cleared this flag, so a refused swap must set it again.
        adBtnCanClick = true;
        return;
    }
    canFire = false;
    Q5_3_2048_3_AudioManager::playSound("fashe");
    launcher_.swapCards();
    // Distance from the main slot to the second one. With slots at x 0 and 150, the main card
    // flies by 150 and the other by -150.
    const float dx =
        firePanlNode1_->transform().localPosition().x - firePanlNode_->transform().localPosition().x;
    // The path bends through a point halfway across, and the two calls pass opposite dips, -100
    // and 100, so the cards pass each other without overlapping at the middle.
    auto fly = [](eng::Handle<eng::GameObject> card, float to, float dip, float scale) {
        return eng::tweenLocalPath(card, {{to / 2, dip, 0}, {to, 0, 0}}, 0.6f, eng::PathType::CatmullRom, 10)
            .setEase(eng::Ease::OutSine)
            .onComplete([card, scale] {
                if (card) eng::tweenScale(card, scale, 0.05f);
            });
    };
    // Each card ends at the size of the slot it flies to. Slot widths of 100 and 80 give 0.8 for
    // the main card and 1.25 for the other.
    const float ratio = firePanlNode1_->transform().size().x / firePanlNode_->transform().size().x;
    fly(mainFireNode_, dx, -100, ratio);
    fly(secondFireNode_, -dx, 100, 1 / ratio);
    // The flight takes 0.6 s and the scaling 0.05 s, so 0.66 s is just past both. Each node then
    // jumps back to its own slot at scale 1 and is redrawn with the exchanged value, so the nodes
    // themselves never trade places. Running earlier would let a tween move a card after its
    // reset.
    once(0.66f, [this] {
        for (auto card : {mainFireNode_, secondFireNode_}) {
            if (!card) continue;
            card->transform().setLocalPosition({0, 0, 0});
            card->transform().setLocalScale({1, 1, 1});
        }
        drawLauncherCards();
        canFire = true;
        adBtnCanClick = true;
        countIsChangeCard();
    });
}

// Pulses the swap icon when the next card matches the lowest piece of some column and the current
// one matches none. With column ends 2 and 8, current 4 and next 8 pulse; current 2 and next 8 do
// not.
void Q5_3_2048_3_Game1::countIsChangeCard() {
    if (!mainFireNode_ || !secondFireNode_) return;
    bool nextFits = false, currentFits = false;
    for (int c = 0; c < merge::kCols; ++c) {
        const int lowest = board_.lowestValue(c);
        // 0 stands for a column without pieces, which no card can match.
        if (lowest == 0) continue;
        nextFits = nextFits || lowest == launcher_.next.value;
        currentFits = currentFits || lowest == launcher_.current.value;
    }
    eng::GameObject* icon = gameObject().find("allToolNode/tools/changeCard/changeIcon");
    if (!icon) return;
    // Stopping a pulse can leave the icon between sizes, so the scale is reset each time, also
    // when no new pulse follows.
    eng::killTweensOf(*icon);
    icon->transform().setLocalScale({1, 1, 1});
    if (nextFits && !currentFits) {
        const eng::ObjectHandle handle = icon->handle();
        auto seq = eng::sequence();
        seq.append(eng::tweenScale(handle, 1.15f, 0.35f));
        seq.append(eng::tweenScale(handle, 1.0f, 0.35f));
        seq.setLoops(-1).setTarget(handle);
    }
}
