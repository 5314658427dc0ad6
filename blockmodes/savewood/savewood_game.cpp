/*
 * Takes a board from its text to the win. `initLevel` chooses a tutorial board or a catalogue
 * level and puts it in `levelData`, and `initStage` parses that and clones the woods. Drags then
 * run through `woodMove` and `checkMoveTo`, and `woodMoveEnd` snaps and counts them. There is no
 * separate grid: the children of `stageWrap` are the board, read back as boxes whenever a slide,
 * the road or a hint is decided. `isPause` shuts out input, and a negative `guideIndex` means
 * normal play.
 */
#include "blockmodes/savewood/savewood_game.h"

#include "blockmodes/savewood/rules/wood_level.h"
#include "blockmodes/savewood/savewood_block_item.h"
#include "blockmodes/savewood/savewood_game_ui.h"
#include "blockmodes/savewood/savewood_gameover.h"
#include "blockmodes/savewood/savewood_global.h"
#include "blockmodes/savewood/savewood_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "framework/common_init.h"
#include "framework/global_value.h"
#include "framework/res_mgr.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/hub_tutorial.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_global.h"

// Handles that are already set are kept. The template is switched off here, so `getWoodItem` has
// to switch its clones on.
void Q5_BSaveWood_Game::awake() {
    instance = this;
    auto node = [this](std::string_view path) {
        eng::GameObject* found = gameObject().find(path);
        if (!found) eng::logWarn("save-the-wood scene: no object ", path);
        return found ? found->handle() : eng::Handle<eng::GameObject>();
    };
    if (!stageWrap) stageWrap = node("stage/stageWrap");
    if (!endLogo) endLogo = node("stage/endLogo");
    if (!blockItem) blockItem = node("stage/blockItem");
    if (eng::GameObject* item = blockItem.get()) item->setActive(false);
    savewood_sound::attach(&gameObject());
}

void Q5_BSaveWood_Game::start() {
    hub_services::showBanner();
    Q5_BSaveWood_Global::init();
    Q5_BSaveWood_Global::curLevel = Q5_BSaveWood_Global::clearedLevel() + 1;
    stageWidth = woodWidth * savewood::kBoardCells;
    // Without the UI component `guideIndex` stays -1 and a normal level opens. The choice must be
    // made before `initLevel` at the end, which branches on it.
    if (!Q5_BLOCK_Global::getBool(Q5_BSaveWood_Global::kGuideFlag)) {
        if (auto* ui = GameUI()) {
            ui->initGuide();
            guideIndex = 0;
            ui->showGuideAboutUI(false);
        }
    }
    VoskarSDK_CommonInit::Init("Q5_BSaveWood", savewood_sound::table(), true, true, true);
    VoskarSDKTimer::Once(
        1.0f, [] { savewood_sound::play("bg"); }, &gameObject());
    if (eng::GameObject* logo = endLogo.get()) logo->setActive(false);
    initLevel();
}

void Q5_BSaveWood_Game::onDestroy() {
    // Another controller may have registered itself since, and its pointer must stay.
    if (instance == this) instance = nullptr;
    savewood_sound::attach(nullptr);
}

Q5_BSaveWood_GameUI* Q5_BSaveWood_Game::GameUI() const {
    return gameObject().getComponent<Q5_BSaveWood_GameUI>();
}

int Q5_BSaveWood_Game::guideSteps() const {
    const auto* ui = GameUI();
    return ui ? static_cast<int>(ui->guideConfig.size()) : 0;
}

Q5_BLOCK_FigerAction* Q5_BSaveWood_Game::finger() const {
    eng::GameObject* object = gameObject().find("figer");
    return object ? object->getComponent<Q5_BLOCK_FigerAction>() : nullptr;
}

void Q5_BSaveWood_Game::hideFinger() {
    if (auto* hand = finger()) hand->hide();
}

// Serves for a retry as well as for moving on, since `initLevel` reads the current `guideIndex`
// and level anew.
void Q5_BSaveWood_Game::replayCall() {
    initLevel();
    if (eng::GameObject* logo = endLogo.get()) logo->setActive(false);
}

