/*
 * Runs one ball's view: it binds the view to a ball record, draws its pictures and plays its
 * motions as tweens. View and record point at each other; init2 sets both links, and finishEffect
 * and onDestroy clear the record's link. The view's own motions carry the tween id sortInd and
 * those of the shakeObj child carry "shake" + sortInd, so one group can be stopped without the
 * other. A flight goes from shoot through moveSegment, point by point, and then homes into the
 * cell if it settles. The ending effects lead to finishEffect, which hands the view to onRecycle
 * or destroys its object.
 */
#include "bubble/ball_item.h"

#include <cmath>

#include "bubble/ball_art.h"
#include "bubble/bubble_module.h"
#include "bubble/rules/module_values.h"
#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"

namespace bubble {

namespace {
constexpr float kPictureSize = 80;  // ball art is 80 units wide at scale 1
}

void Q5_07_MoTaVe_ballItem::awake() {
    // The counter gives each view its own tween id. Two live views with the same id would stop
    // each other's motions, because killTweens works by id.
    sortInd = "ballScr" + std::to_string(++Q5_07_MoTaVe_GlobalValue::sortInd);
    // A child that is not found leaves an empty handle, and the code using these handles tests
    // them first.
    auto find = [this](const char* path) {
        eng::GameObject* found = gameObject().find(path);
        return found ? found->handle() : eng::Handle<eng::GameObject>();
    };
    shakeObj_ = find("shakeObj");
    img_ = find("shakeObj/img");
    cover_ = find("shakeObj/cover");
    snipe_ = find("shakeObj/snipe");
    flash_ = find("shakeObj/flash");
}

void Q5_07_MoTaVe_ballItem::onDestroy() {
    eng::killTweens(sortInd);
    eng::killTweens("shake" + sortInd);
    // The record may already be shown by another view, so its link is cleared only while it still
    // points here.
    if (record && record->ball == this) record->ball = nullptr;
}

void Q5_07_MoTaVe_ballItem::setLocal(eng::Vec2 pos) {
    transform().setAnchoredPosition(pos);
}

eng::Vec2 Q5_07_MoTaVe_ballItem::local() const {
    return transform().anchoredPosition();
}

// A name other than "img" or "cover" selects the snipe child. An empty sprite name hides the
// child, and a later non-empty one shows it again.
void Q5_07_MoTaVe_ballItem::setSprite(const char* child, const std::string& sprite) {
    eng::GameObject* target = child == std::string_view("img")     ? img_.get()
                              : child == std::string_view("cover") ? cover_.get()
                                                                   : snipe_.get();
    if (!target) return;
    target->setActive(!sprite.empty());
    if (sprite.empty()) return;
    if (auto* image = target->getComponent<eng::UiImage>()) image->setSprite(sprite);
}

// Prepares a new or reused view. An ending effect can leave it moved, shrunk, turned or faded, so
// position, scale, rotation, alpha and the destroy flag are all set again here before the pictures
// are drawn.
void Q5_07_MoTaVe_ballItem::init2(const BallRef& ball, eng::Vec2 pos, float width) {
    // A view taken over while still showing another ball must first drop out of that ball's
    // record, or the old record would go on pointing at a view that shows something else.
    if (record && record != ball && record->ball == this) record->ball = nullptr;
    record = ball;
    if (ball) ball->ball = this;
    idBeDestory = false;
    isChanging = false;
    eng::killTweens(sortInd);
    gameObject().setActive(true);
    setLocal(pos);
    // A width of 60 gives a scale of 0.75. initScale keeps it as the size that the flight and the
    // pop start from.
    float s = width / kPictureSize;
    transform().setLocalScale({s, s, 1});
    transform().setLocalRotation(0);
    initScale = s;
    if (auto* group = gameObject().getComponent<eng::CanvasGroup>()) group->alpha = 1;
    if (shakeObj_) shakeObj_->transform().setLocalPosition({0, 0, 0});
    if (flash_) flash_->setActive(false);
    refreshLook();
}

void Q5_07_MoTaVe_ballItem::refreshLook() {
    if (!record) return;
    actuallyID = record->actuallyId;
    // ballInd is -1 while the record's grid info is marked null.
    ballInd = record->gridInfo.isNullVale ? -1 : record->gridInfo.curInd;
    actuallyColorHex = bubble_art::colourHex(actuallyID);
    std::string prop = bubble_art::propSprite(record->ballTypeInShoot);
    // A loaded prop replaces the body picture and also hides the cover, the snipe mark and the
    // gift below.
    setSprite("img", prop.empty() ? bubble_art::bodySprite(actuallyID) : prop);
    const auto& cover = record->curInfo.curcoverInfo;
    // Steps left are the cover's total minus the steps already taken: a double chain with 2 steps
    // and 1 taken has 1 left and shows the single chain.
    setSprite("cover", prop.empty()
                           ? bubble_art::coverSprite(cover.type, cover.eliTimes - record->eliStartueInd)
                           : std::string());
    setSprite("snipe", prop.empty() && bubble_art::isSnipe(actuallyID) ? "snipe_mark" : std::string());
    if (eng::GameObject* gift = gameObject().find("shakeObj/gift"))
        gift->setActive(record->hasGift && prop.empty());
}

// The kind is written to the record, so later refreshes keep the prop's look. The bomb and the
// fire ball shake while loaded; another kind, normalBall included, ends the shake.
void Q5_07_MoTaVe_ballItem::setProp(BallType kind) {
    if (!record) return;
    record->ballTypeInShoot = kind;
    refreshLook();
    if (kind == BallType::bomb || kind == BallType::fireBall)
        shakeAni();
    else
        stopShake();
}

// Grows the view from nothing. With isSpring and a scale of 0.5 it swells to 0.6 in 0.2 seconds
// and settles at 0.5 in another 0.1.
void Q5_07_MoTaVe_ballItem::showBall(float scale, bool isSpring) {
    initScale = scale;
    eng::killTweens(sortInd);
    transform().setLocalScale({0, 0, 1});
    auto target = gameObject().handle();
    if (isSpring) {
        eng::sequence()
            .append(eng::tweenScale(target, scale * 1.2f, 0.2f))
            .append(eng::tweenScale(target, scale, 0.1f))
            .setId(sortInd);
    } else {
        eng::tweenScale(target, scale, 0.2f).setId(sortInd);
    }
}

// The ball shrinks to zero, is moved to `end` while it has no size, and grows there, so no slide
// is seen. isChanging stays true until the last callback, 0.2 seconds later when the sequence runs
// through.
void Q5_07_MoTaVe_ballItem::shootBallChangeAni2(eng::Vec2 end, float scale) {
    initScale = scale;
    transform().setLocalRotation(0);
    isChanging = true;
    auto target = gameObject().handle();
    eng::sequence()
        .append(eng::tweenScale(target, 0, 0.1f))
        .appendCallback(eng::bindTo(*this, [this, end] { setLocal(end); }))
        .append(eng::tweenScale(target, scale, 0.1f))
        .appendCallback(eng::bindTo(*this, [this] { isChanging = false; }))
        .setId(sortInd);
}

void Q5_07_MoTaVe_ballItem::setAngleTween(float degrees) {
    transform().setLocalRotation(degrees);
}

void Q5_07_MoTaVe_ballItem::ResetAngle() {
    float current = transform().localRotation();
    if (current == 0) return;
    // The turn runs at 800 degrees a second, so 40 degrees take 0.05 seconds. abs keeps the
    // duration positive for either direction.
    eng::tweenLocalRotate(gameObject().handle(), 0, std::abs(current) / 800).setId(sortInd);
}

void Q5_07_MoTaVe_ballItem::shakeAni() {
    // Stopping first returns shakeObj to its centre and prevents two endless loops from pulling at
    // the same object.
    stopShake();
    if (!shakeObj_) return;
    auto target = shakeObj_;
    eng::sequence()
        .append(eng::tweenLocalMove(target, {2, 2, 0}, 0.1f))
        .append(eng::tweenLocalMove(target, {-2, 2, 0}, 0.1f))
        .append(eng::tweenLocalMove(target, {0, -2, 0}, 0.1f))
        .setLoops(-1)
        .setId("shake" + sortInd);
}

void Q5_07_MoTaVe_ballItem::stopShake() {
    eng::killTweens("shake" + sortInd);
    if (shakeObj_) shakeObj_->transform().setLocalPosition({0, 0, 0});
}

// Tray motions are stopped and the full scale is restored first, since a killed grow or shrink
// could leave the ball at a size in between. The path, cell and callbacks are kept in members
// because the flight continues in tween callbacks after this method returns.
void Q5_07_MoTaVe_ballItem::shoot(std::vector<eng::Vec2> path, eng::Vec2 cell, bool settles, Done arrival,
                                  Done homed) {
    eng::killTweens(sortInd);
    stopShake();
    transform().setLocalRotation(0);
    transform().setLocalScale({initScale, initScale, 1});
    transform().setAsLastSibling();
    path_ = std::move(path);
    cell_ = cell;
    settles_ = settles;
    arrival_ = std::move(arrival);
    homed_ = std::move(homed);
    segmentsFlown_ = 0;
    // A path without a second point has no segment to fly: arrival runs at once, and neither the
    // homing nor `homed` follows.
    if (path_.size() < 2) {
        if (arrival_) arrival_();
        return;
    }
    setLocal(path_.front());
    moveSegment(1);
}

// Flies to path_[index] and calls itself for the next point, so index must be at least 1 and
// inside the path. At a shootSpeed of 2400 the segments run at 2400, 2550, 2700 and so on; 1200
// units in the first one take 0.5 seconds.
void Q5_07_MoTaVe_ballItem::moveSegment(size_t index) {
    eng::Vec2 from = local();
    eng::Vec2 to = path_[index];
    float speed = shootSpeed + 150.0f * static_cast<float>(index - 1);
    float distance = std::hypot(to.x - from.x, to.y - from.y);
    eng::tweenAnchorPos(gameObject().handle(), to, distance / speed)
        .setEase(eng::Ease::Linear)
        .setId(sortInd)
        .onComplete(eng::bindTo(*this, [this, index] {
            // Counted before the callbacks, so segmentsFlown() already includes the last segment
            // when arrival runs.
            ++segmentsFlown_;
            // The bounce sound belongs to the points between two segments; the end of the path
            // does not play it.
            if (index + 1 < path_.size()) {
                bubble_module::play("noclearbubble");
                moveSegment(index + 1);
                return;
            }
            // The callback is moved to a local first, so a call that assigns arrival_ anew does
            // not destroy the function while it runs.
            Done arrival = std::move(arrival_);
            if (arrival) arrival();
            // A view that does not settle stays at the last path point, and `homed` is not called
            // for it.
            if (!settles_) return;
            eng::Vec2 at = local();
            // The remaining way sets the homing time: 45 units at a homingSpeed of 900 take 0.05
            // seconds.
            float d = std::hypot(cell_.x - at.x, cell_.y - at.y);
            if (flash_) {
                flash_->setActive(true);
                flash_->transform().setLocalScale({0.6f, 0.6f, 1});
                eng::tweenScale(flash_, 1.2f, 0.25f).onComplete(eng::bindTo(*this, [this] {
                    if (flash_) flash_->setActive(false);
                }));
            }
            eng::tweenAnchorPos(gameObject().handle(), cell_, d / homingSpeed)
                .setId(sortInd)
                .onComplete(eng::bindTo(*this, [this] {
                    Done homed = std::move(homed_);
                    if (homed) homed();
                }));
        }));
}

// atPop runs after the delay, just as the swelling begins, so what it does falls together with the
// visible pop. The swell to 1.3 times initScale and the fade take 0.2 seconds together, and then
// the view is recycled.
void Q5_07_MoTaVe_ballItem::popAway(float delay, Done atPop) {
    idBeDestory = true;
    auto target = gameObject().handle();
    auto* group = gameObject().getComponent<eng::CanvasGroup>();
    // The group is added at the first pop and stays on the object; init2 sets its alpha back to 1
    // when the view is used again.
    if (!group) group = gameObject().addComponent<eng::CanvasGroup>();
    eng::sequence()
        .appendInterval(delay)
        .appendCallback(eng::bindTo(*this,
                                    [atPop] {
                                        if (atPop) atPop();
                                    }))
        .append(eng::tweenScale(target, initScale * 1.3f, 0.08f))
        .append(eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0, 0.12f))
        .appendCallback(eng::bindTo(*this, [this] { finishEffect(); }))
        .setId(sortInd);
}

