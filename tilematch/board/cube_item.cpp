/*
 * Carries a board tile through its life: placing, tap, flight into the collection bar, and then
 * removal or the way back to its layer. A tap enters at buttonCallback, which checks the level,
 * the bar and the board before handing the tile to the bar; moveBasaer, Eliminate and reset
 * animate what follows. ZaPiState and the two tween ids built from uuid are shared by these steps,
 * so that a new animation can stop the one before it. init must run first, since the ways back
 * rely on the layer, position and sibling index it records. Delayed steps hold a handle and look
 * the tile up again, because it may be gone by then.
 */
#include "tilematch/board/cube_item.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "tilematch/board/box_manager.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// A string that does not parse gives white, which is also the colour of a free tile.
eng::Color hexColour(const char* hex) {
    return eng::Color::fromHex(hex).value_or(eng::Color::white());
}

// With no hook installed the answer is 3, the one value buttonCallback lets through, so taps work
// without it.
int hudFinishedNum() {
    return ZaPi_LevelHooks::finishedNum ? ZaPi_LevelHooks::finishedNum() : 3;
}

}  // namespace

// The button's own press scaling is switched off because ZaPi_CubeItemBtn::DoScalAni scales the
// tile on press and release.
void ZaPi_CubeItem::awake() {
    if (auto* button = btn.get()) button->scaleOnPress = false;
    for (const auto& part : {effect, resetEffect, eliminateAni})
        if (auto* object = part.get()) object->setActive(false);
    // Tiles shown in the module's home are pictures only.
    if (ZaPi_Func::GetCurSceneName() == ZaPi_GlobeSceneVal::home)
        if (auto* button = btn.get()) button->setInteractable(false);
}

// The colour and move tweens are stopped by id, and the bar drops its entry, so that neither goes
// on working with a destroyed tile.
void ZaPi_CubeItem::onDestroy() {
    eng::killTweens(colourTweenId());
    eng::killTweens(moveTweenId());
    if (auto* box = ZaPi_BoxManager::instance.get()) box->forget(*this);
}

eng::UiImage* ZaPi_CubeItem::GetSelfImg() const {
    return iconImg.get();
}

eng::UiImage* ZaPi_CubeItem::GetSelfImg2() const {
    return bgImg.get();
}

// Stores the state directly, without the colour and button changes of SetZaPiState. A later
// SetZaPiState with this same state returns early, so it does not add them either.
void ZaPi_CubeItem::init(eng::GameObject& layer, eng::Vec3 position, ZaPi_ENUM_HeightLightType state,
                         std::string id, int zIndex, const std::string& picture, bool inGame, int tileUuid) {
    ZaPiOldCubePa = layer.handle();
    ZaPiOldPos = position;
    ZaPiState = state;
    ID = std::move(id);
    // The uuid must differ between live tiles: 7 gives the ids "SetZaPiState7" and "cubeMove7",
    // and a second tile numbered 7 would have its tweens killed along with this one's.
    uuid = tileUuid;
    // This is where the object stands at the time of the call, not the `position` argument;
    // guidePanelReset flies back to it.
    guideLocalPos = transform().localPosition();
    ZIndex = zIndex;
    SetSpr(picture);
    // Tests the value from before this call, as isInGame is overwritten at the end. A new tile
    // starts with true and skips this; one last set up with inGame false gets its face and card
    // shown again.
    if (!isInGame) {
        if (auto* face = iconImg.get()) face->gameObject().setActive(true);
        if (auto* card = bgImg.get()) card->gameObject().setActive(true);
    }
    for (const auto& part : {effect, resetEffect})
        if (auto* object = part.get()) object->setActive(false);
    if (auto* button = btn.get()) button->setInteractable(inGame);
    isInGame = inGame;
}

void ZaPi_CubeItem::SetSpr(const std::string& picture) {
    picture_ = picture;
    if (auto* face = iconImg.get()) face->setSprite(picture);
}

// The flag is stored in any scene, but the button follows it only in the game scene, so tiles
// shown elsewhere keep the button state they have.
void ZaPi_CubeItem::setZaPiCanOperate(bool on) {
    zaPiCanOperate_ = on;
    if (ZaPi_Func::GetCurSceneName() == ZaPi_GlobeSceneVal::game)
        if (auto* button = btn.get()) button->setInteractable(on);
}

