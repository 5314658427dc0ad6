/*
 * Plays four tutorial pages on a small demo board, one coroutine per page. Changing the page stops
 * the running routine, brings the board home and starts the routine of the new page. The routines
 * share a few moves: toBar puts a tile into the bar, removeTriple clears three equal ones and
 * resetBoard returns them all. The tile objects are built once into tiles_, and bar_ holds indices
 * into tiles_ in slot order, so tiles_ must not be reordered or shortened while a page runs.
 */
#include "tilematch/screens/guide_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "framework/kit/rules/flight_plan.h"
#include "framework/res_mgr.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/skin_data.h"

namespace {

constexpr const char* kBoardResource = "config/guide/cubeMap";

// The face set of the chosen theme, as the game's board shows it.
std::string faceSprite(int face) {
    // Set 2 and face 5 give "cube_img2_5".
    const int set = ZaPi_SkinData::cubeSetOf(ZaPi_SkinData::getCurSkinConfig(ZaPi_SkinData::curThemeId));
    return "cube_img" + std::to_string(set) + "_" + std::to_string(face);
}

// The face is a child image of the tile, apart from the tile's own image; null when the child or
// its image is missing.
eng::UiImage* faceOf(eng::GameObject& tile) {
    eng::GameObject* face = tile.find("face");
    return face ? face->getComponent<eng::UiImage>() : nullptr;
}

const char* pageKey(ZaPi_ENUM_GuideType type) {
    switch (type) {
        case ZaPi_ENUM_GuideType::OPERATE:
            return "firstGuide";
        case ZaPi_ENUM_GuideType::RECALL:
            return "recallGuide";
        case ZaPi_ENUM_GuideType::HINT:
            return "tipGuide";
        // REFRESH lands here, as would NONE.
        default:
            return "resetGuide";
    }
}

}  // namespace

void ZaPi_UIGuideManager::onCreated() {
    instance = this;
    ZaPi_DropPanel::onCreated();
}

void ZaPi_UIGuideManager::start() {
    setCurrentIndex(0);
}

void ZaPi_UIGuideManager::onDestroyed() {
    if (instance == this) instance = nullptr;
    ZaPi_DropPanel::onDestroyed();
}

void ZaPi_UIGuideManager::setCurrentIndex(int index) {
    // An index outside 0 to 3 changes nothing, so "last" on the first page and "next" on the last
    // one need no check of their own.
    if (index < 0 || index >= 4) return;
    setGuide(guideOrder[index]);
    currentIndex_ = index;
}

void ZaPi_UIGuideManager::buttonCallback(const std::string& name) {
    if (name == "last") {
        zapi_shell::click();
        setCurrentIndex(currentIndex_ - 1);
    } else if (name == "next") {
        zapi_shell::click();
        setCurrentIndex(currentIndex_ + 1);
    } else if (name == "close") {
        zapi_shell::click();
        // The panel hides whether or not the hooks are set. The star bar hook is tested inside the
        // callback, at the time it runs.
        if (ZaPi_LevelHooks::doAction)
            ZaPi_LevelHooks::doAction([] {
                if (ZaPi_LevelHooks::starBarSetOpen) ZaPi_LevelHooks::starBarSetOpen(true);
            });
        VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
    }
}

void ZaPi_UIGuideManager::setGuide(ZaPi_ENUM_GuideType type) {
    if (auto* hand = finger.get()) hand->setActive(type == ZaPi_ENUM_GuideType::OPERATE);
    // The first page has no way back and the last no way on, so OPERATE loses the left arrow and
    // REFRESH the right one.
    if (auto* left = btn_left.get()) left->setActive(type != ZaPi_ENUM_GuideType::OPERATE);
    if (auto* right = btn_right.get()) right->setActive(type != ZaPi_ENUM_GuideType::REFRESH);
    if (auto* label = lab_des.get()) label->init(pageKey(type), {std::nullopt, std::nullopt});
    // Has to come before startRoutine: it stops all routines and would end the new one too.
    loadCube();
    switch (type) {
        case ZaPi_ENUM_GuideType::OPERATE:
            startRoutine(operate());
            break;
        case ZaPi_ENUM_GuideType::RECALL:
            startRoutine(recall());
            break;
        case ZaPi_ENUM_GuideType::HINT:
            startRoutine(hint());
            break;
        case ZaPi_ENUM_GuideType::REFRESH:
            startRoutine(refresh());
            break;
        default:
            break;
    }
}

void ZaPi_UIGuideManager::setFace(DemoTile& tile, int face) {
    // The number is kept even when there is no image to show it, because matching in the bar goes
    // by `face` and not by the sprite.
    tile.face = face;
    if (auto* object = tile.object.get())
        if (auto* image = faceOf(*object)) image->setSprite(faceSprite(face));
}