void Q5_07_MoTaVe_ballItem::dropAway(float delay, float dx) {
    idBeDestory = true;
    // A short hop, then a fall off the bottom of the screen.
    eng::Vec2 start = local();
    // The start height cancels out in the target, start.y - fall, so the fall ends at y = -1500
    // from any row: from 200, fall is 1700 and 200 - 1700 is -1500.
    float fall = start.y + 1500;
    eng::sequence()
        .appendInterval(delay)
        .append(eng::tweenAnchorPos(gameObject().handle(), {start.x + dx * 0.3f, start.y + 30}, 0.15f)
                    .setEase(eng::Ease::OutQuad))
        .append(eng::tweenAnchorPos(gameObject().handle(), {start.x + dx, start.y - fall}, 0.9f)
                    .setEase(eng::Ease::InQuad))
        .appendCallback(eng::bindTo(*this, [this] { finishEffect(); }))
        .setId(sortInd);
}

void Q5_07_MoTaVe_ballItem::burnAway(float delay) {
    idBeDestory = true;
    auto target = gameObject().handle();
    eng::sequence()
        .appendInterval(delay)
        .append(eng::tweenScale(target, 0, 0.2f))
        .appendCallback(eng::bindTo(*this, [this] { finishEffect(); }))
        .setId(sortInd);
}