void ZaPi_CubeItem::takeTouches(bool on) {
    if (auto* card = bgImg.get()) card->raycastTarget = on;
}

// Face and card are tinted together and their tweens share one id, so a single kill stops both. A
// missing image is skipped.
void ZaPi_CubeItem::paint(eng::Color colour, bool animated) {
    for (const auto& image : {iconImg, bgImg}) {
        auto* widget = image.get();
        if (!widget) continue;
        if (animated)
            eng::tweenColor(image, colour, ZaPi_GlobeVal::gradual).setId(colourTweenId());
        else
            widget->color = colour;
    }
}

// Without a face image nothing happens, and the new state is not stored either.
void ZaPi_CubeItem::SetZaPiState(ZaPi_ENUM_HeightLightType state, bool animated) {
    if (!iconImg || ZaPiState == state) return;
    // An older fade would keep writing its colour over the new one. The kill comes before the
    // cases, so a change to NONE or ELIMINATE stops a running fade too.
    eng::killTweens(colourTweenId());
    ZaPiState = state;
    if (state == ZaPi_ENUM_HeightLightType::HEIGHT) {
        paint(hexColour(kFreeColour), animated);
        setZaPiCanOperate(true);
    } else if (state == ZaPi_ENUM_HeightLightType::SHADER) {
        paint(hexColour(kCoveredColour), animated);
        setZaPiCanOperate(false);
    }
}

// Each check drops the tap silently. A missing bar or board ends it, while a missing level manager
// does not: it just counts as a level still running.
void ZaPi_CubeItem::buttonCallback(const std::string& text) {
    if (text != "moveTo") return;
    if (hudFinishedNum() != 3) return;
    auto* box = ZaPi_BoxManager::instance.get();
    auto* level = ZaPi_LevelManager::instance.get();
    auto* board = ZaPi_CubeManager::instance.get();
    if (!box || (level && level->ZaPiIsGameEnd)) return;
    // Tiles of a settled triple hold no slot while they fly in and fade out: the rules say whether one
    // more fits.
    if (!box->rules().takesTile() || !board || !board->canOperate) return;
    // A guide tile lies over a board tile that it stands in for, so the covered one is destroyed
    // on the tap. The board's refresh is queued with delay 0 instead of running inside this call,
    // and holds a handle in case the board goes first.
    if (ZaPi_isGuideCube) {
        if (auto* under = ZaPi_originalCube.get()) world().destroy(under);
        eng::Handle<ZaPi_CubeManager> boardHandle = board->handleAs<ZaPi_CubeManager>();
        board->delayFunc(0, [boardHandle] {
            if (auto* b = boardHandle.get()) b->freshHeightAndShader();
        });
    }
    paint(hexColour(kFreeColour), false);
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    // The hand-over comes before the hooks, so onTileTapped runs with the tile already given to
    // the bar.
    box->addBox(*this);
    if (ZaPi_LevelHooks::onTileTapped) ZaPi_LevelHooks::onTileTapped(*this);
    if (ZaPi_LevelHooks::closeThemeRight) ZaPi_LevelHooks::closeThemeRight();
}

// The caller supplies the distance, which sets only the duration: 250 gives 0.5 s wherever `end`
// lies. The earlier flight is killed first, so a tile sent to another slot in mid-air heads for
// the new one alone.
void ZaPi_CubeItem::moveBasaer(float distance, eng::Vec3 end, std::function<void()> callback) {
    eng::killTweens(moveTweenId());
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    eng::tweenLocalMove(gameObject().handle(), end, distance / 500.0f)
        .setId(moveTweenId())
        .onComplete([self, callback = std::move(callback)] {
            if (!self) return;
            // The count is read before the callback runs, since the callback may change what the
            // bar holds.
            if (auto* box = ZaPi_BoxManager::instance.get())
                if (box->liveCount() >= ZaPi_GlobeVal::boxWarnNum) box->warn(true);
            if (callback) callback();
        });
}

