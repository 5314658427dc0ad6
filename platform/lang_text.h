#pragma once
// A label of the SDK's own templates in both languages (registered as "VoskarSDK_LangText"): on awake the
// Text on the same object shows `zh` when the system language is Chinese, else `en`.
#include <string>

#include "engine/core/component.h"

class VoskarSDK_LangText : public eng::Component {
  public:
    std::string zh;
    std::string en;

    static bool chinese();
    // The text for the current language.
    static const std::string& pick(const std::string& zhText, const std::string& enText);
    static void registerType();

  protected:
    void awake() override;
};
