/*
 * Stores typed values in the engine's preferences and keeps an index beside them, saved there as
 * JSON, that maps each full key to a type word such as "int" or "bool". The typed getters and
 * setters build the key with FullKey and register it with AddKey, so a key enters the index on
 * first use, read or written. Editing a value from text and deleting by key rely on that index,
 * then raise the event that belongs to the key and the general change event. The parsed index is
 * cached and checked against the preferences' revision.
 */
#include "framework/storage_mgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/coin_data.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/text_number.h"

// The returned pointer leads into entries_, so it must not be kept across a change to the index.
const std::string* VoskarSDK_KeyIndex::find(std::string_view key) const {
    auto it = positions_.find(key);
    return it == positions_.end() ? nullptr : &entries_[it->second].second;
}

// The first type word wins: adding "score" as "int" and later as "string" returns false and leaves
// "int".
bool VoskarSDK_KeyIndex::add(std::string_view key, std::string_view typeName) {
    if (find(key)) return false;
    positions_.emplace(std::string(key), entries_.size());
    entries_.emplace_back(std::string(key), std::string(typeName));
    return true;
}

bool VoskarSDK_KeyIndex::erase(std::string_view key) {
    auto it = positions_.find(key);
    if (it == positions_.end()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Removing an entry shifts the later ones down, so all positions are rebuilt. With a, b, c at
    // 0, 1, 2, erasing a leaves b at 0 and c at 1.
    positions_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) positions_.emplace(entries_[i].first, i);
    return true;
}

// Walks nested objects and arrays and turns floating-point numbers of magnitude 2^31 or more into
// 64-bit integers, in place. 3e9 becomes 3000000000, while 2.5 stays as it is.
void VoskarSDK_StorageMgr::wholeNumbersPastIntRange(nlohmann::json& record, const std::string& key) {
    constexpr double kInt64End = 9223372036854775808.0;  // 2^63, exact
    bool changed = false;
    // The lambda receives itself as a parameter because it has no name to recurse by.
    auto visit = [&](auto& self, nlohmann::json& value) -> void {
        if (value.is_number_float()) {
            const double number = value.get<double>();
            // Written as a negation so that NaN, which fails every ordered comparison, also gets
            // in here and becomes 0.
            if (!(std::fabs(number) < 2147483648.0)) {
                // The limits are tested before the cast, since casting a double outside the 64-bit
                // range is undefined. 2^63 itself does not fit, hence >=, while -2^63 does, hence
                // <. So 1e30 becomes the largest 64-bit value.
                value = std::isnan(number)    ? std::int64_t{0}
                        : number >= kInt64End ? std::numeric_limits<std::int64_t>::max()
                        : number < -kInt64End ? std::numeric_limits<std::int64_t>::min()
                                              : static_cast<std::int64_t>(number);
                changed = true;
            }
        } else if (value.is_structured()) {
            for (auto& item : value) self(self, item);
        }
    };
    visit(visit, record);
    if (changed)
        eng::logWarn("storage: \"", key, "\" holds numbers past the integer range; read as whole numbers");
}

// The parts are joined without a separator: GameName "demo" and key "level" give "demolevel".
std::string VoskarSDK_StorageMgr::FullKey(std::string_view key, bool addPrefix) {
    return addPrefix ? VoskarSDK_GlobalValue::GameName + std::string(key) : std::string(key);
}

void VoskarSDK_StorageMgr::raiseChange() {
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_STORAGE_CHANGE);
}

void VoskarSDK_StorageMgr::SetString(std::string_view key, std::string_view val, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    // The value is written before AddKey, which raises the change event, so handlers already read
    // the new value. The other setters keep the same order.
    eng::preferences().setString(full, val);
    AddKey(full, "string");
}

std::string VoskarSDK_StorageMgr::GetString(std::string_view key, std::string_view defaultVal,
                                            bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    AddKey(full, "string");
    auto& prefs = eng::preferences();
    // A missing key is stored with the default at first read, so a later call with a different
    // default still gets the first one. The other getters do the same.
    if (!prefs.hasKey(full)) prefs.setString(full, defaultVal);
    return prefs.getString(full, defaultVal);
}

void VoskarSDK_StorageMgr::SetInt(std::string_view key, int val, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    eng::preferences().setInt(full, val);
    AddKey(full, "int");
}

