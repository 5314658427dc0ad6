/*
 * Reads the task rows and works out, from the store, whether each can be claimed. A row's state is
 * not kept here: taskProgressFor derives it anew from the stored counter, the claim flag and, for
 * the login and online rows, the date of the last claim. commitTaskClaim goes through the same
 * function before it pays, then writes the marks that the next call reads. The caller passes in
 * the date and the time.
 */
#include "numbermerge/frontend/task_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "framework/kit/rules/task_progress.h"
#include "framework/kit/rules/whole_date.h"
#include "framework/storage_mgr.h"
#include "numbermerge/frontend/front_config.h"

namespace merge_front {

namespace {

// Indexed by the row's icon number, so 4 is "jinbi". The bar's textNameArr lists the same names in
// the same order; keep the two alike.
constexpr std::array<std::string_view, 7> kPictureNames{"login", "jiangbei", "online", "daoju",
                                                        "jinbi", "2048",     "4096"};

// Awards read by award kind: kind 0 and 1 one award, kind 2 two, kind 3 three.
int awardsOfKind(int kind) {
    switch (kind) {
        case 2:
            return 2;
        case 3:
            return 3;
        default:
            return 1;
    }
}

std::optional<TaskRowConfig> parseRow(const nlohmann::json& row, std::string_view source) {
    auto field = [&](const char* name) -> const nlohmann::json* {
        auto it = row.find(name);
        return it == row.end() ? nullptr : &*it;
    };
    TaskRowConfig parsed;
    const nlohmann::json* icon = field("icon");
    const nlohmann::json* kind = field("awardKind");
    const nlohmann::json* target = field("taskAllNum");
    const nlohmann::json* key = field("taskLable");
    const nlohmann::json* info = field("awardInfo");
    auto iconValue = icon ? integerOf(*icon) : std::nullopt;
    auto kindValue = kind ? integerOf(*kind) : std::nullopt;
    auto targetValue = target ? integerOf(*target) : std::nullopt;
    if (!iconValue || !kindValue || !targetValue || !key || !key->is_string() || !info ||
        !info->is_object()) {
        eng::logWarn("task configuration ", source,
                     ": a row lacks icon, awardKind, taskAllNum, taskLable or "
                     "awardInfo; left out");
        return std::nullopt;
    }
    parsed.icon = *iconValue;
    // Out-of-range kinds move to the nearest known one: 7 becomes 3 and reads three awards, -1
    // becomes 0 and reads one.
    parsed.awardKind = std::clamp(*kindValue, 0, 3);
    parsed.target = *targetValue;
    parsed.taskKey = key->get<std::string>();
    if (const nlohmann::json* tip = field("tip")) parsed.tip = textOf(*tip);
    for (int i = 1; i <= awardsOfKind(parsed.awardKind); ++i) {
        auto it = info->find("award" + std::to_string(i));
        // A missing award ends the list but keeps the row, so without "award2" an "award3" is not
        // read either.
        if (it == info->end() || !it->is_object()) break;
        // -1 marks a missing or unreadable value.
        int awardIcon = it->contains("icon") ? integerOf((*it)["icon"]).value_or(-1) : -1;
        int awardNum = it->contains("num") ? integerOf((*it)["num"]).value_or(-1) : -1;
        // Only icons 0 to 2 have a place in the grant. An award that is present but unreadable
        // drops the whole row, so it is not shown with part of its awards.
        if (awardIcon < 0 || awardIcon > 2 || awardNum < 0) {
            eng::logWarn("task configuration ", source, ": task ", parsed.taskKey,
                         " has an unreadable award; "
                         "left out");
            return std::nullopt;
        }
        parsed.awards.push_back({awardIcon, awardNum});
    }
    return parsed;
}

int minutesOnline(std::int64_t nowSeconds) {
    // Counted from now when the module's start was never stored: a missing start is no hours-long session.
    auto started =
        VoskarSDK_StorageMgr::GetInstance().GetObject<std::int64_t>(kLoginTimeKey, nowSeconds, false);
    // Whole minutes: 150 seconds give 2. A clock set back gives a negative count, which the clamp
    // turns into 0; the upper bound keeps the value within int.
    std::int64_t minutes = (nowSeconds - started) / 60;
    return static_cast<int>(std::clamp<std::int64_t>(minutes, 0, 1'000'000'000));
}

bool isDailyTask(const TaskRowConfig& row) {
    return row.taskKey == kLoginTaskKey || row.taskKey == kLoginTimeKey;
}

}  // namespace

std::vector<std::vector<TaskRowConfig>> parseTaskConfig(std::string_view text, std::string_view source) {
    return parseTabsOfRows(text, source, parseRow);
}

std::vector<std::vector<TaskRowConfig>> loadTaskConfig() {
    auto text = loadConfigText(kTaskConfigPath);
    if (!text) return {};
    return parseTaskConfig(*text, kTaskConfigPath);
}

// The target is part of the key, so rows that count the same thing, say to 5 and to 10, are
// claimed separately.
std::string claimFlagKey(const TaskRowConfig& row) {
    return row.taskKey + "#get" + std::to_string(row.target);
}

std::string lastDayKey(const TaskRowConfig& row) {
    return row.taskKey + "LastDay";
}

TaskProgress taskProgressFor(const TaskRowConfig& row, int today, std::int64_t nowSeconds) {
    TaskProgress progress;
    const std::string flag = claimFlagKey(row);
    if (row.taskKey == kLoginTaskKey) {
        // For the login row the date alone decides; the flag is only rewritten to agree with it.
        // The progress is shown as full, claimed or not.
        bool claimed = !kit::isNewDay(readInt(lastDayKey(row)), today);
        writeBool(flag, claimed);
        progress.isGet = claimed;
        progress.canGet = !claimed;
        progress.overNum = row.target;
        return progress;
    }
    int value = 0;
    if (row.taskKey == kLoginTimeKey) {
        // Has to happen before the flag is read for the counter below, or a claim from an earlier
        // date would still close the row.
        if (kit::isNewDay(readInt(lastDayKey(row)), today) && readBool(flag)) writeBool(flag, false);
        value = minutesOnline(nowSeconds);
    } else {
        value = readInt(row.taskKey);
    }
    // With target 5 and value 7 the row shows 5 and can be claimed unless its flag is set.
    const kit::TaskCounter counter{row.target, value, readBool(flag)};
    progress.isGet = counter.claimed;
    progress.canGet = counter.claimable();
    progress.overNum = counter.shown();
    return progress;
}

Grant taskGrantOf(const TaskRowConfig& row) {
    Grant grant;
    for (const auto& award : row.awards) {
        // Amounts are added, so two coin awards of 100 and 50 give 150 coins.
        if (award.icon == 0) grant.coins += award.num;
        if (award.icon == 1) grant.hammers += award.num;
        if (award.icon == 2) grant.swaps += award.num;
    }
    return grant;
}

Grant commitTaskClaim(const TaskRowConfig& row, int today, std::int64_t nowSeconds) {
    // Worked out again at the moment of payment, so a second press or a state left on screen from
    // earlier cannot pay twice.
    if (!taskProgressFor(row, today, nowSeconds).canGet) return {};
    Grant grant = taskGrantOf(row);
    storeGrant(grant);
    // Without the date the online row's flag would be cleared at the next look and the row would
    // open again the same day.
    if (isDailyTask(row)) writeInt(lastDayKey(row), today);
    writeBool(claimFlagKey(row), true);
    return grant;
}

std::string_view taskPictureName(int icon) {
    // Tested before the cast, which would turn a negative icon into a huge index.
    if (icon < 0 || icon >= static_cast<int>(kPictureNames.size())) return {};
    return kPictureNames[static_cast<std::size_t>(icon)];
}

}  // namespace merge_front
