/*
 * Fills ball records from an id, with setIds deriving the kind, cover, colour mask and snipe flag
 * together so that they agree with the id.
 */
#include "bubble/rules/cell_record.h"

namespace bubble {

void Q5_07_MoTaVe_BallInfoData::setIds(const std::string& newId) {
    actuallyId = newId;
    id = newId;
    curInfo = Q5_07_MoTaVe_newElementData::getCurTypeByID(newId);
    colours = Q5_07_MoTaVe_newElementData::colourMaskOf(newId);
    snipeId = Q5_07_MoTaVe_newElementData::isSnipeId(newId);
}

BallRef makeBall(const std::string& id, float width, float height) {
    auto ball = std::make_shared<Q5_07_MoTaVe_BallInfoData>();
    ball->setIds(id);
    // Read after setIds, because kind() takes its answer from the curInfo filled there.
    ball->ballTypeInShoot = ball->kind();
    ball->width = width;
    ball->height = height;
    return ball;
}

}  // namespace bubble