// The swell takes 0.2 s and the shrink 0.5 s; the fade waits 0.2 s and lasts 0.5 s, so both end at
// 0.7 s. The callback is for tiles that are kept: with isDestory set it is not called.
void ZaPi_CubeItem::Eliminate(std::function<void(ZaPi_CubeItem&)> callback, bool isDestory, int) {
    ZaPiState = ZaPi_ENUM_HeightLightType::ELIMINATE;
    // The flight has to stop before the removal sequence takes over its id. From then on, killing
    // the move id stops the removal, and killing the colour id stops the fade.
    eng::killTweens(moveTweenId());
    eng::Handle<eng::GameObject> me = gameObject().handle();
    eng::sequence()
        .append(eng::tweenScale(me, eng::Vec3{1.1f, 1.1f, 1}, 0.2f))
        .append(eng::tweenScale(me, eng::Vec3{0, 0, 1}, 0.5f))
        .setTarget(me)
        .setId(moveTweenId());
    for (const auto& image : {iconImg, bgImg})
        if (image) eng::tweenFade(image, 0, 0.5f).setDelay(0.2f).setId(colourTweenId());
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    delayResovel(0.4f, [self, callback = std::move(callback), isDestory] {
        auto* tile = self.get();
        if (!tile) return;
        if (!isDestory) {
            if (callback) callback(*tile);
            return;
        }
        // The burst starts at 0.4 s, while the tile is still shrinking, and is over at 0.9 s. The
        // destroy delay of 0.6 s ends at 1.0 s, so the burst can finish first.
        if (auto* burst = tile->eliminateAni.get()) {
            burst->setActive(true);
            burst->transform().setLocalScale({0.4f, 0.4f, 1});
            eng::tweenScale(burst->handle(), 1.6f, 0.5f).setEase(eng::Ease::OutQuad);
            if (auto* group = burst->getComponent<eng::CanvasGroup>()) {
                group->alpha = 1;
                eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0, 0.5f);
            }
        }
        tile->world().destroy(&tile->gameObject(), 0.6f);
    });
}

// Undoes what a removal changed: coming from ELIMINATE, SetZaPiState kills the fade and repaints
// the tile. If the state is HEIGHT already, colour and button stay as they are.
void ZaPi_CubeItem::resetStatue() {
    gameObject().setActive(true);
    transform().setLocalScale({1, 1, 1});
    SetZaPiState(ZaPi_ENUM_HeightLightType::HEIGHT, false);
    ZaPiWillEliminate = false;
}

// Old tweens are stopped and the bar entry is released before the flight starts. The tile travels
// under resetPa and joins its layer on landing.
void ZaPi_CubeItem::reset() {
    resetStatue();
    eng::killTweensOf(gameObject());
    eng::killTweens(moveTweenId());
    if (auto* glow = resetEffect.get()) glow->setActive(true);
    if (auto* box = ZaPi_BoxManager::instance.get()) box->takeOut(*this);
    auto* board = ZaPi_CubeManager::instance.get();
    eng::GameObject* holder = board ? board->resetPa.get() : nullptr;
    eng::GameObject* layer = ZaPiOldCubePa.get();
    if (!holder || !layer) {
        eng::logError("ZaPi 撤回失败：找不到棋盘层");
        return;
    }
    // The parent changes before the distance is measured, so that the tile's local position and
    // `home` are in the same coordinates.
    transform().setParent(&holder->transform(), true);
    ZaPiIsArrived = false;
    // Adds the layer's offset to the place within the layer: a layer at (0, -40) and an old
    // position of (120, 80) give (120, 40). This needs the holder's space to match the one the
    // layer is placed in. At 1500 units per second, 750 units take 0.5 s.
    const eng::Vec3 home = layer->transform().localPosition() + ZaPiOldPos;
    const float distance = eng::Vec3::distance(transform().localPosition(), home);
    const float time = distance / 1500.0f;
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    eng::tweenScale(gameObject().handle(), 1.0f, time);
    // On landing the tile rejoins its layer and takes its exact old position before the board
    // refreshes, so the refresh finds it in place. The sibling order is renewed last, as it works
    // on the children of the layer.
    eng::tweenLocalMove(gameObject().handle(), home, time).setId(moveTweenId()).onComplete([self] {
        auto* tile = self.get();
        if (!tile) return;
        if (auto* glow = tile->resetEffect.get()) glow->setActive(false);
        if (auto* back = tile->ZaPiOldCubePa.get()) tile->transform().setParent(&back->transform(), true);
        tile->transform().setLocalPosition(tile->ZaPiOldPos);
        tile->transform().setLocalScale({1, 1, 1});
        tile->setZaPiCanOperate(true);
        tile->takeTouches(true);
        if (auto* b = ZaPi_CubeManager::instance.get()) b->freshHeightAndShader();
        tile->freshZind();
    });
}

