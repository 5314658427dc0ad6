/*
 * Reads level files and configuration files from JSON text and holds the configuration for the
 * running game. For levels, loadLevel parses the whole file, picks one record by its number and
 * lets levelFault judge the board before handing it out. For configuration, each getter goes
 * through heldRecord or heldList, which take the store's lock, fetch the text through the
 * installed loader, run the matching parse function and keep the result. A loader has to be set
 * before the getters can give more than empty values.
 */
#include "bubble/rules/level_file.h"

#include <algorithm>
#include <mutex>

#include "bubble/rules/elements.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace bubble {

namespace {

using Json = nlohmann::json;

std::vector<int> intList(const Json& object, std::string_view key, std::string_view source, bool& bad) {
    std::vector<int> values;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return values;
    if (!it->is_array()) {
        bad = true;
        eng::logWarn(source, ": \"", key, "\" is not a list");
        return values;
    }
    for (const auto& item : *it) {
        if (!item.is_number_integer()) {
            bad = true;
            eng::logWarn(source, ": \"", key, "\" holds a value that is not a whole number");
            return {};
        }
        values.push_back(item.get<int>());
    }
    return values;
}

std::optional<Q5_07_MoTaVe_Stct_levelData> levelRecord(const Json& value, std::string_view source) {
    if (!value.is_object()) {
        eng::logWarn(source, ": a level is not an object");
        return std::nullopt;
    }
    Q5_07_MoTaVe_Stct_levelData level;
    // A missing member gets its default and does not reject the record. levelFault catches the
    // ones that matter: without "data" the board has no rows, without "num" there are no shots.
    level.data = eng::jsonGet(value, "data", "");
    level.num = eng::jsonGet(value, "num", 0);
    level.isBoss = eng::jsonGet(value, "isBoss", false);
    bool bad = false;
    level.array = intList(value, "array", source, bad);
    level.rec = intList(value, "rec", source, bad);
    if (bad) return std::nullopt;
    return level;
}

bool knownCell(const std::string& text) {
    if (text == "0") return true;
    if (text.find('&') != std::string::npos) {
        auto parts = splitText(text, '&');
        if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); }))
            return false;
        return !Q5_07_MoTaVe_newElementData::GetColorArr(parts).empty() &&
               Q5_07_MoTaVe_newElementData::colourMaskOf(text) != 0;
    }
    static const std::vector<std::string> specials = {"12", "13", "14", "901", "902", "903", "904"};
    return Q5_07_MoTaVe_newElementData::isNormalColourId(text) ||
           std::find(specials.begin(), specials.end(), text) != specials.end();
}

// T appears in the return type alone, so callers have to spell it out. parse runs once the text
// has proved to be JSON and may still return nullopt for a wrong shape.
template <class T, class Parse>
std::optional<T> parseWith(std::string_view text, std::string_view source, Parse&& parse) {
    auto json = eng::parseJson(text, source);
    if (!json) return std::nullopt;
    return parse(*json);
}

}  // namespace

std::vector<std::vector<std::string>> boardRows(std::string_view data) {
    std::vector<std::vector<std::string>> rows;
    // Empty text has to give no rows at all, which levelFault reports as its first fault.
    // Otherwise "1,2|3" gives the rows {"1", "2"} and {"3"}.
    if (data.empty()) return rows;
    for (const auto& row : splitText(data, '|')) rows.push_back(splitText(row, ','));
    return rows;
}

