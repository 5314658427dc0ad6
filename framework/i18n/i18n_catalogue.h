#pragma once
// One module's localisation state: its language, its label table and the live label and image
// components that follow it. Every module's manager owns one catalogue, so the modules share this code
// but keep their own tables and registries.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/i18n/i18n_resources.h"
#include "framework/i18n/i18n_text.h"

class I18nLabel;
class I18nSprite;

class I18nCatalogue {
  public:
    // `copyName` tags log lines; `root` gives the resource root folder at each load (some modules follow
    // the current game name, so it is asked every time).
    I18nCatalogue(std::string copyName, std::function<std::string()> root);

    void checkInit();
    void setLanguage(const std::string& lan);
    // The key itself when the text cannot be given.
    std::string getLabel(std::string_view key, const I18nParams& para);
    // "" when the text cannot be given; never chooses the language nor loads the table.
    std::string getString(std::string_view key);
    std::string getString(std::string_view key, const I18nParams& para);
    std::optional<I18nPicture> getSprite(std::string_view path);

    // Each component is held at most once; removing an absent one does nothing.
    void addOrDelLabel(I18nLabel& label, bool isAdd);
    void addOrDelSprite(I18nSprite& sprite, bool isAdd);
    // False (the previous table kept) when the language has no label table.
    bool reloadLabel();
    void reloadSprite();

    const std::string& language() const { return language_; }
    // Null until a table has been loaded.
    const nlohmann::json* labelData() const { return hasTable_ ? &labelData_ : nullptr; }
    const std::vector<I18nLabel*>& labelArr() const { return labelArr_; }
    const std::vector<I18nSprite*>& spriteArr() const { return spriteArr_; }
    std::string rootFolder() const { return root_(); }

    // Back to the state of a fresh process (language not chosen, no table); registries are kept, since
    // live components unregister themselves.
    void reset();

  private:
    std::optional<std::string> lookUp(std::string_view key, const I18nParams* para, std::string_view caller);

    std::string copyName_;
    std::function<std::string()> root_;
    std::string language_;
    nlohmann::json labelData_;
    bool hasTable_ = false;
    std::vector<I18nLabel*> labelArr_;
    std::vector<I18nSprite*> spriteArr_;
    std::set<std::string, std::less<>> reportedMissing_;  // one log line per missing key
};
