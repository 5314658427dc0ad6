#pragma once
// Board geometry and the plane helpers of the shot path, fire and snipe searches and the knock-back.
#include <cmath>

namespace bubble {

struct Vec2 {
    float x = 0;
    float y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// The board: 710 wide, 11 cells a full row, 3 units between neighbours, rows 1.732 / 2 of a pitch apart
// (the constant as written, not the square root).
struct Q5_07_MoTaVe_BoardGeometry {
    static constexpr int curNumCanPut = 11;
    static constexpr float boardWidth = 710;
    static constexpr float ballBlankLeftAndRightSide = 5;
    static constexpr float ballBlankDownSide = 10;
    static constexpr float dia = (boardWidth - (curNumCanPut - 1) * 3.0f) / curNumCanPut;
    static constexpr float ballWidth = dia + 2 * ballBlankLeftAndRightSide;
    static constexpr float ballHeight = dia + ballBlankDownSide;
    static constexpr float ballOccupyX = dia + 3;
    static constexpr float ballOccupyY = (dia + 3) * 1.732f * 0.5f;
    static constexpr Vec2 nearLeftUpBallPos{dia * 0.5f - 355, -dia * 0.5f};
    static constexpr int moveXLineReuse = 3;
    static constexpr float moveXDisReuse = ballOccupyY * moveXLineReuse;
    static constexpr int dottedDownShowLine = 6;
    static constexpr float moreHei = 150;
    static constexpr int eliminateNum = 2;
    static constexpr float sendSideLimi = 3;
    // Side wall x of the aim path: 358 with isByElement, else 357.
    static constexpr float curSendSidePosX(bool isByElement) {
        return isByElement ? -nearLeftUpBallPos.x + sendSideLimi + dia * 0.5f : 360 - sendSideLimi;
    }
};

// Plane helpers (the module toolbox's geometry).
struct Q5_07_MoTaVe_Func {
    // Unsigned angle (degrees) between end - start and (sideX, sideY); negated when end lies below start.
    static float getAngle(Vec2 start, Vec2 end, float sideX, float sideY);
    static Vec2 circlingMotion(float angle, float radio, float pointX, float pointY);
    // On the line through vec1 and vec2: type 0 the x at y = giveValue, else the y at x = giveValue.
    static float getSimilarTriangles(Vec2 vec1, Vec2 vec2, float giveValue, int getValueType);
    static Vec2 getPointInLineByLen(Vec2 startPos, Vec2 endPos, float len);
    static float pointToLineDistance(Vec2 outPoint, Vec2 startPoint, Vec2 endPoint);
    static float pointVerticalLineNodicalToInitPosDis(Vec2 initPos, Vec2 endPos, Vec2 outPoint);
    // Shown level above 2160 -> data level (51 + (L - 2161) mod 2110).
    static int calculateActurllyLv(int showLv, bool isShowLog = false);
};

// The level records' own form of the mapping.
struct Q5_07_MoTaVe_levelData {
    static int calculateActurllyLv(int showLv, bool isShowLog) {
        return Q5_07_MoTaVe_Func::calculateActurllyLv(showLv, isShowLog);
    }
};

}  // namespace bubble
