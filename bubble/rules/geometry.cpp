/*
 * Turns plane positions into angles, points on a line and perpendicular distances, and wraps shown
 * level numbers onto data levels. The functions keep no state between calls. Where two equal
 * points would make a divisor zero, a plain result is returned before the division.
 */
#include "bubble/rules/geometry.h"

#include <algorithm>

#include "engine/core/log.h"

namespace bubble {

float Q5_07_MoTaVe_Func::getAngle(Vec2 start, Vec2 end, float sideX, float sideY) {
    Vec2 d = end - start;
    float lengths = d.length() * std::sqrt(sideX * sideX + sideY * sideY);
    if (lengths <= 0) return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then give
    // NaN.
    float cosine = std::clamp((d.x * sideX + d.y * sideY) / lengths, -1.0f, 1.0f);
    float degrees = std::acos(cosine) * 57.29578f;
    return end.y < start.y ? -degrees : degrees;
}

Vec2 Q5_07_MoTaVe_Func::circlingMotion(float angle, float radio, float pointX, float pointY) {
    float a = angle * 0.017453292f;
    return {std::cos(a) * radio + pointX, std::sin(a) * radio + pointY};
}

float Q5_07_MoTaVe_Func::getSimilarTriangles(Vec2 vec1, Vec2 vec2, float giveValue, int getValueType) {
    // A vertical line has no slope: type 0 still has one x to give, the other type gets 0.
    if (vec1.x == vec2.x) return getValueType == 0 ? vec2.x : 0;
    float k = (vec1.y - vec2.y) / (vec1.x - vec2.x);
    float b = vec1.y - vec1.x * k;
    if (getValueType == 0) return k == 0 ? vec2.x : (giveValue - b) / k;
    return b + k * giveValue;
}

Vec2 Q5_07_MoTaVe_Func::getPointInLineByLen(Vec2 startPos, Vec2 endPos, float len) {
    float d = distance(startPos, endPos);
    if (d == 0) {
        eng::logDebug("   dis==0  抛异常");
        return startPos;
    }
    if (len == 0) return startPos;
    return startPos + (endPos - startPos) * (len / d);
}

float Q5_07_MoTaVe_Func::pointToLineDistance(Vec2 outPoint, Vec2 startPoint, Vec2 endPoint) {
    Vec2 d = endPoint - startPoint;
    float length = d.length();
    if (length == 0) return distance(outPoint, startPoint);
    Vec2 v = outPoint - startPoint;
    return std::fabs(d.x * v.y - d.y * v.x) / length;
}

float Q5_07_MoTaVe_Func::pointVerticalLineNodicalToInitPosDis(Vec2 initPos, Vec2 endPos, Vec2 outPoint) {
    // Equal points also end here, so the squared length that divides t below is not zero.
    if (std::fabs(initPos.x - endPos.x) < 1) return std::fabs(outPoint.y - initPos.y);
    if (std::fabs(initPos.y - endPos.y) < 1) return std::fabs(outPoint.x - initPos.x);
    // The foot of the perpendicular, as a projection (the same point as intersecting the two lines).
    Vec2 d = endPos - initPos;
    float t = ((outPoint.x - initPos.x) * d.x + (outPoint.y - initPos.y) * d.y) / (d.x * d.x + d.y * d.y);
    return distance(initPos, initPos + d * t);
}

int Q5_07_MoTaVe_Func::calculateActurllyLv(int showLv, bool isShowLog) {
    constexpr int biggest = 2160;
    constexpr int loopStart = 51;
    constexpr int loopLength = biggest + 1 - loopStart;
    // 2161 gives 51, 4270 gives 2160 and 4271 gives 51 again. The remainder keeps its sign, so
    // showLv must be at least 2161 for the result to stay within 51 to 2160.
    int level = loopStart + (showLv - (biggest + 1)) % loopLength;
    if (isShowLog) eng::logDebug(" 展示关卡:", showLv, " 实际数据关卡:", level);
    return level;
}

}  // namespace bubble