// Puts the tile back without a flight and leaves state and bar alone. The parent must be set
// first, because position and sibling index count within the layer.
void ZaPi_CubeItem::resetRightNow() {
    eng::killTweensOf(gameObject());
    if (auto* layer = ZaPiOldCubePa.get()) transform().setParent(&layer->transform(), false);
    transform().setLocalPosition(ZaPiOldPos);
    transform().setSiblingIndex(ZIndex);
}

// ZIndex is read first, since resetRightNow puts the tile back at that index. The button is turned
// off last because resetStatue can turn it on.
void ZaPi_CubeItem::setPanelGuideCubeInit() {
    ZIndex = transform().siblingIndex();
    if (!isInGame) {
        if (auto* face = iconImg.get()) face->gameObject().setActive(true);
        if (auto* card = bgImg.get()) card->gameObject().setActive(true);
    }
    resetRightNow();
    resetStatue();
    ZaPiIsArrived = false;
    if (auto* button = btn.get()) button->setInteractable(false);
}

// Like reset, but flies inside the layer itself to guideLocalPos and does not touch the bar. At
// 2000 units per second, 500 units take 0.25 s.
void ZaPi_CubeItem::guidePanelReset(std::function<void()> callback) {
    resetStatue();
    eng::killTweensOf(gameObject());
    if (auto* layer = ZaPiOldCubePa.get()) transform().setParent(&layer->transform(), true);
    transform().setLocalScale({1, 1, 1});
    ZaPiIsArrived = false;
    const float distance = eng::Vec3::distance(transform().localPosition(), guideLocalPos);
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    eng::tweenLocalMove(gameObject().handle(), guideLocalPos, distance / 2000.0f)
        .setId(moveTweenId())
        .onComplete([self, callback = std::move(callback)] {
            auto* tile = self.get();
            if (!tile) return;
            tile->transform().setSiblingIndex(tile->ZIndex);
            tile->setZaPiCanOperate(true);
            if (auto* b = ZaPi_CubeManager::instance.get()) b->freshHeightAndShader();
            if (callback) callback();
        });
}

// The tile underneath loses its face but stays in place until the guide tile is tapped. The guide
// tile is placed by world position, so the two may have different parents.
void ZaPi_CubeItem::setGameOperateGuideCubeInit(const std::string& id, eng::GameObject& underlying,
                                                const std::string& picture, int) {
    ID = id;
    ZaPi_isGuideCube = true;
    ZaPi_originalCube = underlying.handle();
    SetSpr(picture);
    if (auto* under = underlying.getComponent<ZaPi_CubeItem>())
        if (auto* face = under->iconImg.get()) world().destroy(&face->gameObject());
    transform().setLocalScale({ZaPi_GlobeVal::cubeScale, ZaPi_GlobeVal::cubeScale, 1});
    transform().setPosition(underlying.transform().position());
}

// ZIndex is read again after SetSlib has worked on all children of the parent, since the tile's
// index may have changed.
void ZaPi_CubeItem::freshZind() {
    eng::GameObject* parent = gameObject().parent();
    if (!parent) return;
    std::vector<eng::Transform*> items;
    for (const auto& child : parent->children()) items.push_back(&child->transform());
    ZaPi_Func::SetSlib(items);
    ZIndex = transform().siblingIndex();
}

void ZaPi_CubeItem::SetFirstZInd() {
    transform().setAsLastSibling();
}

// Takes back SetFirstZInd, which moves the tile without changing ZIndex and so leaves the old
// index to return to.
void ZaPi_CubeItem::ResetZInd() {
    transform().setSiblingIndex(ZIndex);
}

