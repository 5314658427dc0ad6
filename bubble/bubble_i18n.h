#pragma once
// The bubble shooter's localisation copy: its tables and pictures under the running game's folder
// ("Q5_07_MoTaVe/i18n/res/"), with its own language and registrations.
#include "framework/i18n/i18n_family.h"

class Q5_07_MoTaVe_i18nMgr : public I18nManager<Q5_07_MoTaVe_i18nMgr> {
  public:
    static I18nCatalogue& catalogue();
};

class Q5_07_MoTaVe_i18nLabel final : public I18nLabelOf<Q5_07_MoTaVe_i18nMgr> {};
class Q5_07_MoTaVe_i18nSprite final : public I18nSpriteOf<Q5_07_MoTaVe_i18nMgr> {};
struct Q5_07_MoTaVe_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};

namespace bubble_text {
// The module's text of a key for code (toasts, composed texts): loads the table first when no label has.
std::string get(std::string_view key, const I18nParams& params = {});
}  // namespace bubble_text