// A fresh board: every demonstration step of the page before is stopped and every tile is back home.
void ZaPi_UIGuideManager::loadCube() {
    stopAllRoutines();
    // A page can be left in the middle of a tap, with the finger still moving. The tweens of the
    // tiles are ended in resetBoard.
    if (auto* hand = finger.get()) eng::killTweensOf(*hand);
    resetBoard(true);
}

// Empties the bar and puts the tiles back at their origin, full size and visible. With `shuffle`
// the faces are dealt anew, otherwise each tile keeps the one it has. The first call that finds
// board and pattern also builds the tiles.
void ZaPi_UIGuideManager::resetBoard(bool shuffle) {
    bar_.clear();
    eng::GameObject* board = cubePaPa.get();
    eng::GameObject* pattern = cubePre.get();
    if (!board || !pattern) return;
    // Built from the resource while the list is empty; later resets reuse the same objects. After
    // a failed load the list stays empty, so the next reset tries again.
    if (tiles_.empty()) {
        auto text = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>(kBoardResource, false);
        std::string error;
        auto layers = text ? zapi::demoBoardFrom(text->text, &error) : std::nullopt;
        if (!layers) {
            eng::logWarn("tile match tutorial: ", kBoardResource, " is not a demo board (",
                         text ? error : "missing", "); the page shows no board");
            return;
        }
        // The pattern itself must not show as a tile, so it is switched off and its clones are
        // switched on one by one.
        pattern->setActive(false);
        for (std::size_t k = 0; k < layers->size(); ++k) {
            const auto& layer = (*layers)[k];
            for (const auto& point : layer.tiles) {
                eng::GameObject* tile = world().clone(pattern, board);
                if (!tile) return;
                tile->setActive(true);
                DemoTile demo;
                demo.object = tile->handle();
                demo.layer = static_cast<int>(k);
                // A layer at (10, 20) with a point (62, 0) gives the tile the origin (72, 20).
                demo.origin = {layer.x + point[0], layer.y + point[1], 0};
                tiles_.push_back(demo);
            }
        }
    }
    std::vector<int> faces;
    for (const auto& tile : tiles_) faces.push_back(tile.face);
    if (shuffle) {
        faces.clear();
        // Three of each face, so the dealt set divides into triples that removeTriple can clear.
        for (int f = 1; f <= zapi::kDemoFaces; ++f)
            for (int n = 0; n < 3; ++n) faces.push_back(f);
        auto& random = kit::cosmeticRandom();
        // A shuffle from the back: entry i - 1 swaps with a random entry at or before it. It needs
        // a range that leaves out its upper end: with i = 6 the partner is 0 to 5.
        for (std::size_t i = faces.size(); i > 1; --i)
            std::swap(faces[i - 1], faces[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
    }
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        DemoTile& tile = tiles_[i];
        tile.inBar = tile.gone = false;
        eng::GameObject* object = tile.object.get();
        if (!object) continue;
        // A move or shrink still running would pull the tile away from the place and scale set
        // below.
        eng::killTweensOf(*object);
        // The parent is set first because the origin is a position local to the board.
        object->transform().setParent(&board->transform(), false);
        object->setActive(true);
        object->transform().setLocalPosition(tile.origin);
        object->transform().setLocalScale({1, 1, 1});
        if (auto* group = object->getOrAddComponent<eng::CanvasGroup>()) group->alpha = 1;
        // The remainder wraps round when there are more tiles than dealt faces. Without a shuffle
        // there is one face per tile and i is used as it is.
        setFace(tile, faces[i % faces.size()]);
    }
    shade();
}

// Board tiles under a tile of a higher layer are darkened, as on the game's board.
void ZaPi_UIGuideManager::shade() {
    for (auto& tile : tiles_) {
        eng::GameObject* object = tile.object.get();
        if (!object) continue;
        bool covered = false;
        // Tiles in the bar or gone neither cover nor are covered. The distance is taken between
        // origins, not current positions, so a tile still sliding home already darkens those below
        // it. Origins 62 apart in x still overlap, 63 apart do not.
        if (!tile.inBar && !tile.gone)
            for (const auto& other : tiles_)
                if (other.layer > tile.layer && !other.inBar && !other.gone &&
                    std::abs(other.origin.x - tile.origin.x) <= 62 &&
                    std::abs(other.origin.y - tile.origin.y) <= 62.5f)
                    covered = true;
        const float v = covered ? 0.55f : 1.0f;
        for (eng::UiImage* image : {object->getComponent<eng::UiImage>(), faceOf(*object)})
            if (image) image->color = eng::Color{v, v, v, 1};
    }
}

eng::Vec3 ZaPi_UIGuideManager::slotPoint(int slot) const {
    return {zapi::demoBarSlotX(slot), 0, 0};
}

void ZaPi_UIGuideManager::layOutBar(float seconds) {
    for (std::size_t slot = 0; slot < bar_.size(); ++slot) {
        eng::GameObject* object = tiles_[static_cast<std::size_t>(bar_[slot])].object.get();
        if (!object) continue;
        // A tile may still be on its way to an earlier slot; that move is dropped so that two do
        // not pull at it.
        eng::killTweensOf(*object);
        eng::tweenLocalMove(object->handle(), slotPoint(static_cast<int>(slot)), seconds);
    }
}

// The tile goes behind the bar's last tile of its face, or to the end.
void ZaPi_UIGuideManager::toBar(int index, float seconds) {
    DemoTile& tile = tiles_[static_cast<std::size_t>(index)];
    eng::GameObject* object = tile.object.get();
    eng::GameObject* tray = box.get();
    // Leaves bar_ unchanged, which is why recall and hint test for an empty bar after filling it.
    if (!object || !tray) return;
    tile.inBar = true;
    // Equal faces stay side by side: with faces 2 and 5 in the bar, another 2 goes to slot 1 and
    // the bar reads 2, 2, 5.
    auto at = bar_.end();
    for (auto it = bar_.begin(); it != bar_.end(); ++it)
        if (tiles_[static_cast<std::size_t>(*it)].face == tile.face) at = it + 1;
    bar_.insert(at, index);
    // Keeps the tile where it is on the screen, so that it slides from the board to its slot. It
    // must be a child of the tray before layOutBar, whose slot points are local.
    object->transform().setParent(&tray->transform(), true);
    layOutBar(seconds);
    shade();
}

// The face that waits in the bar, else the top layer's first tile.
int ZaPi_UIGuideManager::nextTarget() const {
    // 0 stands for no waiting face, which works because the dealt faces start at 1.
    int waiting = 0;
    for (int index : bar_) {
        const int face = tiles_[static_cast<std::size_t>(index)].face;
        const auto same = std::count_if(bar_.begin(), bar_.end(), [&](int i) {
            return tiles_[static_cast<std::size_t>(i)].face == face;
        });
        // A face that already has its three in the bar needs no more tiles and is passed over.
        if (same < 3) {
            waiting = face;
            break;
        }
    }
    int best = -1;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const DemoTile& tile = tiles_[i];
        if (tile.inBar || tile.gone) continue;
        if (waiting && tile.face != waiting) continue;
        // Strictly greater, so the lowest index wins within a layer. The result stays -1 when no
        // free tile fits.
        if (best < 0 || tile.layer > tiles_[static_cast<std::size_t>(best)].layer) best = static_cast<int>(i);
    }
    return best;
}

