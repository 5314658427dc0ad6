// Loss, revive, pause, shop, the free-coins video and the big-tile rewards of the board's controller.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "framework/audio_mgr.h"
#include "framework/coin_data.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "numbermerge/board_game.h"
#include "numbermerge/board_panels.h"
#include "numbermerge/fly_coins.h"
#include "numbermerge/frontend/front_store.h"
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

}  // namespace

// Locks the board at once and offers the revive a second later. The panel has three ways out:
// clear some pieces, give up, or resume with the board unchanged. If the panel cannot be opened,
// the game is given up, so the player is not left behind the cover.
void Q5_3_2048_3_Game1::_showLoseLayer() {
    hidePieceTip();
    merge_view::setActive(gameObject(), "cover", true);
    gameLose = haveLayer = true;
    once(1, [this] {
        auto* panel = merge_panels::open<Q5_3_2048_Resurgence>("Q5_3_2048_Resurgence", &gameObject());
        if (!panel) {
            giveUp();
            return;
        }
        panel->initInfo(eng::bindTo(*this,
                                    [this] {
                                        initToolInfo();
                                        _cleanPieceResurgenceAction();
                                    }),
                        eng::bindTo(*this, [this] { giveUp(); }), eng::bindTo(*this, [this] {
                            // Here play resumes without removing pieces. gameLose has to be
                            // cleared before checkLose, which returns early while it is set.
                            gameLose = haveLayer = false;
                            canFire = true;
                            merge_view::setActive(gameObject(), "cover", false);
                            refreshCoins();
                            checkLose();
                        }));
    });
}

// Ends the game for good. The record is written only when the score beats it, so the stored value
// never drops here.
void Q5_3_2048_3_Game1::giveUp() {
    if (store().GetInt(merge_keys::RecordNum, 0, false) < scoreNum)
        store().SetInt(merge_keys::RecordNum, scoreNum, false);
    store().SetBool(merge_keys::AgainGame, true, false);
    if (auto* panel = merge_panels::open<Q5_3_2048_LoseLayer>("Q5_3_2048_LoseLayer", &gameObject()))
        panel->initNum(scoreNum);
}

// Revives a lost game by removing randomly chosen pieces. Board, score, coins and save are settled
// immediately; the views shine, burst after 1 second, and play reopens at 1.2 seconds with a rise
// that closes the gaps.
void Q5_3_2048_3_Game1::_cleanPieceResurgenceAction() {
    std::vector<merge::CellPos> occupied;
    for (int r = 0; r < merge::kRows; ++r)
        for (int c = 0; c < merge::kCols; ++c)
            if (board_.at(r, c).occupied()) occupied.push_back({r, c});
    int n = merge::reviveRemovalCount(static_cast<int>(occupied.size()));
    std::array<bool, merge::kCells> marked{};
    // Draws cells from the whole grid and draws again on an empty or already marked one, so each
    // remaining piece has the same chance. The list of occupied cells supplies only the count. The
    // cap on tries ends the loop even if n were larger than the number of pieces.
    for (int tries = 0; n > 0 && tries < 100000 && !occupied.empty(); ++tries) {
        const merge::CellPos pick{dealRandom().range(0, merge::kRows), dealRandom().range(0, merge::kCols)};
        const size_t index = static_cast<size_t>(pick.row * merge::kCols + pick.col);
        if (!board_.at(pick).occupied() || marked[index]) continue;
        marked[index] = true;
        --n;
    }
    // The board and the score take the removal at once; the pieces shine and burst over the next second.
    int coins = 0;
    for (int r = 0; r < merge::kRows; ++r) {
        for (int c = 0; c < merge::kCols; ++c) {
            if (!marked[static_cast<size_t>(r * merge::kCols + c)]) continue;
            // Copied before the cell is reset, because the burst a second later still needs its
            // value and coin.
            const merge::Cell cell = board_.at(r, c);
            // Removed pieces still score: taking away an 8 and a 64 adds 72.
            scoreNum += cell.value;
            if (cell.coin) ++coins;
            board_.at(r, c) = merge::Cell{};
            eng::GameObject* view = viewAt({r, c});
            // The cell lets go of its view now, so the burst below has to reach the piece through
            // its handle.
            setView({r, c}, nullptr);
            if (!view) continue;
            const eng::ObjectHandle handle = view->handle();
            auto seq = eng::sequence();
            // Four steps of 0.2 seconds last 0.8, so the shine is over before the burst at 1
            // second.
            for (float s : {1.1f, 0.9f, 1.1f, 0.9f}) seq.append(eng::tweenScale(handle, s, 0.2f));
            seq.setTarget(handle);
            const merge::CellPos at{r, c};
            once(1, [this, handle, at, cell] {
                if (!handle) return;
                // Silent, because the closing step at 1.2 seconds plays one sound and one
                // vibration for all the pieces together.
                _compoundAction(handle.get(), at, cell.value, true);
                if (eng::GameObject* blow = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
                        "Prefabs", "Q5_3_2048_3_ChuiZi", mapNode_.get())) {
                    blow->transform().setSiblingIndex(3);
                    blow->transform().setLocalPosition(handle->transform().localPosition());
                    if (auto* effect = blow->getComponent<Q5_3_2048_3_ChuiZi>())
                        effect->initColor(cell.value);
                    world().destroy(blow, 1.5f);
                }
                // Direction 0 and no second view mean that no other piece shows a stop effect.
                _removePieceTemplate(handle.get(), cell.coin, 0, nullptr);
            });
        }
    }
    Q5_3_2048_3_Data::payPieceCoins(coins);
    setLabel(scoreLable_, std::to_string(scoreNum));
    // Saved before the animation ends, so leaving the game during the next second keeps the
    // revived board.
    _saveInfo();
    // Runs after the bursts. gameLose must be false before the last two calls, since _afterClean
    // and checkLose both return early on it. _testUnLinked moves the board's cells immediately, so
    // checkLose already judges the risen board.
    once(1.2f, [this] {
        Q5_3_2048_3_AudioManager::playSound("merge");
        VoskarSDK_AudioMgr::GetInstance().vibrateByPlatform(200);
        gameLose = haveLayer = false;
        canFire = true;
        merge_view::setActive(gameObject(), "cover", false);
        _testUnLinked();
        checkLose();
    });
}

