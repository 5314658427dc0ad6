/*
 * Draws the board's small views by finding named children of a template and setting their size,
 * colour, text and visibility. A piece is set up by initInfo, which stores the size and colour
 * that its trail, choice frame and coin badge are later laid out from, so it has to run before
 * them. The launcher card, column strip and burst are plain redraws, while the two tips run timed
 * tween sequences. The helpers skip a child that a template lacks.
 */
#include "numbermerge/piece_views.h"

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/merge_config.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/rules/piece_style.h"

namespace merge_view {

eng::GameObject* child(eng::GameObject& node, std::string_view name) {
    return node.find(name);
}

void setActive(eng::GameObject& node, std::string_view name, bool active) {
    if (auto* found = node.find(name)) found->setActive(active);
}

void setText(eng::GameObject& node, std::string_view name, const std::string& text) {
    if (auto* found = node.find(name))
        if (auto* label = found->getComponent<eng::Text>()) label->setText(text);
}

void setSize(eng::GameObject* node, eng::Vec2 size) {
    if (node) node->transform().setSizeDelta(size);
}

void setOpacity(float alpha, eng::GameObject* node) {
    if (!node) return;
    // Exactly 1 counts as opaque, not as 1 of 255; 51 becomes 0.2.
    if (alpha > 1) alpha /= 255.0f;
    // The image wins: on a node with both, the group's alpha stays as it was.
    if (auto* image = node->getComponent<eng::UiImage>()) {
        image->color.a = alpha;
    } else if (auto* group = node->getComponent<eng::CanvasGroup>()) {
        group->alpha = alpha;
    }
}

}  // namespace merge_view

using merge_view::child;

void Q5_3_2048_3_Piece::initInfo(int value, int newRow, int newCol, float w, float h) {
    eng::GameObject& self = gameObject();
    // Each redraw takes the crown and shine off, so showMaxLizi has to come after it. The coin
    // badge, choice frame and trail are not touched here.
    merge_view::setActive(self, "huangguan", false);
    merge_view::setActive(self, "shanguang", false);
    merge_view::setActive(self, "piece", true);
    // Shown again because a redraw with 0 or a visible trail may have hidden it.
    merge_view::setActive(self, "num", true);
    if (newRow >= 0) row = newRow;
    if (newCol >= 0) col = newCol;
    const merge::Vec board = Q5_3_2048_3_Config::pieceSize();
    // A given width loses its fraction, 96.7 becoming 96, while a given height keeps it. The
    // default width is 10 less than the board's piece: 130 by 120 gives a picture of 120 by 120.
    const float pictureW = w > 0 ? static_cast<float>(static_cast<int>(w)) : board.x - 10;
    const float pictureH = h > 0 ? h : board.y;
    eng::GameObject* picture = child(self, "piece");
    eng::GameObject* number = child(self, "num");
    merge_view::setSize(picture, {pictureW, pictureH});
    if (number) number->transform().setSizeDelta({pictureW, number->transform().sizeDelta().y});
    // Zero is an empty cell: it gets the empty colour and no number. colorStr then keeps the
    // colour of the previous value.
    if (value != 0) {
        colorStr = merge::colorOf(value);
        Q5_3_2048_Config::changeColor(colorStr, picture);
        merge_view::setText(self, "num", merge::pieceLabel(value));
        Q5_3_2048_Config::changeColor(merge::numberInk(value), number);
    } else {
        Q5_3_2048_Config::changeColor(merge::kEmptyColor, picture);
        if (number) number->setActive(false);
    }
    // The size as drawn, not as passed in; pieceMove, showChooseKuang and showCoin work from it.
    width = pictureW;
    height = pictureH;
    typeNum = value;
}

void Q5_3_2048_3_Piece::initRowCol(int newRow, int newCol) {
    row = newRow;
    col = newCol;
}

