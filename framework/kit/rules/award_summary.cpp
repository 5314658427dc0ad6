/*
 * Merges awards by kind with a linear search, which keeps the order of first appearance. Amounts
 * are capped at the largest int instead of wrapping.
 */
#include "framework/kit/rules/award_summary.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kit {

namespace {

int saturatingSum(int a, int b) {
    // Added in 64 bits, so 2147483647 + 1 is formed correctly before it is cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

void AwardSummary::add(const std::string& kind, int amount) {
    if (amount <= 0) return;
    for (auto& line : lines_) {
        if (line.kind == kind) {
            line.amount = saturatingSum(line.amount, amount);
            return;
        }
    }
    lines_.push_back({kind, amount});
}

int AwardSummary::amountOf(const std::string& kind) const {
    for (const auto& line : lines_)
        if (line.kind == kind) return line.amount;
    return 0;
}

// Builds a new summary and leaves this one unchanged.
AwardSummary AwardSummary::doubled() const {
    AwardSummary twice;
    for (const auto& line : lines_)
        twice.lines_.push_back({line.kind, saturatingSum(line.amount, line.amount)});
    return twice;
}

}  // namespace kit