// Drops any selected tool before opening the pause panel, so that it is not still armed when play
// goes on. The panel gets four callbacks: release the layer flag, clear the AgainGame flag, store
// a better record, and show the guide.
void Q5_3_2048_3_Game1::_showPauseLayer() {
    useToolIndex = "null";
    _btnsStateChange();
    auto* panel = merge_panels::open<Q5_3_2048_Setting>("Q5_3_2048_Setting", &gameObject());
    if (!panel) return;
    eng::GameObject* panelObject = &panel->gameObject();
    const eng::ObjectHandle panelHandle = panelObject->handle();
    panel->initInfo(
        eng::bindTo(*this, [this] { haveLayer = false; }),
        [] { VoskarSDK_StorageMgr::GetInstance().SetBool(merge_keys::AgainGame, false, false); },
        eng::bindTo(*this,
                    [this] {
                        if (store().GetInt(merge_keys::RecordNum, 0, false) < scoreNum)
                            store().SetInt(merge_keys::RecordNum, scoreNum, false);
                    }),
        [panelHandle] {
            // The guide is created as a child of the panel, so the panel must still exist when
            // this is called.
            if (!panelHandle) return;
            eng::GameObject* guide = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
                "layer", "Q5_3_2048_3_GameGuidLayer", panelHandle.get());
            if (!guide) return;
            guide->transform().setSiblingIndex(100);
            if (auto* layer = guide->getComponent<Q5_3_2048_3_GameGuidLayer>()) layer->initInfo(true);
        });
}