void Q5_3_2048_3_Piece::pieceMove(eng::Vec2 direction, bool show) {
    // A zero direction leaves angle, liziPos and the trail as they were. Otherwise x decides
    // before y, so a diagonal counts as sideways.
    if (direction.x == 0 && direction.y == 0) return;
    const float w = width, h = height;
    eng::Vec2 trailAt;
    float trailAngle = 0;
    if (direction.x > 0) {
        angle = -90;
        liziPos = {w / 2 - 15, 0};
        trailAt = {w / 2 - 15, 0};
        trailAngle = -90;
    } else if (direction.x < 0) {
        // With a width of 120, a move left gives liziPos x = -60 - 10 = -70 and puts the trail at
        // x = -60 + 15 = -45, turned by 90.
        angle = 90;
        liziPos = {-w / 2 - 10, 0};
        trailAt = {-w / 2 + 15, 0};
        trailAngle = 90;
    } else if (direction.y > 0) {
        angle = 0;
        liziPos = {0, h / 2 - 5};
        trailAt = {0, -w / 2 + 10};
    } else {
        angle = 180;
        liziPos = {0, -h / 2 + 5};
        trailAt = {0, w / 2 - 15};
        trailAngle = 180;
    }
    // angle and liziPos are already set at this point, so a call without show still updates them.
    if (!show) return;
    eng::GameObject* trail = child(gameObject(), "tuowei");
    if (!trail) return;
    Q5_3_2048_Config::changeColor(colorStr, trail);
    trail->transform().setLocalPosition({trailAt.x, trailAt.y, 0});
    trail->transform().setLocalRotation(trailAngle);
    trail->transform().setSizeDelta({w, trail->transform().sizeDelta().y});
    // Restores the full height, since tuoWeiChange may have left the trail at 0.1 from an earlier
    // move.
    trail->transform().setLocalScale({1, 1.5f, 1});
    trail->setActive(true);
    // pieceStop does not bring the number back; the next initInfo does.
    merge_view::setActive(gameObject(), "num", false);
}

void Q5_3_2048_3_Piece::tuoWeiChange(float time) {
    // Shrinks the trail from the 1.5 set by pieceMove down to 0.1 within the given time.
    if (eng::GameObject* trail = child(gameObject(), "tuowei")) eng::tweenScaleY(trail->handle(), 0.1f, time);
}

void Q5_3_2048_3_Piece::pieceStop() {
    if (eng::GameObject* trail = child(gameObject(), "tuowei")) {
        trail->transform().setLocalRotation(0);
        trail->setActive(false);
    }
}

void Q5_3_2048_3_Piece::showChooseKuang(bool show) {
    eng::GameObject* frame = child(gameObject(), "chooseKuang");
    if (!frame) return;
    frame->setActive(show);
    // Sized from the piece at this moment, 12 more each way; a later redraw in another size needs
    // another call.
    if (show) frame->transform().setSizeDelta({width + 12, height + 12});
}

void Q5_3_2048_3_Piece::showCoin(bool show) {
    // Recorded before the badge is looked up, so the flag holds even on a template without one.
    haveCoin = show;
    eng::GameObject* coin = child(gameObject(), "coinNode");
    if (!coin) return;
    coin->setActive(show);
    // 24 in from the top right corner: a piece of 120 by 110 puts the badge at (36, 31).
    if (show) coin->transform().setLocalPosition({width / 2 - 24, height / 2 - 24, 0});
}

void Q5_3_2048_3_Piece::showMaxLizi(bool show) {
    merge_view::setActive(gameObject(), "huangguan", show);
    merge_view::setActive(gameObject(), "shanguang", show);
}

void Q5_3_2048_3_Piece::chooseRowColClick() {
    // The flag and the chosen cell are stored before the event fires, so that its handler can read
    // them.
    Q5_3_2048_3_Config::useTool = true;
    Q5_3_2048_3_Config::chooseIndex = {row, col};
    if (Q5_3_2048_3_Config::_toolUseEvent) Q5_3_2048_3_Config::_toolUseEvent();
}

void Q5_3_2048_3_Piece::setTappable(bool tappable) {
    if (eng::GameObject* picture = child(gameObject(), "piece"))
        if (auto* image = picture->getComponent<eng::UiImage>()) image->raycastTarget = tappable;
}