void Q5_BSaveWood_Game::initLevel() {
    Q5_BSaveWood_Global::curStep = 0;
    if (auto* ui = GameUI()) {
        ui->updateStep();
        ui->updateUI();
    }
    // A tutorial board comes from the UI's list, and the catalogue is not consulted while the
    // tutorial runs.
    if (guideIndex >= 0) {
        const auto* ui = GameUI();
        if (ui && guideIndex < guideSteps()) {
            levelData = ui->guideConfig[static_cast<size_t>(guideIndex)].stage;
            initStage();
        }
        return;
    }
    const int level = Q5_BSaveWood_Global::curLevel;
    const kit::LevelLookup lookup = savewood::levelCatalogue().locate(level);
    if (!lookup) {
        refuseLevel(lookup.refusal);
        return;
    }
    const std::string file = lookup.place->file;
    const size_t index = static_cast<size_t>(lookup.place->entry);
    bool found = false;
    // `found` can be captured by reference because `getJson` calls back before it returns, or not
    // at all. A missing file, a file that does not parse and an index past its end all leave it
    // false and share one refusal.
    getJson(file, [this, index, &found](const std::vector<levelItem>& items) {
        if (index >= items.size()) return;
        // Set before `initStage`, which refuses a bad board itself; otherwise the same level would
        // be refused twice.
        found = true;
        levelData = items[index].board;
        initStage();
        // A board that `initStage` refused has left the game paused, so it is not reported as
        // started.
        if (Q5_BSaveWood_Global::isPause == false) Q5_BSaveWood_Global::gameStartDot();
    });
    if (!found) refuseLevel(eng::cat("level ", level, " is not in config/", file));
}

void Q5_BSaveWood_Game::getJson(const std::string& file,
                                const std::function<void(const std::vector<levelItem>&)>& then) {
    eng::logInfo(VoskarSDK_GlobalValue::GameName, "--config/", file);
    const auto asset = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>("config/" + file);
    if (!asset) return;
    const savewood::LevelFile parsed = savewood::parseLevelFile(asset->text, "config/" + file);
    if (!parsed.error.empty()) {
        eng::logWarn("save-the-wood: ", parsed.error);
        return;
    }
    std::vector<levelItem> items;
    items.reserve(parsed.boards.size());
    for (const std::string& board : parsed.boards) items.push_back({board});
    then(items);
}

void Q5_BSaveWood_Game::refuseLevel(const std::string& why) {
    eng::logWarn("save-the-wood: ", why, "; back to the level page");
    // With the pause on, drags and hints are ignored until `initStage` accepts a board again.
    Q5_BSaveWood_Global::isPause = true;
    if (eng::GameObject* wrap = stageWrap.get()) RemoveAllChildren(*wrap);
    Q5_BSaveWood_Global::showUiPrefabCommon("levelPage", true);
}

std::vector<int> Q5_BSaveWood_Game::splitToInt(const std::string& text, char separator) {
    // Text that does not split into integers comes back as an empty list, with no sign of the
    // failure.
    return savewood::splitToInt(text, separator).value_or(std::vector<int>{});
}

void Q5_BSaveWood_Game::RemoveAllChildren(eng::GameObject& node) {
    std::vector<eng::GameObject*> children;
    // The pointers are copied first because detaching a child changes the list being walked.
    for (const auto& child : node.children()) children.push_back(child.get());
    for (eng::GameObject* child : children) {
        // Out of the board at once: the old woods must not block the new ones before the frame ends.
        child->setActive(false);
        child->transform().setParent(nullptr, false);
        world().destroy(child);
    }
}

// Returns null when the frame, the template or the clone is missing. The record must be stored
// before `init`, which picks the picture from it.
eng::GameObject* Q5_BSaveWood_Game::getWoodItem(const std::vector<int>& record) {
    eng::GameObject* wrap = stageWrap.get();
    eng::GameObject* original = blockItem.get();
    if (!wrap || !original) return nullptr;
    eng::GameObject* made = world().clone(original, wrap);
    if (!made) return nullptr;
    made->setName("blockItem");
    made->setActive(true);
    auto* view = made->getComponent<Q5_BSaveWood_BlockItem>();
    if (!view) return made;
    view->itemData = record;
    view->Game = this;
    view->init();
    const savewood::WoodBox box = savewood::restBox(view->record());
    made->transform().setSizeDelta({box.half.x * 2, box.half.y * 2});
    return made;
}

