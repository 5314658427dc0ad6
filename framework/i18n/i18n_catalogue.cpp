/*
 * Holds a module's chosen language and its label table, and redraws the registered labels and
 * pictures when the language changes. A change runs from setLanguage through reloadLabel to
 * reloadSprite, while components call back into getLabel and getSprite to fetch what they show.
 * getLabel and getSprite choose the language on first use; getString works with whatever table is
 * there. The registries hold plain pointers and own nothing, so components have to remove
 * themselves before they die.
 */
#include "framework/i18n/i18n_catalogue.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/sys/language.h"
#include "framework/i18n/i18n_label.h"
#include "framework/i18n/i18n_sprite.h"

namespace {
// Compares addresses only and does not dereference `item`, so it can be asked about a component
// that is already gone.
template <class T>
bool isRegistered(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

I18nCatalogue::I18nCatalogue(std::string copyName, std::function<std::string()> root)
    : copyName_(std::move(copyName)), root_(std::move(root)) {}

void I18nCatalogue::checkInit() {
    if (language_.empty()) setLanguage(i18n_text::languageForSystem(eng::systemLanguage()));
}

void I18nCatalogue::setLanguage(const std::string& lan) {
    if (lan == language_) return;
    // Stored before the load, because labels redrawn by reloadLabel call checkInit again, which
    // must find a language and return. It also means a failed load is not retried by checkInit or
    // by setting the same language; reloadLabel has to be called.
    language_ = lan;
    // Without a label table for the language nothing else follows it: the pictures stay too.
    if (reloadLabel()) reloadSprite();
}

bool I18nCatalogue::reloadLabel() {
    const std::string path = i18n_text::labelTablePath(root_(), language_);
    const auto text = i18n_resources::loadText(path);
    if (!text) {
        // The previous table stays: better an old language than bare keys.
        eng::logWarn(copyName_, ": no label table at ", path, "; keeping the previous one");
        return false;
    }
    // Parsed without exceptions; a bad table still replaces the old one, so the fault shows as bare keys.
    auto read = eng::parseJson(*text, path);
    nlohmann::json parsed = read ? std::move(*read) : nlohmann::json();
    if (!read) {
        eng::logError(copyName_, ": label table ", path, " is not valid JSON; labels show their keys");
        parsed = nlohmann::json::object();
    } else if (!parsed.is_object()) {
        eng::logError(copyName_, ": label table ", path, " is a ", parsed.type_name(),
                      ", not an object; labels show their keys");
        parsed = nlohmann::json::object();
    }
    labelData_ = std::move(parsed);
    hasTable_ = true;
    reportedMissing_.clear();
    // Walk a copy, and skip any component a render dropped meanwhile, so a text change that destroys or
    // creates labels cannot invalidate the walk.
    const auto labels = labelArr_;
    for (I18nLabel* label : labels)
        if (isRegistered(labelArr_, label)) label->setEndValue();
    return true;
}

void I18nCatalogue::reloadSprite() {
    const auto sprites = spriteArr_;
    for (I18nSprite* sprite : sprites)
        if (isRegistered(spriteArr_, sprite)) sprite->resetValue();
}

std::optional<std::string> I18nCatalogue::lookUp(std::string_view key, const I18nParams* para,
                                                 std::string_view caller) {
    std::optional<std::string> text = hasTable_ ? i18n_text::memberText(labelData_, key) : std::nullopt;
    if (!text) {
        // emplace tells whether the key is new to the set, so a label redrawn many times logs its
        // missing key once per table.
        if (reportedMissing_.emplace(key).second)
            eng::logWarn(copyName_, ".", caller, ": no text for \"", key, "\" in ",
                         hasTable_ ? "the " + language_ + " table" : std::string("an unloaded table"));
        return std::nullopt;
    }
    // Without parameters the text keeps its placeholders: "Level #0" stays as it is for a null or
    // empty list, but a list holding one nullopt gives "Level ".
    if (para && !para->empty()) return i18n_text::fillPlaceholders(std::move(*text), *para);
    return text;
}

std::string I18nCatalogue::getLabel(std::string_view key, const I18nParams& para) {
    checkInit();
    return lookUp(key, &para, "getLabel").value_or(std::string(key));
}

std::string I18nCatalogue::getString(std::string_view key) {
    return lookUp(key, nullptr, "getString").value_or(std::string());
}

std::string I18nCatalogue::getString(std::string_view key, const I18nParams& para) {
    return lookUp(key, &para, "getString").value_or(std::string());
}

std::optional<I18nPicture> I18nCatalogue::getSprite(std::string_view path) {
    // The language is part of the path, so it has to be chosen first; on first use this also loads
    // the label table and redraws the labels.
    checkInit();
    return i18n_resources::loadPicture(i18n_text::picturePath(root_(), language_, path));
}

namespace {
template <class T>
void addOrRemove(std::vector<T*>& list, T& item, bool isAdd) {
    // Both directions tolerate repeats, which components count on: a label removes itself in
    // onDestroy and again in its destructor.
    const auto it = std::find(list.begin(), list.end(), &item);
    if (isAdd && it == list.end()) list.push_back(&item);
    if (!isAdd && it != list.end()) list.erase(it);
}
}  // namespace

void I18nCatalogue::addOrDelLabel(I18nLabel& label, bool isAdd) {
    addOrRemove(labelArr_, label, isAdd);
}

void I18nCatalogue::addOrDelSprite(I18nSprite& sprite, bool isAdd) {
    addOrRemove(spriteArr_, sprite, isAdd);
}

void I18nCatalogue::reset() {
    // An empty language is what checkInit tests for, so the next getLabel or getSprite chooses
    // again.
    language_.clear();
    labelData_ = nullptr;
    hasTable_ = false;
    reportedMissing_.clear();
}
