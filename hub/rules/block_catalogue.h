#pragma once
// Reading a piece catalogue text: {"data": [{"id", "type", "data", "center", "offset", "rotateIsSame",
// "isSudoku"}, ...]}. Members a shape lacks keep BlockItem's defaults; "data" is required.
#include <string_view>
#include <vector>

#include "hub/rules/block_item.h"

// The shapes in file order. A shape that cannot be read (no or malformed matrix, wrong member types, no
// 1-cell, larger than any board) is skipped with a warning; a text that is not a catalogue at all gives no
// shapes and an error line. Table values (unlock score, weight) are left for the caller to assign.
std::vector<BlockItem> readBlockCatalogue(std::string_view json);

// The single-cell shape [[1]] that every catalogue must start with (the bomb and the one-cube prop use it).
bool isSingleCellShape(const BlockItem& shape);
