#pragma once
// The tile-match module's localisation copy: tables and pictures under the running game's folder
// ("ZaPi/i18n/res/"), its own language and registrations.
#include <string>
#include <string_view>

#include "framework/i18n/i18n_family.h"

class ZaPi_i18nMgr : public I18nManager<ZaPi_i18nMgr> {
  public:
    static I18nCatalogue& catalogue();
    // The text of a key for code (toasts, composed texts). The table is loaded first when no label has
    // loaded it yet; a key the table lacks is logged once and shown as itself.
    static std::string getString(std::string_view key, const I18nParams& para = {});
};

class ZaPi_i18nLabel final : public I18nLabelOf<ZaPi_i18nMgr> {};
class ZaPi_i18nSprite final : public I18nSpriteOf<ZaPi_i18nMgr> {};
struct ZaPi_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};
