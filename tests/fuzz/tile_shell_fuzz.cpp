// The tile-match shell's loaders: outside text read as the task configuration, each stored task record, the
// tutorial's demo board and a typed level jump, and the lists built and counted from what reads.
#include "tests/fuzz/fuzz_support.h"
#include "tilematch/rules/guides.h"
#include "tilematch/rules/level_jump.h"
#include "tilematch/rules/tasks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string_view text = fuzz::text(data, size);
    const auto config =
        zapi::parseTaskConfig(text, "fuzz tasks").value_or(std::vector<zapi::ZaPi_TaskInfo>{});
    auto daily = zapi::dailyRecordFrom(text, "fuzz daily").value_or(zapi::ZaPi_currentNormalTaskArr{});
    auto cumulative =
        zapi::taskListFrom(text, "fuzz cumulative").value_or(std::vector<zapi::ZaPi_TaskInfo>{});
    auto offered = zapi::offeredFrom(text, "fuzz offered").value_or(std::vector<std::string>{});
    auto build = zapi::buildDailyList(config, daily, offered, 20261229);
    auto lifetime = cumulative.empty() ? zapi::buildCumulativeList(config) : cumulative;
    for (int action : {-1, 1, 5, 7, 2147483647}) {
        (void)zapi::countAction(build.record.arr, action, 2147483647);
        (void)zapi::countAction(lifetime, action, 3);
    }
    for (const auto& task : lifetime) (void)zapi::claimTask(lifetime, task.ID);
    (void)zapi::panelOrder(build.record.arr);
    (void)zapi::toJson(build.record);
    (void)zapi::toJson(lifetime);
    (void)zapi::demoBoardFrom(text);
    const zapi::LevelTables tables({{1, 1, 30, 10}}, {});
    (void)zapi::parseLevelJump(text, tables);
    return 0;
}