// Clears one triple per call: the first face from the left that has three tiles in the bar. With
// fewer than three of every face nothing happens.
void ZaPi_UIGuideManager::removeTriple() {
    for (std::size_t a = 0; a < bar_.size(); ++a) {
        const int face = tiles_[static_cast<std::size_t>(bar_[a])].face;
        std::vector<int> same;
        for (int index : bar_)
            if (tiles_[static_cast<std::size_t>(index)].face == face) same.push_back(index);
        if (same.size() < 3) continue;
        same.resize(3);
        for (int index : same) {
            DemoTile& tile = tiles_[static_cast<std::size_t>(index)];
            // Marked gone at once, while the object is still shrinking, so that nextTarget and
            // shade leave it out from now on.
            tile.gone = true;
            tile.inBar = false;
            if (auto* object = tile.object.get()) {
                // The callback holds a handle, since the tile may be destroyed before the 0.25
                // seconds are over.
                eng::tweenScale(object->handle(), 0.2f, 0.25f).onComplete([h = object->handle()] {
                    if (auto* o = h.get()) o->setActive(false);
                });
            }
            bar_.erase(std::find(bar_.begin(), bar_.end(), index));
        }
        layOutBar(0.2f);
        // bar_ has been shortened under the loop, so the search must not go on with the old
        // position.
        return;
    }
}

eng::Routine ZaPi_UIGuideManager::operate() {
    co_await eng::waitSeconds(1.0f);
    for (;;) {
        // Once a face lies in the bar, nextTarget stays with it: the first round picks the face,
        // the next two bring its partners, and removeTriple then clears the three. At -1 the board
        // is dealt again.
        const int target = nextTarget();
        if (target < 0) {
            co_await eng::waitSeconds(0.6f);
            resetBoard(true);
            co_await eng::waitSeconds(1.0f);
            continue;
        }
        eng::GameObject* hand = finger.get();
        eng::GameObject* tile = tiles_[static_cast<std::size_t>(target)].object.get();
        if (hand && tile) {
            auto move = eng::tweenMove(hand->handle(), tile->transform().position(), 0.35f);
            co_await eng::waitFor(move);
            // Two yoyo loops make one tap: down to 0.85 and back again.
            auto press = eng::tweenScale(hand->handle(), 0.85f, 0.1f).setLoops(2, eng::LoopType::Yoyo);
            co_await eng::waitFor(press);
        }
        // The tile goes to the bar even if the finger was missing and no tap was shown.
        toBar(target, 0.3f);
        // Longer than the 0.3 second slide, so the third tile has arrived before the triple
        // shrinks.
        co_await eng::waitSeconds(0.45f);
        removeTriple();
        co_await eng::waitSeconds(0.15f);
    }
}

