/*
 * Rebuilds the shared board geometry from the panel size and keeps the tool callback.
 */
#include "numbermerge/merge_board_config.h"

#include <utility>

void Q5_3_2048_3_Config::initInfo(std::function<void()> toolUseEvent) {
    judgeRow = row + 1;
    geometry = merge::BoardGeometry(bgPanlSize);
    _toolUseEvent = std::move(toolUseEvent);
}