// Reports the first fault it meets, the board before shots and stars. A record straight from
// generateLevel fails here until its caller has filled num and rec.
std::string levelFault(const Q5_07_MoTaVe_Stct_levelData& level) {
    auto rows = boardRows(level.data);
    if (rows.empty()) return "the board has no rows";
    for (size_t line = 0; line < rows.size(); ++line) {
        size_t width = rows[line].size();
        bool full = line % 2 == 0;
        // Rows count from 0, in the message too: rows 0, 2, 4 need 11 cells, rows 1, 3, 5 take 10
        // or 11.
        if (full ? width != 11 : (width != 10 && width != 11))
            return eng::cat("row ", line, " holds ", width, " cells");
        for (const auto& cell : rows[line])
            if (!knownCell(cell)) return eng::cat("row ", line, " holds the unknown cell \"", cell, "\"");
    }
    // Indexing row 0 relies on the check for an empty board above. A ball is required there
    // because the board hangs from that row.
    if (std::all_of(rows[0].begin(), rows[0].end(), [](const std::string& c) { return c == "0"; }))
        return "row 0 holds no ball";
    if (level.num <= 0) return "no shots";
    if (level.rec.size() < 3) return "fewer than three star thresholds";
    return {};
}

std::optional<LevelFile> parseLevelFile(std::string_view text, std::string_view source) {
    auto json = eng::parseJson(text, source);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        eng::logWarn(source, ": a level file is not an object of levels");
        return std::nullopt;
    }
    LevelFile file;
    for (auto it = json->begin(); it != json->end(); ++it) {
        // A bad record costs that one level and the rest still load. This checks the shape of the
        // members only; whoever calls parseLevelFile directly has to run levelFault on the boards.
        if (auto level = levelRecord(it.value(), source)) file.emplace(it.key(), std::move(*level));
    }
    return file;
}

std::optional<Q5_07_MoTaVe_Stct_levelData> loadLevel(std::string_view fileText, int dataLevel,
                                                     std::string_view source) {
    auto file = parseLevelFile(fileText, source);
    if (!file) return std::nullopt;
    // Keys are matched as plain decimal text: level 7 is found under "7", not under "07".
    auto it = file->find(std::to_string(dataLevel));
    if (it == file->end()) {
        eng::logWarn(source, ": no level ", dataLevel);
        return std::nullopt;
    }
    if (auto fault = levelFault(it->second); !fault.empty()) {
        eng::logWarn(source, ": level ", dataLevel, ": ", fault);
        return std::nullopt;
    }
    // Hands out a copy, since the parsed file ends with this function.
    return it->second;
}

std::string levelFilePath(int fileIndex) {
    return "config/level/" + std::to_string(fileIndex);
}

std::optional<Q5_07_MoTaVe_Str_gameSystemConfig> parseGameSystemConfig(std::string_view text) {
    return parseWith<Q5_07_MoTaVe_Str_gameSystemConfig>(text, "config/gameSystemConfig", [](const Json& j) {
        Q5_07_MoTaVe_Str_gameSystemConfig c;
        // Members missing from the file come out as the default given here, so a file without
        // "giveBallNum" still gives a record, with 0 balls.
        c.initGold = eng::jsonGet(j, "initGold", 0.0f);
        c.resurgenceGold = eng::jsonGet(j, "resurgenceGold", 0.0f);
        c.giveBallNum = eng::jsonGet(j, "giveBallNum", 0);
        c.openPropBoxGold = eng::jsonGet(j, "openPropBoxGold", 0.0f);
        return std::optional(c);
    });
}

std::optional<Q5_07_MoTaVe_Str_successBoxConfig> parseSuccessBoxConfig(std::string_view text) {
    return parseWith<Q5_07_MoTaVe_Str_successBoxConfig>(text, "config/successBoxConfig", [](const Json& j) {
        Q5_07_MoTaVe_Str_successBoxConfig c;
        c.starTarget = eng::jsonGet(j, "starTarget", 0);
        c.awardGold = eng::jsonGet(j, "awardGold", 0.0f);
        return std::optional(c);
    });
}

