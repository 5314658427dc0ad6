#pragma once
// Typed access to the engine preferences, the app's one persistent store. On top of the raw preferences it
// adds the game prefix (the current GameName, on unless the caller passes false), fixed text forms for
// booleans ("1"/"0") and objects (JSON text), and the key index "allKey": every full key it touched with the
// type word it was first used as, for the developer panel. Every typed access raises "ON_STORAGE_CHANGE";
// a typed read of a missing key stores the default first.
//
// Writes go to the engine preferences, which the frame loop commits once a frame.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/checked_number.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "framework/singletons.h"

// Full key -> type word, in the order keys were first recorded.
class VoskarSDK_KeyIndex {
  public:
    using Entry = std::pair<std::string, std::string>;

    // The type word of key, or nullptr.
    const std::string* find(std::string_view key) const;
    // Adds key at the end; false (and no change) when it is already there.
    bool add(std::string_view key, std::string_view typeName);
    bool erase(std::string_view key);
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::vector<Entry> entries_;
    // key -> position in entries_, so a lookup in a large index is one hash.
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> positions_;
};

class VoskarSDK_StorageMgr : public VoskarSDK_BaseManager<VoskarSDK_StorageMgr> {
  public:
    static constexpr const char* ON_STORAGE_CHANGE = "ON_STORAGE_CHANGE";
    static constexpr const char* AllKeyName = "allKey";

    // GameName followed directly by key when addPrefix, else key.
    static std::string FullKey(std::string_view key, bool addPrefix);

    void SetString(std::string_view key, std::string_view val, bool addPrefix = true);
    std::string GetString(std::string_view key, std::string_view defaultVal = {}, bool addPrefix = true);
    void SetInt(std::string_view key, int val, bool addPrefix = true);
    int GetInt(std::string_view key, int defaultVal = 0, bool addPrefix = true);
    void SetFloat(std::string_view key, float val, bool addPrefix = true);
    float GetFloat(std::string_view key, float defaultVal = 0, bool addPrefix = true);
    void SetBool(std::string_view key, bool val, bool addPrefix = true);
    bool GetBool(std::string_view key, bool defaultVal = false, bool addPrefix = true);

    // Any type with nlohmann to_json/from_json (records, lists, maps, integers).
    template <class T>
    void SetObject(std::string_view key, const T& val, bool addPrefix = true) {
        std::string full = FullKey(key, addPrefix);
        eng::preferences().setString(full, toJsonText(val));
        AddKey(full, "string");
    }
    // A stored text that does not parse as a T logs and gives defaultVal (the text is left as it is).
    template <class T>
    T GetObject(std::string_view key, const T& defaultVal = T{}, bool addPrefix = true) {
        std::string full = FullKey(key, addPrefix);
        auto& prefs = eng::preferences();
        if (!prefs.hasKey(full)) prefs.setString(full, toJsonText(defaultVal));
        T result = parseObject<T>(prefs.getString(full), full, defaultVal);
        AddKey(full, "string");
        return result;
    }

    bool JudgeHasKey(std::string_view key, bool addPrefix = true) const;
    void DelateAllKey();
    VoskarSDK_KeyIndex GetAllKey();
    void SetAllKey(const VoskarSDK_KeyIndex& allSavePrefs);
    // Records a full key (keeping the type word of its first recording) and raises "ON_STORAGE_CHANGE".
    void AddKey(std::string_view key, std::string_view typeName);

    // Developer panel: a full key's value as text by its type word (empty word or unknown word: "").
    std::string GetValInBuriedPointInfo(std::string_view typeName, std::string_view key) const;
    // Developer panel: a typed edit of a recorded full key from text; text of the wrong form stores nothing.
    void FixedKey(std::string_view key, std::string_view fixedVal);
    // Deletes every preference, then re-announces the shared values (coins, the four settings).
    void DelateKey();
    void DelateKey(std::string_view key);
    void DelateKey(std::string_view key, bool addPrefix);

  private:
    template <class T>
    static std::string toJsonText(const T& value) {
        try {
            return eng::dumpJson(nlohmann::json(value));
        } catch (const nlohmann::json::exception& error) {
            eng::logError("storage: a value could not be written as JSON (", error.what(), "); stored null");
            return "null";
        }
    }
    template <class T>
    static T parseObject(const std::string& text, const std::string& key, const T& fallback) {
        auto parsed = eng::parseJson(text, key);
        if (!parsed) return fallback;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (parsed->is_number())
                return eng::checkedInteger<T>(*parsed, "storage: \"" + key + "\"").value_or(fallback);
        } else {
            wholeNumbersPastIntRange(*parsed, key);
        }
        try {
            return parsed->template get<T>();
        } catch (const nlohmann::json::exception& error) {
            eng::logWarn("storage: \"", key, "\" does not hold the expected record (", error.what(),
                         "); using the default");
            return fallback;
        }
    }
    // nlohmann casts a float to an integer member unchecked, which is undefined past the integer's range.
    // Only a damaged or edited record holds such a float where an integer is stored; each becomes the
    // nearest 64-bit integer (logged once per record).
    static void wholeNumbersPastIntRange(nlohmann::json& record, const std::string& key);
    void announce(std::string_view key);
    void raiseChange();
    // The index as stored, parsed once per change of the store: a read of a recorded key then costs no
    // copy of the index and no parse.
    const VoskarSDK_KeyIndex& currentIndex();
    void storeIndex();

    // The parsed index of the last text read, so repeated accesses neither re-parse nor re-log.
    std::string cachedIndexText_;
    VoskarSDK_KeyIndex cachedIndex_;
    bool cacheValid_ = false;
    std::uint64_t cachedRevision_ = 0;  // the store's revision when the cache was last checked
};