int VoskarSDK_StorageMgr::GetInt(std::string_view key, int defaultVal, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    AddKey(full, "int");
    auto& prefs = eng::preferences();
    if (!prefs.hasKey(full)) prefs.setInt(full, defaultVal);
    return prefs.getInt(full, defaultVal);
}

void VoskarSDK_StorageMgr::SetFloat(std::string_view key, float val, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    eng::preferences().setFloat(full, val);
    AddKey(full, "float");
}

float VoskarSDK_StorageMgr::GetFloat(std::string_view key, float defaultVal, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    AddKey(full, "float");
    auto& prefs = eng::preferences();
    if (!prefs.hasKey(full)) prefs.setFloat(full, defaultVal);
    return prefs.getFloat(full, defaultVal);
}

void VoskarSDK_StorageMgr::SetBool(std::string_view key, bool val, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    // Bools are kept as the text "1" or "0", so only the index tells them apart from strings.
    eng::preferences().setString(full, val ? "1" : "0");
    AddKey(full, "bool");
}

bool VoskarSDK_StorageMgr::GetBool(std::string_view key, bool defaultVal, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    AddKey(full, "bool");
    auto& prefs = eng::preferences();
    if (!prefs.hasKey(full)) prefs.setString(full, defaultVal ? "1" : "0");
    std::string text = prefs.getString(full);
    if (auto word = framework_text::parseBoolWord(text)) return *word;
    return text == "1";
}

bool VoskarSDK_StorageMgr::JudgeHasKey(std::string_view key, bool addPrefix) const {
    return eng::preferences().hasKey(FullKey(key, addPrefix));
}

// Raises no event, unlike DelateKey() without arguments.
void VoskarSDK_StorageMgr::DelateAllKey() {
    eng::preferences().deleteAll();
}

const VoskarSDK_KeyIndex& VoskarSDK_StorageMgr::currentIndex() {
    auto& prefs = eng::preferences();
    // An unchanged revision returns the cache without reading anything. If the revision moved but
    // the index text is the same, as after writing an ordinary value, the second test below still
    // saves the parsing.
    if (cacheValid_ && prefs.revision() == cachedRevision_) return cachedIndex_;
    std::string text = prefs.getString(AllKeyName, "{}");
    cachedRevision_ = prefs.revision();
    if (cacheValid_ && text == cachedIndexText_) return cachedIndex_;

    VoskarSDK_KeyIndex index;
    // Text that does not parse leaves the index empty.
    if (auto parsed = eng::parseOrderedJson(text, AllKeyName)) {
        if (parsed->is_object()) {
            for (auto& [key, word] : parsed->items()) {
                if (word.is_string())
                    index.add(key, word.get<std::string>());
                else
                    eng::logWarn("storage: key index entry \"", key, "\" has no type word; left out");
            }
        } else {
            eng::logWarn("storage: the key index \"allKey\" is not a JSON object; starting an empty index");
        }
    }
    cachedIndexText_ = std::move(text);
    cachedIndex_ = std::move(index);
    cacheValid_ = true;
    return cachedIndex_;
}

// Returns a copy, so a caller can edit it without touching the cache and hand it back through
// SetAllKey.
VoskarSDK_KeyIndex VoskarSDK_StorageMgr::GetAllKey() {
    return currentIndex();
}

void VoskarSDK_StorageMgr::storeIndex() {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, word] : cachedIndex_.entries()) object[key] = word;
    cachedIndexText_ = eng::dumpJson(object);
    eng::preferences().setString(AllKeyName, cachedIndexText_);
    // Read after the write, so that this object's own change is not taken for a foreign one by the
    // next currentIndex call.
    cachedRevision_ = eng::preferences().revision();
    cacheValid_ = true;
}

void VoskarSDK_StorageMgr::SetAllKey(const VoskarSDK_KeyIndex& allSavePrefs) {
    cachedIndex_ = allSavePrefs;
    storeIndex();
}

// The first call brings cachedIndex_ up to date before it is extended. The event is raised for
// known keys too, because the setters depend on it to report a new value.
void VoskarSDK_StorageMgr::AddKey(std::string_view key, std::string_view typeName) {
    currentIndex();
    if (cachedIndex_.add(key, typeName)) storeIndex();
    raiseChange();
}

