/*
 * Reads guide records and their done flags from JSON and tracks which guides are still to be
 * shown. The table is looked up by guide key, the flags by the cookie named in the record, so
 * every flag query goes through the table first. Unreadable input is logged and yields an empty
 * result instead of an exception.
 */
#include "bubble/rules/guide_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace bubble {

namespace {

// A missing member counts as success and leaves the default in out; only a value of the wrong type
// fails.
template <typename T>
bool take(const nlohmann::json& record, const char* member, T& out) {
    if (!record.contains(member)) return true;
    try {
        out = record[member].get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

GuideTable parseGuideData(std::string_view text, std::string_view source) {
    GuideTable table;
    // With exceptions switched off, broken text yields a discarded value, which the object test
    // below turns away as well.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        eng::logWarn("bubble: guide data ", source, " is not an object; no guides");
        return table;
    }
    for (const auto& [key, record] : json.items()) {
        Q5_07_MoTaVe_Stct_guideInfo info;
        bool ok = record.is_object() && take(record, "cookie", info.cookie) &&
                  take(record, "isGuideInGame", info.isGuideInGame) && take(record, "hasBtn", info.hasBtn) &&
                  take(record, "boardY", info.boardY) && take(record, "isShowBg", info.isShowBg) &&
                  take(record, "clickShaderToClose", info.clickShaderToClose) &&
                  take(record, "desKey", info.desKey) && take(record, "imgUrl", info.imgUrl) &&
                  take(record, "target", info.target) && take(record, "hole", info.hole) &&
                  take(record, "padding", info.padding) && take(record, "endsOn", info.endsOn) &&
                  take(record, "fingerDrag", info.fingerDrag);
        // One bad record is dropped and the others are kept. The cookie is required because the
        // done flag is stored under it.
        if (!ok || info.cookie.empty() || (info.hole != "" && info.hole != "circle" && info.hole != "rect")) {
            eng::logWarn("bubble: guide ", key, " in ", source, " is not a guide record; skipped");
            continue;
        }
        table.emplace(key, std::move(info));
    }
    return table;
}

GuideStatus parseGuideStatus(std::string_view text) {
    GuideStatus status;
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        eng::logWarn("bubble: stored guide flags '", std::string(text), "' do not read; no guide is done");
        return status;
    }
    for (const auto& [cookie, done] : json.items())
        if (done.is_boolean()) status[cookie] = done.get<bool>();
    return status;
}

std::string dumpGuideStatus(const GuideStatus& status) {
    // Starting from an object makes an empty status print as {}, which parseGuideStatus accepts; a
    // default value would print null.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [cookie, done] : status) json[cookie] = done;
    return json.dump();
}

GuideBook::GuideBook(GuideTable table, GuideStatus status)
    : table_(std::move(table)), status_(std::move(status)) {}

// A cookie without a flag counts as not done. The pointer leads into table_, so it must not
// outlive the book.
const Q5_07_MoTaVe_Stct_guideInfo* GuideBook::pending(std::string_view key) const {
    auto it = table_.find(std::string(key));
    if (it == table_.end()) return nullptr;
    auto done = status_.find(it->second.cookie);
    return done != status_.end() && done->second ? nullptr : &it->second;
}

bool GuideBook::finish(std::string_view key) {
    auto it = table_.find(std::string(key));
    if (it == table_.end()) return false;
    // Guides that share a cookie are finished together.
    status_[it->second.cookie] = true;
    return true;
}

bool GuideBook::fillMissing() {
    // Fills in only when there are no flags at all; a partly filled status is left as it is. True
    // means flags were added.
    if (!status_.empty()) return false;
    for (const auto& [key, record] : table_) status_[record.cookie] = false;
    return !status_.empty();
}

}  // namespace bubble