// The move, the shrinking and one full turn are joined, so all three run in the same 0.2 seconds
// before the view is recycled.
void Q5_07_MoTaVe_ballItem::swallowInto(eng::Vec2 target) {
    idBeDestory = true;
    auto self = gameObject().handle();
    eng::sequence()
        .append(eng::tweenAnchorPos(self, target, 0.2f))
        .join(eng::tweenScale(self, 0, 0.2f))
        .join(eng::tweenLocalRotate(self, 360, 0.2f, eng::RotateMode::Beyond360))
        .appendCallback(eng::bindTo(*this, [this] { finishEffect(); }))
        .setId(sortInd);
}

// Moves shakeObj and not the view itself, so the ball's place on the board stays as it was. A
// knock from (0, 0) with force 10 on a ball at (30, 40) pushes it to (6, 8), back to (-3.6, -4.8),
// on to (1.8, 2.4) and then to rest. Balls in an ending effect are skipped.
void Q5_07_MoTaVe_ballItem::addOutsideForce(eng::Vec2 from, float force, float delay) {
    if (!shakeObj_ || idBeDestory) return;
    eng::Vec2 at = local();
    eng::Vec2 away{at.x - from.x, at.y - from.y};
    float length = std::hypot(away.x, away.y);
    // A ball at the source of the knock has no direction to go, and dividing by its length would
    // give unusable numbers.
    if (length < 0.001f) return;
    eng::Vec3 v{away.x / length * force, away.y / length * force, 0};
    auto target = shakeObj_;
    eng::sequence()
        .appendInterval(delay)
        .append(eng::tweenLocalMove(target, v, 0.15f).setEase(eng::Ease::OutCubic))
        .append(eng::tweenLocalMove(target, v * -0.6f, 0.15f).setEase(eng::Ease::OutCubic))
        .append(eng::tweenLocalMove(target, v * 0.3f, 0.15f).setEase(eng::Ease::OutCubic))
        .append(eng::tweenLocalMove(target, {0, 0, 0}, 0.15f).setEase(eng::Ease::OutCubic))
        .setId("shake" + sortInd);
}

// Both links are cleared before the view is handed over, so onRecycle receives a view with no
// ball. A record that already points at another view keeps that link.
void Q5_07_MoTaVe_ballItem::finishEffect() {
    if (record && record->ball == this) record->ball = nullptr;
    record.reset();
    if (onRecycle)
        onRecycle(*this);
    else
        world().destroy(&gameObject());
}

void Q5_07_MoTaVe_ballItem::recycleNow() {
    // The running sequence must go first, as its last callback would otherwise call finishEffect a
    // second time.
    eng::killTweens(sortInd);
    stopShake();
    finishEffect();
}

}  // namespace bubble