void Q5_BSaveWood_Game::initStage() {
    const savewood::LevelParse parse = savewood::parseLevel(levelData);
    if (!parse.ok()) {
        refuseLevel(eng::cat(guideIndex >= 0 ? eng::cat("tutorial board ", guideIndex)
                                             : eng::cat("level ", Q5_BSaveWood_Global::curLevel),
                             ": ", parse.error));
        return;
    }
    Q5_BSaveWood_Global::isPause = false;
    // A fade begun on the previous board must not keep hints locked on this one.
    hinting_ = false;
    if (eng::GameObject* wrap = stageWrap.get()) RemoveAllChildren(*wrap);
    Q5_BSaveWood_Global::curStep = 0;
    const float w = woodWidth;
    for (const savewood::WoodRecord& wood : parse.woods) {
        // The order has to match the indexes that `record`, `isHero` and `isHeng` read.
        eng::GameObject* made =
            getWoodItem({wood.col, wood.row, static_cast<int>(wood.axis), wood.hero ? 1 : 0, wood.length});
        if (!made) continue;
        auto* view = made->getComponent<Q5_BSaveWood_BlockItem>();
        const savewood::WoodBox rest = savewood::restBox(wood);
        made->transform().setLocalScale({1, 1, 1});
        // On its cells with the inset across its axis, then a short slide along it into its rest position.
        const bool heng = wood.axis == savewood::Axis::Heng;
        // The frame's y axis points up, so rows run into negative y: a vertical wood in row 2
        // starts with its upper end at -2 * w. A horizontal one in column 1 starts with its left
        // end at w.
        const eng::Vec2 first = heng ? eng::Vec2{w * wood.col + rest.half.x, rest.centre.y}
                                     : eng::Vec2{rest.centre.x, -w * wood.row - rest.half.y};
        made->transform().setAnchoredPosition(first);
        const float along = savewood::snapAlong(rest, heng ? first.x : first.y);
        if (heng)
            eng::tweenLocalMoveX(made->handle(), along, 0.1f);
        else
            eng::tweenLocalMoveY(made->handle(), along, 0.1f);
        if (view) {
            // The rest position is stored, not the starting one, so that the opening slide is not
            // taken for part of the player's first move.
            view->ox = rest.centre.x;
            view->oy = rest.centre.y;
        }
        auto* group = made->getComponent<eng::CanvasGroup>();
        if (!group) group = made->addComponent<eng::CanvasGroup>();
        group->alpha = 0;
        // The wood stays invisible for 0.8 s and then fades in over 0.8 s, so it is fully shown
        // after 1.6 s.
        eng::sequence()
            .appendInterval(0.8f)
            .append(eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.8f))
            .appendCallback([] {})
            .setTarget(made->handle());
    }
    // By now the opening slides of 0.1 s are over. Outside the tutorial the call returns at once.
    VoskarSDKTimer::Once(
        1.0f, [this] { initGuide(); }, &gameObject());
}

// Woods removed by a hint are still listed, since they are switched off and not detached; their
// boxes carry `active` as false.
std::vector<Q5_BSaveWood_BlockItem*> Q5_BSaveWood_Game::woods() const {
    std::vector<Q5_BSaveWood_BlockItem*> list;
    if (eng::GameObject* wrap = stageWrap.get())
        for (const auto& child : wrap->children())
            if (auto* view = child->getComponent<Q5_BSaveWood_BlockItem>()) list.push_back(view);
    return list;
}

// The boxes keep the order of `list`, so an index the rules return for a box also names its wood.
std::vector<savewood::WoodBox> Q5_BSaveWood_Game::boxes(
    const std::vector<Q5_BSaveWood_BlockItem*>& list) const {
    std::vector<savewood::WoodBox> out;
    out.reserve(list.size());
    for (const auto* view : list) out.push_back(view->box());
    return out;
}