eng::Routine ZaPi_UIGuideManager::recall() {
    co_await eng::waitSeconds(0.2f);
    // Four tiles of four faces start in the bar.
    std::vector<int> taken;
    // Takes the first tile of each new face, up to four; a board with fewer faces gives fewer
    // tiles.
    for (std::size_t i = 0; i < tiles_.size() && taken.size() < 4; ++i) {
        const int face = tiles_[i].face;
        if (std::none_of(taken.begin(), taken.end(),
                         [&](int t) { return tiles_[static_cast<std::size_t>(t)].face == face; }))
            taken.push_back(static_cast<int>(i));
    }
    for (int index : taken) toBar(index, 0.0f);
    if (bar_.empty()) co_return;
    // The faces in the bar all differ, so toBar appends. This tile is the last one now and again
    // after every return, which is what lets pop_back below remove the right entry.
    const int last = bar_.back();
    for (;;) {
        co_await eng::waitSeconds(1.0f);
        DemoTile& tile = tiles_[static_cast<std::size_t>(last)];
        eng::GameObject* object = tile.object.get();
        if (!object) co_return;
        bar_.pop_back();
        tile.inBar = false;
        // Keeps the place on the screen, so that the tile slides home from its slot instead of
        // jumping.
        if (auto* board = cubePaPa.get()) object->transform().setParent(&board->transform(), true);
        auto back = eng::tweenLocalMove(object->handle(), tile.origin, 0.4f);
        shade();
        co_await eng::waitFor(back);
        co_await eng::waitSeconds(1.0f);
        toBar(last, 0.0f);
    }
}

eng::Routine ZaPi_UIGuideManager::hint() {
    co_await eng::waitSeconds(0.2f);
    std::vector<int> taken;
    for (std::size_t i = 0; i < tiles_.size() && taken.size() < 4; ++i) {
        const int face = tiles_[i].face;
        if (std::none_of(taken.begin(), taken.end(),
                         [&](int t) { return tiles_[static_cast<std::size_t>(t)].face == face; }))
            taken.push_back(static_cast<int>(i));
    }
    for (int index : taken) toBar(index, 0.0f);
    if (bar_.empty()) co_return;
    // The demonstration completes the triple of the bar's last tile; `hinted` collects up to two
    // partners still on the board.
    const int face = tiles_[static_cast<std::size_t>(bar_.back())].face;
    std::vector<int> hinted;
    for (std::size_t i = 0; i < tiles_.size() && hinted.size() < 2; ++i)
        if (!tiles_[i].inBar && tiles_[i].face == face) hinted.push_back(static_cast<int>(i));
    // A copy, because resetBoard empties bar_.
    const std::vector<int> start = bar_;
    for (;;) {
        co_await eng::waitSeconds(0.8f);
        // From faces 1, 2, 3, 4 the bar becomes 1, 2, 3, 4, 4, 4, and removeTriple leaves 1, 2, 3.
        // The 0.65 second wait lets the 0.35 second slide finish first.
        for (int index : hinted) toBar(index, 0.35f);
        co_await eng::waitSeconds(0.65f);
        removeTriple();
        co_await eng::waitSeconds(1.4f);
        // Without a shuffle the tiles keep their faces, so the indices in `hinted` and `start`
        // still fit on the next round.
        resetBoard(false);
        // The same faces again, so the demonstration repeats as it began.
        for (int index : start) toBar(index, 0.0f);
    }
}

// Shows the shuffle prop: the tiles stay in place and trade faces every second.
eng::Routine ZaPi_UIGuideManager::refresh() {
    auto& random = kit::cosmeticRandom();
    for (;;) {
        co_await eng::waitSeconds(1.0f);
        // The faces are copied out, shuffled and written back, so there are as many of each face
        // as before. Positions and layers do not change, so the shading still holds.
        std::vector<int> faces;
        for (const auto& tile : tiles_) faces.push_back(tile.face);
        for (std::size_t i = faces.size(); i > 1; --i)
            std::swap(faces[i - 1], faces[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
        for (std::size_t i = 0; i < tiles_.size(); ++i) setFace(tiles_[i], faces[i]);
    }
}