std::optional<std::vector<Q5_07_MoTaVe_Str_shopConfig>> parseShopConfig(std::string_view text) {
    return parseWith<std::vector<Q5_07_MoTaVe_Str_shopConfig>>(text, "config/shopConfig", [](const Json& j) {
        // Stays without a value until emplace, which keeps a wrong shape (nullopt) apart from a
        // valid list with no entries.
        std::optional<std::vector<Q5_07_MoTaVe_Str_shopConfig>> list;
        if (!j.is_array()) {
            eng::logWarn("config/shopConfig: not a list");
            return list;
        }
        list.emplace();
        for (const auto& item : j) {
            Q5_07_MoTaVe_Str_shopConfig c;
            c.spendType = eng::jsonGet(item, "spendType", "");
            c.des = eng::jsonGet(item, "des", "");
            c.isHot = eng::jsonGet(item, "isHot", false);
            c.price = eng::jsonGet(item, "price", 0.0f);
            c.action_id = eng::jsonGet(item, "action_id", 0.0f);
            // find gives end() on a value that is not an object, so such an item ends up with no
            // awards. Single awards of the wrong type are dropped and the offer stays: a gold of
            // 2.5 is left out, 2 is kept.
            if (auto award = item.find("getAward"); award != item.end() && award->is_object())
                for (auto a = award->begin(); a != award->end(); ++a)
                    if (a->is_number_integer()) c.getAward[a.key()] = a->get<int>();
            if (auto icon = item.find("getAwardIcon"); icon != item.end() && icon->is_object())
                for (auto a = icon->begin(); a != icon->end(); ++a)
                    if (a->is_string()) c.getAwardIcon[a.key()] = a->get<std::string>();
            list->push_back(std::move(c));
        }
        return list;
    });
}

std::optional<Q5_07_MoTaVe_Str_comboAward> parseComboAward(std::string_view text) {
    return parseWith<Q5_07_MoTaVe_Str_comboAward>(text, "config/comboAward", [](const Json& j) {
        Q5_07_MoTaVe_Str_comboAward c;
        c.initHit = eng::jsonGet(j, "initHit", 0);
        c.endHit = eng::jsonGet(j, "endHit", 0);
        c.universalProb = eng::jsonGet(j, "universalProb", 0.0f);
        c.bombProb = eng::jsonGet(j, "bombProb", 0.0f);
        return std::optional(c);
    });
}

std::optional<std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig>> parseAddUpTreasureBoxConfig(
    std::string_view text) {
    return parseWith<std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig>>(
        text, "config/addUpTreasureBoxConfig", [](const Json& j) {
            std::optional<std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig>> list;
            if (!j.is_array()) return list;
            list.emplace();
            for (const auto& item : j) {
                Q5_07_MoTaVe_addUpTreasureBoxConfig c;
                c.addUpDay = eng::jsonGet(item, "addUpDay", 0);
                // The braces fill ID and num in the order the struct declares them. An entry whose
                // "awardInfo" is missing or not a list is kept with no awards.
                if (auto info = item.find("awardInfo"); info != item.end() && info->is_array())
                    for (const auto& a : *info)
                        c.awardInfo.push_back({eng::jsonGet(a, "ID", 0), eng::jsonGet(a, "num", 0)});
                list->push_back(std::move(c));
            }
            return list;
        });
}

std::optional<std::vector<std::string>> parseBossLv(std::string_view text) {
    return parseWith<std::vector<std::string>>(text, "config/bossLv", [](const Json& j) {
        std::optional<std::vector<std::string>> list;
        if (!j.is_array()) {
            eng::logWarn("config/bossLv: not a list");
            return list;
        }
        list.emplace();
        // "20" and 20 both end up as the text "20"; other kinds of value are passed over.
        for (const auto& item : j) {
            if (item.is_string())
                list->push_back(item.get<std::string>());
            else if (item.is_number_integer())
                list->push_back(std::to_string(item.get<long long>()));
        }
        return list;
    });
}

