/*
 * Keeps one shared table of prop rows and answers lookups on it by ball type, while the stock
 * counts live in a list the caller passes in. The same table decides which kinds count as props,
 * so a change to its rows also changes which stored kinds parsePropInfo accepts.
 */
#include "bubble/rules/props.h"

namespace bubble {

namespace {

std::vector<Q5_07_MoTaVe_Strct_prop> makeTable() {
    return {
        {BallType::flashBallBeProactive,
         904,
         "shandianqiu",
         "TaZu_flashlName",
         "TaZu_lightDes",
         "flashBall",
         3,
         {0, 0}},
        {BallType::fireBall, 903, "huoqiu", "TaZu_fireName", "TaZu_fireBallDes", "fireBall", 3.5f, {0, 0}},
        {BallType::bomb, 902, "zhadan", "TaZu_bombName", "TaZu_bombDes", "bomb", 2, {1.6f, 4}},
        {BallType::universalBall,
         901,
         "wannengqiu",
         "TaZu_universalName",
         "TaZu_universalDes",
         "univers",
         2,
         {0, 0}},
    };
}

// Built on the first call, so lookups work before Init has run. Init assigns new rows to the same
// vector, so references to single rows taken from propArr do not survive it.
std::vector<Q5_07_MoTaVe_Strct_prop>& table() {
    static std::vector<Q5_07_MoTaVe_Strct_prop> rows = makeTable();
    return rows;
}

}  // namespace

void Q5_07_MoTaVe_propData::Init() {
    table() = makeTable();
}

const std::vector<Q5_07_MoTaVe_Strct_prop>& Q5_07_MoTaVe_propData::propArr() {
    return table();
}

Q5_07_MoTaVe_Strct_prop Q5_07_MoTaVe_propData::getPropInfo(BallType type) {
    Q5_07_MoTaVe_Strct_prop found;
    for (const auto& row : table())
        if (row.type == type) found = row;
    return found;
}

int Q5_07_MoTaVe_propData::getPropNum(const PropStock& stock, BallType type) {
    int count = 0;
    for (const auto& entry : stock)
        if (entry.type == static_cast<int>(type)) count = entry.num;
    return count;
}

// The sum is not clamped: a record of 2 with num -3 becomes -1, so check getPropNum before
// spending.
void Q5_07_MoTaVe_propData::addProp(PropStock& stock, BallType type, int num) {
    for (auto& entry : stock) {
        if (entry.type == static_cast<int>(type)) {
            entry.num += num;
            return;
        }
    }
    stock.push_back({static_cast<int>(type), num});
}

bool Q5_07_MoTaVe_propData::judgeIsInitiativeProp(BallType type) {
    for (const auto& row : table())
        if (row.type == type) return true;
    return false;
}

}  // namespace bubble
