#pragma once
// Lays out the award chips of a store or task row: one copy of the pattern per award, side by side,
// each with its prop picture and amount.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "hub/q5_block_records.h"

namespace eng {
class GameObject;
}

// `amountPrefix` goes before each amount ("x" in the store); `rowKind` names the row in log lines.
void Q5_BLOCK_LayOutAwards(eng::GameObject& pattern, eng::GameObject& box,
                           const std::vector<taskAwardItem>& awards,
                           const std::map<std::string, std::string>& icons, std::string_view amountPrefix,
                           std::string_view rowKind);