// Goes from the screen to the canvas's world space and from there into the frame. Without a canvas
// the point comes back unchanged.
eng::Vec2 Q5_BSaveWood_Game::boardPoint(eng::Vec2 screen) const {
    eng::GameObject* wrap = stageWrap.get();
    eng::Canvas* canvas = wrap ? eng::canvasOf(*wrap) : nullptr;
    if (!canvas) return screen;
    const eng::Vec2 world = canvas->rootCanvas()->worldToScreen().inverse().apply(screen);
    const eng::Vec3 local = wrap->transform().inverseTransformPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

void Q5_BSaveWood_Game::woodMove(Q5_BSaveWood_BlockItem& wood, const eng::PointerEventData& event) {
    if (Q5_BSaveWood_Global::isPause) return;
    // The pointer's movement in board units, whatever the screen's size.
    const eng::Vec2 moved = boardPoint(event.position) - boardPoint(event.position - event.delta);
    if (wood.isHeng())
        checkMoveTo(wood, IDIRE::HENG, moved.x);
    else
        checkMoveTo(wood, IDIRE::SU, moved.y);
    // Tested during the drag, so the hero can win before the player lets go.
    if (wood.isHero()) checkGameover(wood);
}

bool Q5_BSaveWood_Game::checkMoveTo(Q5_BSaveWood_BlockItem& wood, IDIRE direction, float offset) {
    const auto list = woods();
    const auto found = std::find(list.begin(), list.end(), &wood);
    if (found == list.end()) return false;
    if ((direction == IDIRE::HENG) != wood.isHeng()) return false;
    // The sweep works on live positions, so a wood halfway between cells blocks where it actually
    // is.
    const float allowed =
        savewood::sweptOffset(boxes(list), static_cast<size_t>(found - list.begin()), offset);
    if (allowed == 0) return false;
    eng::Vec3 at = wood.gameObject().transform().localPosition();
    (direction == IDIRE::HENG ? at.x : at.y) += allowed;
    wood.gameObject().transform().setLocalPosition(at);
    return true;
}

void Q5_BSaveWood_Game::woodMoveEnd(Q5_BSaveWood_BlockItem& wood, const eng::PointerEventData&) {
    if (Q5_BSaveWood_Global::isPause) return;
    const eng::Vec3 at = wood.gameObject().transform().localPosition();
    // Taken before the snap starts, because the step is judged by where the player let go and not
    // by the cell the wood settles in.
    const eng::Vec2 release{at.x, at.y};
    const savewood::WoodBox box = wood.box();
    auto handle = wood.gameObject().handle();
    if (wood.isHeng())
        eng::tweenLocalMoveX(handle, savewood::snapAlong(box, release.x), 0.1f);
    else
        eng::tweenLocalMoveY(handle, savewood::snapAlong(box, release.y), 0.1f);
    // The board may be rebuilt within the delay, so the wood is held by a handle and looked up
    // again.
    auto viewHandle = wood.handleAs<Q5_BSaveWood_BlockItem>();
    // Slightly longer than the 0.1 s snap, so that `checkOpen` sees the wood at rest.
    VoskarSDKTimer::Once(
        0.11f,
        [this, viewHandle, release] {
            Q5_BSaveWood_BlockItem* view = viewHandle.get();
            if (!view) return;
            // A drag that does not count leaves `ox` and `oy` alone, so the next one is still
            // measured from the last counted release.
            if (savewood::countsAsStep({view->ox, view->oy}, release)) {
                ++Q5_BSaveWood_Global::curStep;
                if (auto* ui = GameUI()) ui->updateStep();
                view->ox = release.x;
                view->oy = release.y;
                savewood_sound::play("touched");
                checkOpen();
            }
            view->setLight(false);
        },
        &gameObject());
    initGuide();
}

void Q5_BSaveWood_Game::checkGameover(Q5_BSaveWood_BlockItem& wood) {
    if (!savewood::heroWins(wood.box())) return;
    // The pause comes first: the drag may still be sending events, and `woodMove` has to drop
    // them, or the win would be handled again.
    Q5_BSaveWood_Global::isPause = true;
    // Settled before the exit animation, so the result does not depend on the animation finishing.
    // Tutorial boards settle nothing.
    if (guideIndex < 0)
        Q5_BSaveWood_Global::settleWin(Q5_BSaveWood_Global::curLevel,
                                       Q5_BSaveWood_Gameover::kFirstClearAward);
    hideFinger();
    const float x = wood.gameObject().transform().localPosition().x;
    eng::tweenLocalMoveX(wood.gameObject().handle(), x + 800, 0.6f)
        .onComplete([this, self = gameObject().handle()] {
            // The tween runs on the wood, so the controller is checked before its members are
            // touched.
            if (!self) return;
            if (guideIndex < 0) {
                Q5_BSaveWood_Global::showUiPrefabCommon("gameover", true);
                eng::logInfo("游戏结束");
                return;
            }
            // With two tutorial boards, winning board 0 loads board 1, and winning board 1 makes
            // the index 2 and ends the tutorial.
            ++guideIndex;
            if (guideIndex >= guideSteps())
                skipGuide();
            else
                replayCall();
        });
}

std::vector<Q5_BSaveWood_BlockItem*> Q5_BSaveWood_Game::getWoodsOnRoad() const {
    const auto list = woods();
    std::vector<Q5_BSaveWood_BlockItem*> road;
    for (size_t k : savewood::woodsOnRoad(boxes(list))) road.push_back(list[k]);
    return road;
}

void Q5_BSaveWood_Game::checkOpen() {
    // The logo follows the road both ways: it shows when no wood is left on it and disappears if
    // one is moved back.
    if (eng::GameObject* logo = endLogo.get()) logo->setActive(getWoodsOnRoad().empty());
}

void Q5_BSaveWood_Game::hintFun() {
    // One removal at a time: a second press while a wood fades would pay for the same wood again.
    if (hinting_ || Q5_BSaveWood_Global::isPause) return;
    const bool tutorial = guideIndex != -1;
    const auto list = woods();
    const auto target = savewood::hintTarget(boxes(list));
    // Without a target nothing is paid, but the finger is still hidden and the road checked again
    // below.
    if (target) {
        // Paid before the wood fades: an own hint first, else the coins, taken now.
        const kit::UsePaid paid =
            savewood::payForHint(tutorial, Q5_BSaveWood_Global::getPropNumByKey("hint", 0),
                                 hub_payout::wallet(), Q5_BSaveWood_Global::propPrice("hint"));
        if (paid == kit::UsePaid::Refused) {
            // Returning here leaves the board, the finger and the hint lock as they were.
            hub_services::showToast(Q5_BLOCK_i18nMgr::getString("notcoin"));
            return;
        }
        if (paid == kit::UsePaid::Owned) Q5_BSaveWood_Global::getPropNumByKey("hint", -1);
        hinting_ = true;
        Q5_BSaveWood_BlockItem* wood = list[*target];
        auto* group = wood->gameObject().getComponent<eng::CanvasGroup>();
        if (!group) group = wood->gameObject().addComponent<eng::CanvasGroup>();
        auto woodHandle = wood->gameObject().handle();
        // The fade-in from `initStage` may still be running on this wood and would work against
        // the fade-out.
        eng::killTweensOf(wood->gameObject());
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.5f).onComplete([this, woodHandle] {
            // Switched off and not destroyed, so the wood stays a child of the frame until the
            // next board clears it.
            if (eng::GameObject* removed = woodHandle.get()) removed->setActive(false);
            hinting_ = false;
        });
    }
    hideFinger();
    // Runs after the 0.5 s fade has ended, when the wood is switched off and no longer counts as
    // active.
    VoskarSDKTimer::Once(
        0.6f,
        [this] {
            checkOpen();
            initGuide();
        },
        &gameObject());
}