// Opens the shop, or shows the noCoin toast if its template cannot be loaded. haveLayer stays set
// while the shop exists, which keeps reward and record panels from opening over it.
void Q5_3_2048_3_Game1::_showShopLayer() {
    useToolIndex = "null";
    _btnsStateChange();
    eng::GameObject* shop = Q5_3_2048_3_GameManager::loadAnyTemplate(
        "Q5_3_2048_ComRes/prefabs/layer1/Q5_3_2048_Shopping", &gameObject());
    if (!shop) {
        Q5_3_2048_TipTemplate::show(&gameObject(), "noCoin");
        return;
    }
    haveLayer = true;
    shop->transform().setLocalScale({1, 1, 1});
    shop->transform().setSiblingIndex(100);
    // The shop plays its opening sound itself when it starts.
    // The shop panel reports its close through the destruction of its object.
    const eng::ObjectHandle shopHandle = shop->handle();
    // The callback has to remove its own timer, but the id is known only after Forever returns.
    // The shared int is captured first and filled in afterwards.
    auto watch = std::make_shared<int>(0);
    *watch = VoskarSDKTimer::Forever(eng::bindTo(*this,
                                                 [this, shopHandle, watch] {
                                                     // While the shop object lives, a tick does nothing.
                                                     // The first tick after its destruction stops the
                                                     // timer, frees the layer flag and refreshes the
                                                     // coins and both badges once.
                                                     if (shopHandle) return;
                                                     VoskarSDKTimer::removeTimer(*watch);
                                                     haveLayer = false;
                                                     refreshCoins();
                                                     refreshBadge(0);
                                                     refreshBadge(1);
                                                 }),
                                     0.1f, 0.1f, 0, &gameObject());
}

// Offers a video for 200 coins. Every path sets adBtnCanClick again, so the button cannot stay
// blocked; in test mode or with videos switched off that happens at once and no coins are granted.
void Q5_3_2048_3_Game1::watchAd() {
    if (VoskarSDK_GlobalValue::isTestVideo) {
        adBtnCanClick = true;
        return;
    }
    if (!VoskarSDK_GlobalValue::isOpenVedio) {
        adBtnCanClick = true;
        return;
    }
    // Reopens the button after a second even if neither video callback has arrived by then.
    once(1, [this] { adBtnCanClick = true; });
    VoskarSDKManager::GetInstance().showRewardVideo(eng::bindTo(*this,
                                                                [this] {
                                                                    adBtnCanClick = true;
                                                                    award(200, 0, 0);
                                                                }),
                                                    eng::bindTo(*this, [this] {
                                                        adBtnCanClick = true;
                                                        Q5_3_2048_TipTemplate::show(&gameObject(), "noGet");
                                                    }));
}

// Grants a reward and then shows it. The store is written whether or not the summary panel opens,
// so a missing panel costs the player only the summary.
void Q5_3_2048_3_Game1::award(int coins, int hammers, int swaps) {
    auto* panel = merge_panels::open<Q5_3_2048_AwardTipLayer>("Q5_3_2048_AwardTipLayer", &gameObject());
    // Everything is granted now, in one store commit, before the summary and the coin flight.
    merge_front::storeGrant({coins, hammers, swaps});
    // Brings the display up to date with the stored grant, from the panel's callback or directly
    // when there is no panel. Without coins nothing flies, and hammers and swaps need only the
    // refresh.
    auto fly = eng::bindTo(*this, [this, coins] {
        if (coins <= 0) {
            initToolInfo();
            return;
        }
        const eng::Vec3 to =
            goldNodePos_ ? goldNodePos_->transform().position() : gameObject().transform().position();
        Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(&gameObject(), gameObject().transform().position(),
                                                         to, eng::bindTo(*this, [this] {
                                                             Q5_3_2048_3_AudioManager::playSound("coin");
                                                             initToolInfo();
                                                         }));
    });
    if (!panel) {
        fly();
        return;
    }
    panel->initInfo(fly, coins, hammers, swaps);
}