// A negative rate stands for `speed`. Each half lasts 0.2 / rate seconds, so 0.5 gives 0.4 s down
// and 0.4 s up; rate must not be 0. The old scale is taken from x and applied evenly.
void ZaPi_CubeItem::scale2Action(float rate) {
    if (rate < 0) rate = speed;
    const float d = (1 / rate) * 0.2f;
    const float back = transform().localScale().x;
    eng::Handle<eng::GameObject> me = gameObject().handle();
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    eng::sequence()
        .append(eng::tweenScale(me, 0.0f, d))
        .append(eng::tweenScale(me, back, d))
        .setTarget(me)
        .onComplete([self] {
            if (auto* tile = self.get(); tile && tile->inChange) tile->changeThemeAction();
        });
}

void ZaPi_CubeItem::changeStart() {
    inChange = true;
    changeThemeAction();
}

// Repeats by calling itself at the end of each cycle while inChange is set. Both halves draw their
// own random length, so tiles started together drift out of step.
void ZaPi_CubeItem::changeThemeAction() {
    auto half = [] { return eng::random().rangeF(0.05f, 0.2f); };
    eng::Handle<eng::GameObject> me = gameObject().handle();
    eng::Handle<ZaPi_CubeItem> self = handleAs<ZaPi_CubeItem>();
    eng::sequence()
        .append(eng::tweenScale(me, 0.0f, half()))
        .append(eng::tweenScale(me, 1.0f, half()))
        .setTarget(me)
        .onComplete([self] {
            if (auto* tile = self.get(); tile && tile->inChange) tile->changeThemeAction();
        });
}

// The picture changes at once, but a running cycle still plays to its end, at scale 1, and then
// finds the flag cleared.
void ZaPi_CubeItem::changeOver(const std::string& picture) {
    inChange = false;
    SetSpr(picture);
}

void ZaPi_CubeItem::delayResovel(float seconds, std::function<void()> callback) {
    invoke(std::move(callback), seconds);
}

// The ID is copied on first use and kept; a later change of the tile's ID does not reach it.
const std::string& ZaPi_CubeItemBtn::GetID() {
    if (ID.empty())
        if (auto* tile = getCubeItem()) ID = tile->ID;
    return ID;
}

// Searches from this object up through its parents, so the component may sit on the tile or on a
// child. The found handle is kept, and the search runs again if it becomes empty.
ZaPi_CubeItem* ZaPi_CubeItemBtn::getCubeItem() {
    if (!cubeItem) {
        for (eng::GameObject* at = &gameObject(); at; at = at->parent())
            if (auto* tile = at->getComponent<ZaPi_CubeItem>()) {
                cubeItem = tile->handleAs<ZaPi_CubeItem>();
                break;
            }
    }
    return cubeItem.get();
}

void ZaPi_CubeItemBtn::onPointerDown(eng::PointerEventData&) {
    ZaPi_CubeItem* tile = getCubeItem();
    if (!tile || tile->ZaPiState == ZaPi_ENUM_HeightLightType::SHADER) return;
    zapi_module::play("dainjifangkuai");
    if (ZaPi_LevelHooks::showClickSke) {
        eng::Vec3 at = transform().position();
        ZaPi_LevelHooks::showClickSke(at.x, at.y);
    }
    DoScalAni(true);
    if (ZaPi_LevelHooks::closeThemeRight) ZaPi_LevelHooks::closeThemeRight();
    tile->SetFirstZInd();
}

void ZaPi_CubeItemBtn::onPointerUp(eng::PointerEventData&) {
    ZaPi_CubeItem* tile = getCubeItem();
    if (!tile || tile->ZaPiState == ZaPi_ENUM_HeightLightType::SHADER) return;
    DoScalAni(false);
    // A tile that left for the bar keeps its new place there.
    if (tile->ZaPiOldCubePa.get() == tile->gameObject().parent()) tile->ResetZInd();
}

void ZaPi_CubeItemBtn::DoScalAni(bool on) {
    ZaPi_CubeItem* tile = getCubeItem();
    if (!tile) return;
    const std::string id = "cubeScal_" + GetID();
    eng::killTweens(id);
    const float target = on ? 1.2f : 1.0f;
    const float time = std::fabs(tile->transform().localScale().x - target) / 5.0f;
    eng::tweenScale(tile->gameObject().handle(), eng::Vec3{target, target, 1}, time).setId(id);
}