void Q5_3_2048_3_PieceShow::initInfo(int value, float w, float h, bool tipMode) {
    eng::GameObject& self = gameObject();
    eng::GameObject* picture = child(self, "piece");
    eng::GameObject* number = child(self, "num");
    eng::GameObject* strip = child(self, "pieceBg");
    const merge::Vec board = Q5_3_2048_3_Config::pieceSize();
    const std::string color = merge::colorOf(value);
    // The preview ignores the width and height passed in and takes the board's piece size.
    if (tipMode) {
        merge_view::setSize(picture, {board.x - 10, board.y});
        if (number) number->transform().setSizeDelta({board.x - 10, number->transform().sizeDelta().y});
        if (strip) {
            strip->setActive(true);
            // Only y is used, so column 0 serves for every column; 6 is the last visible row.
            const float bottom = Q5_3_2048_3_Config::geometry.cellPos(6, 0).y;
            const float y = self.transform().localPosition().y;
            strip->transform().setLocalPosition({0, 0, 0});
            // Spans from the card to the bottom row plus half a piece: y 300, bottom -300 and a
            // piece height of 100 give 650. The card must be in position before this call, with y
            // measured in the same space as cellPos.
            strip->transform().setSizeDelta({board.x - 10, std::fabs(y - bottom) + board.y / 2});
            Q5_3_2048_Config::changeColor(color, strip);
            merge_view::setOpacity(0.35f, strip);
        }
        // Makes the font formula below give its full 40 for the preview.
        w = board.x - 10;
    } else {
        merge_view::setSize(picture, {w, h});
        if (number) number->transform().setSizeDelta({w, number->transform().sizeDelta().y});
        if (strip) strip->setActive(false);
    }
    Q5_3_2048_Config::changeColor(color, picture);
    if (number)
        if (auto* label = number->getComponent<eng::Text>()) {
            // Scales the font with the card: on a board piece 130 wide, a card of 120 gets 40 and
            // one of 75 gets 25. Fractions are cut off.
            label->maxSize = static_cast<int>(w / (board.x - 10) * 40);
            label->fontSize = label->maxSize;
            label->setText(merge::cardLabel(value));
        }
    Q5_3_2048_Config::changeColor(merge::numberInk(value), number);
    typeNum = value;
    // Read back after the resize, so in preview mode it is the board's height and not the
    // argument.
    height = picture ? picture->transform().sizeDelta().y : h;
}

void Q5_3_2048_3_PieceShow::showCoin(bool show) {
    haveCoin = show;
    merge_view::setActive(gameObject(), "coinNode", show);
}

void Q5_3_2048_3_RunPanl::initMovePanl(const std::string& color, float w, float h) {
    eng::GameObject* strip = child(gameObject(), "yuansu");
    if (!strip) return;
    Q5_3_2048_Config::changeColor(color, strip);
    strip->transform().setSizeDelta({w, h});
}

void Q5_3_2048_3_RunPanl::setHeight(float h) {
    // Keeps the width from initMovePanl and stops at zero, so a height of -8 gives 0.
    if (eng::GameObject* strip = child(gameObject(), "yuansu"))
        strip->transform().setSizeDelta({strip->transform().sizeDelta().x, std::max(0.0f, h)});
}

void Q5_3_2048_3_ScoreNumTip::initInfo(int num, bool isUp, std::function<void()> cb) {
    eng::GameObject& self = gameObject();
    self.transform().setLocalScale({0, 0, 0});
    // The sequence ends by fading to 0 without destroying the tip, so a tip used again would stay
    // invisible without this.
    if (auto* group = self.getComponent<eng::CanvasGroup>()) group->alpha = 1;
    merge_view::setText(self, "scoreNum", std::string("+").append(merge::pieceLabel(num)));
    const eng::ObjectHandle me = self.handle();
    auto seq = eng::sequence();
    seq.append(eng::tweenScale(me, 1.0f, 0.2f));
    seq.appendInterval(0.2f);
    seq.append(eng::tweenLocalMoveBy(me, {0, isUp ? 40.0f : -50.0f, 0}, 0.8f));
    // Reached after 0.2 + 0.2 + 0.8 = 1.2 s. cb runs as the 0.2 s fade starts, not when it ends,
    // and is not called at all if the tip is gone by then.
    seq.appendCallback([me, cb] {
        if (!me) return;
        if (auto* group = me->getComponent<eng::CanvasGroup>())
            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.2f);
        if (cb) cb();
    });
    seq.setTarget(me);
}

void Q5_3_2048_3_CombTip::initNum(int num) {
    eng::GameObject& self = gameObject();
    // Taken once, before any movement, so both slides are measured from the starting place: out to
    // x0 + 20, then back past it to x0 - 50.
    const float x0 = self.transform().localPosition().x;
    merge_view::setText(self, "num", std::to_string(num));
    const eng::ObjectHandle me = self.handle();
    auto seq = eng::sequence();
    seq.append(eng::tweenLocalMoveX(me, x0 + 20, 0.2f));
    seq.appendInterval(0.2f);
    seq.appendCallback([me, x0] {
        if (!me) return;
        eng::tweenLocalMoveX(me, x0 - 50, 0.5f);
        // The delay equals the length of the slide out, so the tip goes when it arrives, 0.9 s
        // after the start.
        me->world().destroy(me.get(), 0.5f);
    });
    seq.setTarget(me);
}

void Q5_3_2048_3_ChuiZi::initColor(int num) {
    // Both parts of the burst take the same colour.
    for (const char* part : {"zhakai", "ring"})
        if (eng::GameObject* piece = child(gameObject(), part))
            Q5_3_2048_Config::changeColor(merge::colorOf(num), piece);
}