// Decides whether the last merged tile of a chain earns a panel. While another panel is open it
// returns before the reset, so the tile stays remembered for a later _afterClean. Otherwise the
// memory is cleared first, and a following chain without merges cannot claim the same tile again.
void Q5_3_2048_3_Game1::_awardLayer(int num, merge::CellPos index) {
    if (haveLayer) return;
    compoundNum = 0;
    compoundIndex = {-1, -1};
    if (num < merge::kBigTileValue || haveNewRecordLayer) return;
    auto made = store().GetObject<std::vector<int>>(merge_keys::CompoundNumArr, {}, false);
    made.push_back(num);
    store().SetObject(merge_keys::CompoundNumArr, made, false);
    // Counted after the new entry is added, so the current tile is included: a value already
    // listed twice gives 3. The list keeps duplicates for this purpose.
    const int count = static_cast<int>(std::count(made.begin(), made.end(), num));
    switch (merge::bigTileReward(num, count)) {
        case merge::BigTileReward::Coins: {
            haveLayer = true;
            auto* panel =
                merge_panels::open<Q5_3_2048_GetAwardLayer>("Q5_3_2048_GetAwardLayer", &gameObject());
            if (!panel) {
                haveLayer = false;
                return;
            }
            panel->initInfo(num, eng::bindTo(*this, [this] {
                                haveLayer = false;
                                initToolInfo();
                            }));
            break;
        }
        case merge::BigTileReward::DoubleOffer: {
            // Set before the panel opens and taken back if that fails. When the player accepts the
            // doubling, doubleTile takes over the flag and clears it when done.
            haveLayer = true;
            auto* panel = merge_panels::open<Q5_3_2048_CompoundAwardLayer>("Q5_3_2048_CompoundAwardLayer",
                                                                           &gameObject());
            if (!panel) {
                haveLayer = false;
                return;
            }
            panel->initInfo(num,
                            eng::bindTo(*this,
                                        [this] {
                                            haveLayer = false;
                                            initToolInfo();
                                        }),
                            eng::bindTo(*this, [this, num, index] { doubleTile(num, index); }));
            break;
        }
        case merge::BigTileReward::None:
            break;
    }
}

// Doubles the rewarded tile after the player accepts the offer. The board changes and is saved
// first, then the view pulses, and the finish step updates the number, unlocks the board and
// starts a new scan.
void Q5_3_2048_3_Game1::doubleTile(int num, merge::CellPos index) {
    // onBoard must be tested first, because the index may be {-1, -1} and must not reach
    // board_.at. The value test catches a cell that no longer holds the rewarded tile.
    if (!merge::onBoard(index.row, index.col) || board_.at(index).value != num) {
        eng::logWarn("number merge: the tile to double is not on the board; nothing is doubled");
        haveLayer = false;
        initToolInfo();
        return;
    }
    canFire = false;
    merge_view::setActive(gameObject(), "cover", true);
    // The doubled value is the board's at once (and saved with it); the pulse shows it.
    board_.at(index).value = num * 2;
    _saveInfo();
    eng::GameObject* view = viewAt(index);
    const eng::ObjectHandle handle = view ? view->handle() : eng::ObjectHandle();
    // Drawn last among its siblings, so neighbouring pieces do not cover the tile while it grows
    // to 1.6.
    if (view) view->transform().setAsLastSibling();
    // Works without a view too: only the effects on the piece are skipped, while the layer flag
    // and the cover are released in either case.
    auto finish = eng::bindTo(*this, [this, handle, num, index] {
        if (handle) {
            if (auto* piece = handle->getComponent<Q5_3_2048_3_Piece>())
                piece->initInfo(num * 2, index.row, index.col, 0, 0);
            eng::tweenScale(handle, 1.0f, 0.2f);
        }
        _showHuangGuan();
        // Cleared before the new scan, because _awardLayer ignores further big tiles while
        // haveLayer is set.
        haveLayer = false;
        Q5_3_2048_3_AudioManager::playSound("dice-drop");
        if (handle)
            if (eng::GameObject* blow = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
                    "Prefabs", "Q5_3_2048_3_ChuiZi", mapNode_.get())) {
                blow->transform().setSiblingIndex(3);
                blow->transform().setLocalPosition(handle->transform().localPosition());
                if (auto* effect = blow->getComponent<Q5_3_2048_3_ChuiZi>()) effect->initColor(num * 2);
                world().destroy(blow, 1.5f);
            }
        merge_view::setActive(gameObject(), "cover", false);
        // The doubled value may now match a neighbour, so the board has to be examined again.
        scanThenRise();
    });
    // With no view there is no pulse whose end could call finish, so it runs directly; otherwise
    // the cover would stay up.
    if (!handle) {
        finish();
        return;
    }
    auto seq = eng::sequence();
    // Five steps of 0.2 seconds make a pulse of 1 second that ends at scale 1.6; finish then
    // brings the tile back to 1.
    for (float s : {1.1f, 0.9f, 1.1f, 0.9f, 1.6f}) seq.append(eng::tweenScale(handle, s, 0.2f));
    seq.onComplete(finish).setTarget(handle);
}