namespace {

void storeGuideFlag(const std::string& key) {
    Q5_BLOCK_Global::setBool(key, true);
}

}  // namespace

// Called after a board is built, a drag ends or a hint is used, so the hand is chosen afresh from
// the board as it stands. Does nothing outside the tutorial or while paused.
void Q5_BSaveWood_Game::initGuide() {
    if (guideIndex < 0 || guideIndex >= guideSteps() || Q5_BSaveWood_Global::isPause) return;
    auto* hand = finger();
    if (!hand) return;
    // `GameUI()` cannot be null here: without it `guideSteps` is 0 and the check above has
    // returned.
    const std::string& type = GameUI()->guideConfig[static_cast<size_t>(guideIndex)].type;
    const auto road = getWoodsOnRoad();
    Q5_BSaveWood_BlockItem* hero = nullptr;
    for (auto* wood : woods())
        if (wood->gameObject().activeSelf() && wood->isHero()) {
            hero = wood;
            break;
        }
    // Each board shows its own step; the tutorial ends with the last board (skipGuide).
    auto showStep = [this, hand](kit::TutorialStep step) {
        hub_tutorial::show(gameObject(),
                           {.flag = Q5_BSaveWood_Global::kGuideFlag, .steps = {std::move(step)}}, hand,
                           storeGuideFlag);
    };
    auto swipeHero = [hero, showStep] {
        if (hero) showStep(hub_tutorial::drag(hero->gameObject(), hero->gameObject(), "escaped", {400, 0}));
    };
    if (type == "hint") {
        // Once the road is clear there is nothing left to remove, so the hand shows the hero's way
        // out to the right.
        if (road.empty()) return swipeHero();
        if (eng::GameObject* button = gameObject().find("btnHint")) {
            button->setActive(true);
            if (auto* group = button->getComponent<eng::CanvasGroup>()) group->alpha = 1;
            showStep(hub_tutorial::tap(*button, "hinted"));
        }
    } else if (type == "move") {
        if (road.empty()) return swipeHero();
        // The hand points down, since y runs upward, and starts on the first wood found on the
        // road.
        showStep(
            hub_tutorial::drag(road.front()->gameObject(), road.front()->gameObject(), "moved", {0, -300}));
    }
}

void Q5_BSaveWood_Game::skipGuide() {
    hub_tutorial::finish(gameObject(), Q5_BSaveWood_Global::kGuideFlag, storeGuideFlag);
    // Must be cleared before `replayCall`, or `initLevel` would look for another tutorial board
    // and not load `curLevel`.
    guideIndex = -1;
    replayCall();
    VoskarSDKTimer::Once(
        0.6f,
        [this] {
            if (auto* ui = GameUI()) ui->showGuideAboutUI(true);
        },
        &gameObject());
    hideFinger();
}
