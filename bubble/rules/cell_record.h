#pragma once
// The records that travel between the grid, the operations, the shooter and the ball views: one cell of the
// layout, one probed position, and the shared record of one ball.
#include <memory>
#include <string>

#include "bubble/rules/elements.h"
#include "bubble/rules/geometry.h"

namespace bubble {

class Q5_07_MoTaVe_ballItem;  // the ball's view; defined by the scene, never touched by the rules

// One cell of the layout (a value). `isNullVale` marks "no cell" (a tray ball); an out-of-grid cell has only
// `line` and `lie` set and an empty `id`.
struct Q5_07_MoTaVe_Stct_GridInfo {
    std::string id;
    bool isNearLeft = false;
    int curInd = 0;
    float posX = 0;
    float posY = 0;
    int line = 0;
    int lie = 0;
    bool hasGift = false;
    bool isNullVale = false;

    Q5_07_MoTaVe_Stct_GridInfo() = default;
    Q5_07_MoTaVe_Stct_GridInfo(std::string id_, bool isNearLeft_)
        : id(std::move(id_)), isNearLeft(isNearLeft_) {}
    Q5_07_MoTaVe_Stct_GridInfo(std::string id_, bool isNearLeft_, int curInd_, float posX_, float posY_,
                               int line_, int lie_, bool hasGift_ = false)
        : id(std::move(id_)),
          isNearLeft(isNearLeft_),
          curInd(curInd_),
          posX(posX_),
          posY(posY_),
          line(line_),
          lie(lie_),
          hasGift(hasGift_) {}
    static Q5_07_MoTaVe_Stct_GridInfo outOfGrid(int line_, int lie_) {
        Q5_07_MoTaVe_Stct_GridInfo cell;
        cell.line = line_;
        cell.lie = lie_;
        return cell;
    }
    static Q5_07_MoTaVe_Stct_GridInfo noCell() {
        Q5_07_MoTaVe_Stct_GridInfo cell;
        cell.isNullVale = true;
        return cell;
    }
    Vec2 pos() const { return {posX, posY}; }
    bool isOutOfGrid() const { return id.empty() && !isNullVale; }
};

// One probed position of a disk walk (the bomb preview).
struct Q5_07_MoTaVe_GridInfoPBLL {
    Vec2 pos;
    bool hasBall = false;
    int line = -1;
    int lie = -1;
};

// The one record of a ball, shared by every list that holds it (grid, operations, tray, view).
struct Q5_07_MoTaVe_BallInfoData {
    BallType ballTypeInShoot = BallType::normalBall;  // a tray ball's prop kind while one is loaded
    std::string actuallyId;                           // current id (set through setIds)
    std::string id;                                   // id the ball was made with
    Q5_07_MoTaVe_Stct_GridInfo gridInfo = Q5_07_MoTaVe_Stct_GridInfo::noCell();
    bool isShootFinished = false;
    float width = 0;
    float height = 0;
    Q5_07_MoTaVe_CoverAndOriginal curInfo;
    // The view, owned by the scene. The rules only read `isShown`: the ball lies in the visible band and
    // has (or is about to get) a view; the rules' "has a view" tests read that flag.
    Q5_07_MoTaVe_ballItem* ball = nullptr;
    bool isShown = true;
    bool hasGift = false;
    int extendInd = -1;
    int eliStartueInd = 0;

    // Colours of actuallyId and whether it is a snipe id, kept in step by setIds.
    ColourMask colours = 0;
    bool snipeId = false;
    bool leaving = false;  // marks the balls of one batch removal

    // Sets actuallyId and id together and recomputes the kind and cover from the catalogue.
    void setIds(const std::string& newId);
    // The cover has steps left.
    bool coverPending() const { return eliStartueInd != curInfo.curcoverInfo.eliTimes; }
    // A colour ball that must be cleared to win.
    bool mustClear() const {
        return Q5_07_MoTaVe_newElementData::jdgEliOverCanEnd(curInfo.curOriginalInfo.shouldEliOver,
                                                             curInfo.curcoverInfo);
    }
    BallType kind() const { return curInfo.curOriginalInfo.type; }
};
using BallRef = std::shared_ptr<Q5_07_MoTaVe_BallInfoData>;

// A ball record for an id (kind and cover from the catalogue).
BallRef makeBall(const std::string& id, float width, float height);

}  // namespace bubble