// Takes the full key, and gives an empty text for an unknown type word.
std::string VoskarSDK_StorageMgr::GetValInBuriedPointInfo(std::string_view typeName,
                                                          std::string_view key) const {
    auto& prefs = eng::preferences();
    if (typeName == "string") return prefs.getString(key);
    if (typeName == "int") return std::to_string(prefs.getInt(key));
    if (typeName == "float") return framework_text::floatText(prefs.getFloat(key));
    if (typeName == "bool") return prefs.getString(key) == "1" ? "True" : "False";
    return {};
}

// Expects the full key as listed in the index, which is why the setters are called without a
// prefix; adding it again would write to another key. Text that does not parse as the key's type
// leaves the value alone, but the events are still raised.
void VoskarSDK_StorageMgr::FixedKey(std::string_view key, std::string_view fixedVal) {
    const std::string* member = currentIndex().find(key);
    if (!member) return;
    // Copied because the setters below can change the cached index that member points into.
    const std::string word = *member;
    if (word == "string") {
        SetString(key, fixedVal, false);
    } else if (word == "int") {
        if (auto value = framework_text::parseInt32(fixedVal)) SetInt(key, *value, false);
    } else if (word == "float") {
        // Only what a float can hold: a larger number would not convert (and would store infinity).
        auto value = framework_text::parseDecimal(fixedVal);
        if (value && std::isfinite(*value) && std::fabs(*value) <= std::numeric_limits<float>::max())
            SetFloat(key, static_cast<float>(*value), false);
    } else if (word == "bool") {
        if (auto value = framework_text::parseBoolWord(fixedVal)) SetBool(key, *value, false);
    }
    announce(key);
    raiseChange();
}

// An empty key means that everything changed. For coins, OnInit runs before the event so that it
// comes ahead of the handlers. Keys not listed here raise nothing of their own.
void VoskarSDK_StorageMgr::announce(std::string_view key) {
    auto& events = VoskarSDK_EventCenter::GetInstance();
    if (key.empty()) {
        VoskarSDK_CoinData::OnInit();
        events.EventTrigger(VoskarSDK_CoinData::ON_COIN_CHANGE);
        events.EventTrigger(VoskarSDK_GlobalEventValue::soundTogChange);
        events.EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
        events.EventTrigger(VoskarSDK_GlobalEventValue::vibrateTogChange);
        events.EventTrigger(VoskarSDK_GlobalEventValue::audioVolChange);
    } else if (key == VoskarSDK_GlobalValue::MusicSwitch) {
        events.EventTrigger(VoskarSDK_GlobalEventValue::musTogChange);
    } else if (key == VoskarSDK_GlobalValue::SoundSwitch) {
        events.EventTrigger(VoskarSDK_GlobalEventValue::soundTogChange);
    } else if (key == VoskarSDK_GlobalValue::VibrateSwitch) {
        events.EventTrigger(VoskarSDK_GlobalEventValue::vibrateTogChange);
    } else if (key == VoskarSDK_GlobalValue::AudioVolControl) {
        events.EventTrigger(VoskarSDK_GlobalEventValue::audioVolChange);
    } else if (key == VoskarSDK_GlobalValue::Key_Gold) {
        VoskarSDK_CoinData::OnInit();
        events.EventTrigger(VoskarSDK_CoinData::ON_COIN_CHANGE);
    }
}

// The index is stored among the preferences, so clearing them removes it as well.
void VoskarSDK_StorageMgr::DelateKey() {
    eng::preferences().deleteAll();
    announce("");
    raiseChange();
}

void VoskarSDK_StorageMgr::DelateKey(std::string_view key) {
    VoskarSDK_KeyIndex index = GetAllKey();
    eng::preferences().deleteKey(key);
    // A key missing from the index is still deleted from the preferences, but without rewriting
    // the index or raising events.
    if (!index.erase(key)) return;
    SetAllKey(index);
    announce(key);
    raiseChange();
}

void VoskarSDK_StorageMgr::DelateKey(std::string_view key, bool addPrefix) {
    std::string full = FullKey(key, addPrefix);
    VoskarSDK_KeyIndex index = GetAllKey();
    eng::preferences().deleteKey(full);
    if (!index.erase(full)) return;
    SetAllKey(index);
    // The index and preferences use the full key, while announce gets the key as passed, since it
    // compares with the bare names.
    announce(key);
    raiseChange();
}