namespace {

// mutex guards the loader as well as the held values. In the two record and list helpers an empty
// optional or an empty vector is what means "not read yet".
struct ConfigStore {
    std::mutex mutex;
    Q5_07_MoTaVe_ConfigManager::Loader loader;
    std::optional<Q5_07_MoTaVe_Str_gameSystemConfig> gameSystem;
    std::optional<Q5_07_MoTaVe_Str_successBoxConfig> successBox;
    std::vector<Q5_07_MoTaVe_Str_shopConfig> shop;
    std::optional<Q5_07_MoTaVe_Str_comboAward> combo;
    std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig> addUp;
    std::vector<std::string> bossLv;
};

// Built on the first call, which C++ makes safe between threads, so it does not depend on the
// order in which other globals start.
ConfigStore& store() {
    static ConfigStore s;
    return s;
}

// Takes no lock itself: heldRecord and heldList call it with the mutex held. The loader therefore
// runs under that lock and must not call a getter, setLoader or reset, which would lock the same
// mutex again on the same thread.
std::optional<std::string> loadText(const char* path) {
    auto& s = store();
    if (!s.loader) {
        eng::logWarn("bubble configuration: no loader for ", path);
        return std::nullopt;
    }
    auto text = s.loader(path);
    if (!text) eng::logWarn("bubble configuration: ", path, " is missing");
    return text;
}

// A record held once read (read again while absent), a list held once read (read again while empty).
template <class T, class Parse>
T heldRecord(std::optional<T> ConfigStore::*member, const char* path, Parse&& parse) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    // The member pointer picks the field, so one body serves the three records. If the text is
    // missing or does not parse, held stays empty, the caller gets a T with its default members,
    // and the next call tries again.
    auto& held = s.*member;
    if (!held)
        if (auto text = loadText(path)) held = parse(*text);
    return held.value_or(T{});
}

template <class T, class Parse>
std::vector<T> heldList(std::vector<T> ConfigStore::*member, const char* path, Parse&& parse) {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    auto& held = s.*member;
    // A failed parse leaves the list empty and so does a valid file with no entries; both are read
    // again on the next call. The return is a copy made under the lock, so callers can use it
    // after the lock is gone.
    if (held.empty())
        if (auto text = loadText(path))
            if (auto list = parse(*text)) held = std::move(*list);
    return held;
}

}  // namespace

// Swaps the loader and leaves held values in place; they come from the old loader until reset is
// called.
void Q5_07_MoTaVe_ConfigManager::setLoader(Loader loader) {
    std::lock_guard lock(store().mutex);
    store().loader = std::move(loader);
}

// Drops the values and keeps the loader, so the next getter reads its file afresh.
void Q5_07_MoTaVe_ConfigManager::reset() {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    s.gameSystem.reset();
    s.successBox.reset();
    s.shop.clear();
    s.combo.reset();
    s.addUp.clear();
    s.bossLv.clear();
}

Q5_07_MoTaVe_Str_gameSystemConfig Q5_07_MoTaVe_ConfigManager::GetGameSystemConfig() {
    return heldRecord(&ConfigStore::gameSystem, "config/gameSystemConfig", parseGameSystemConfig);
}

Q5_07_MoTaVe_Str_successBoxConfig Q5_07_MoTaVe_ConfigManager::GetSuccessBoxConfig() {
    return heldRecord(&ConfigStore::successBox, "config/successBoxConfig", parseSuccessBoxConfig);
}

std::vector<Q5_07_MoTaVe_Str_shopConfig> Q5_07_MoTaVe_ConfigManager::GetShopConfig() {
    return heldList(&ConfigStore::shop, "config/shopConfig", parseShopConfig);
}

Q5_07_MoTaVe_Str_comboAward Q5_07_MoTaVe_ConfigManager::GetComboAward() {
    return heldRecord(&ConfigStore::combo, "config/comboAward", parseComboAward);
}

std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig> Q5_07_MoTaVe_ConfigManager::GetAddUpTreasureBoxConfig() {
    return heldList(&ConfigStore::addUp, "config/addUpTreasureBoxConfig", parseAddUpTreasureBoxConfig);
}

std::vector<std::string> Q5_07_MoTaVe_ConfigManager::GetBossLv() {
    return heldList(&ConfigStore::bossLv, "config/bossLv", parseBossLv);
}

bool Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(int lv) {
    // The list is held in a local because each GetBossLv call returns its own copy, and begin and
    // end must come from the same one. When the file cannot be read the list is empty and no level
    // counts as a boss level.
    auto list = GetBossLv();
    return std::find(list.begin(), list.end(), std::to_string(lv)) != list.end();
}

}  // namespace bubble
