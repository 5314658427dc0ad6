/*
 * Computes a flight's moves up front from a shape, a start point and a random source, without
 * touching any game object. The shape's pattern selects the planner, and each planner fills only
 * the move fields its pattern uses. Draws happen in a fixed order per coin, so adding or
 * reordering one changes the plans a given seed produces.
 */
#include "framework/kit/rules/flight_plan.h"

#include <cmath>
#include <numbers>

namespace kit {

FlightShape FlightShape::spread(int count, float radiusMin, float radiusMax) {
    FlightShape shape;
    shape.pattern = FlightPattern::Spread;
    shape.spreadCount = count;
    shape.spreadRadiusMin = radiusMin;
    shape.spreadRadiusMax = radiusMax;
    return shape;
}

FlightShape FlightShape::scatter(float popScale) {
    FlightShape shape;
    shape.pattern = FlightPattern::Scatter;
    shape.popScale = popScale;
    return shape;
}

namespace {

std::vector<CoinMove> planSpread(const FlightShape& shape, eng::Vec3 from, eng::Random& source) {
    std::vector<CoinMove> moves;
    // A negative count becomes 0, and the return below keeps 0 out of the division.
    const int count = std::max(0, shape.spreadCount);
    if (count == 0) return moves;
    // Whole degrees: 15 coins stand 24 apart, at 0, 24, 48 and so on up to 336.
    const int degreesApart = 360 / count;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(degreesApart * i) * std::numbers::pi_v<float> / 180.0f;
        const float r = source.rangeF(shape.spreadRadiusMin, shape.spreadRadiusMax);
        CoinMove move;
        move.start = from;
        move.burst = {from.x + std::cos(angle) * r, from.y + std::sin(angle) * r, from.z};
        // Coin 0 has no delay and coin 10 gets 0.15 s, which makes the coins arrive in a stream.
        move.stagger = kSpreadStaggerSeconds * static_cast<float>(i);
        moves.push_back(move);
    }
    return moves;
}

std::vector<CoinMove> planScatter(const FlightShape& shape, eng::Vec3 from, eng::Random& source) {
    // The 16 cells run from -2 to 1 on both axes, so cell offsets span -92 to 46 units before
    // jitter.
    std::vector<eng::Vec2> cells;
    for (int x = -2; x <= 1; ++x)
        for (int y = -2; y <= 1; ++y) cells.push_back({static_cast<float>(x), static_cast<float>(y)});
    // The upper bound of range is exclusive, hence the + 1 that lets the maximum itself be drawn.
    const int wanted = source.range(shape.scatterCountMin, shape.scatterCountMax + 1);
    const int count = std::min(wanted, static_cast<int>(cells.size()));
    std::vector<CoinMove> moves;
    for (int i = 0; i < count; ++i) {
        const int pick = source.range(0, static_cast<int>(cells.size()));
        const eng::Vec2 cell = cells[static_cast<std::size_t>(pick)];
        // Removing the cell keeps two coins from sharing it; the count is capped at 16, so the
        // list cannot run out mid-loop.
        cells.erase(cells.begin() + pick);
        CoinMove move;
        move.rise = source.rangeF(shape.scatterRiseMin, shape.scatterRiseMax);
        // Jitter of -10..9 keeps the coin inside its cell.
        move.start = {from.x + kScatterCell * cell.x + static_cast<float>(source.range(-10, 10)),
                      from.y + kScatterCell * cell.y + static_cast<float>(source.range(-10, 10)), 0};
        move.popDelay = source.rangeF(0, kScatterPopWindowSeconds);
        moves.push_back(move);
    }
    return moves;
}

}  // namespace

std::vector<CoinMove> planFlight(const FlightShape& shape, eng::Vec3 from, eng::Random& source) {
    return shape.pattern == FlightPattern::Spread ? planSpread(shape, from, source)
                                                  : planScatter(shape, from, source);
}

eng::Random& cosmeticRandom() {
    // One generator for the whole run: each plan continues the sequence where the last draw left
    // it.
    static eng::Random source(0xc0115);
    return source;
}

}  // namespace kit
