#pragma once
// The pieces a module's localisation copy is stamped from. A copy declares
//
//   class Q5_X_i18nMgr : public I18nManager<Q5_X_i18nMgr> { public: static I18nCatalogue& catalogue(); };
//   class Q5_X_i18nLabel final : public I18nLabelOf<Q5_X_i18nMgr> {};
//   class Q5_X_i18nSprite final : public I18nSpriteOf<Q5_X_i18nMgr> {};
//
// and gets static calls with the family's names over its own catalogue.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "framework/i18n/i18n_catalogue.h"
#include "framework/i18n/i18n_label.h"
#include "framework/i18n/i18n_sprite.h"

template <class Copy>
class I18nManager {
  public:
    static void checkInit() { Copy::catalogue().checkInit(); }
    static void setLanguage(const std::string& lan) { Copy::catalogue().setLanguage(lan); }
    static const std::string& language() { return Copy::catalogue().language(); }
    static std::string getLabel(std::string_view key, const I18nParams& para) {
        return Copy::catalogue().getLabel(key, para);
    }
    static std::string getString(std::string_view key) { return Copy::catalogue().getString(key); }
    static std::string getString(std::string_view key, const I18nParams& para) {
        return Copy::catalogue().getString(key, para);
    }
    static std::optional<I18nPicture> getSprite(std::string_view path) {
        return Copy::catalogue().getSprite(path);
    }
    static void addOrDelLabel(I18nLabel& label, bool isAdd) { Copy::catalogue().addOrDelLabel(label, isAdd); }
    static void addOrDelSprite(I18nSprite& sprite, bool isAdd) {
        Copy::catalogue().addOrDelSprite(sprite, isAdd);
    }
    static void reloadLabel() { Copy::catalogue().reloadLabel(); }
    static void reloadSprite() { Copy::catalogue().reloadSprite(); }
};

template <class Manager>
class I18nLabelOf : public I18nLabel {
  public:
    I18nLabelOf() : I18nLabel(Manager::catalogue()) {}
};

template <class Manager>
class I18nSpriteOf : public I18nSprite {
  public:
    I18nSpriteOf() : I18nSprite(Manager::catalogue()) {}
};

// Editor-only marker of the key field; nothing reads it while the game runs.
struct I18nSetPropertyAttribute {
    explicit I18nSetPropertyAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
    bool IsDirty = false;
};

// Template fields: a label takes "key" and "params" (strings, null for an absent entry), an image "key".
void decodeI18nParams(const nlohmann::json& value, I18nParams& params, eng::TemplateContext& context);

template <class Label, class Sprite>
void defineI18nComponents(const std::string& prefix) {
    eng::defineComponent<Label>(prefix + "_i18nLabel")
        .field("key", static_cast<std::string Label::*>(&Label::i8n_string))
        .field("params",
               [](Label& label, const nlohmann::json& value, eng::TemplateContext& context) {
                   decodeI18nParams(value, label.i18n_params, context);
               })
        .method("setEndValue", static_cast<void (Label::*)()>(&Label::setEndValue));
    eng::defineComponent<Sprite>(prefix + "_i18nSprite")
        .field("key", static_cast<std::string Sprite::*>(&Sprite::i8n_string))
        .method("setSprite", static_cast<void (Sprite::*)()>(&Sprite::setSprite));
}
