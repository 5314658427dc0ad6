#pragma once
// The framework's and the SDK's own texts in the two languages the app ships: Chinese when the system
// language is Chinese, else English. The games have their own localisation tables; these few templates
// carry both texts (the component, registered as "VoskarSDK_LangText": on awake the Text on its object
// shows `zh` or `en`), and code picks with VoskarSDK_LangText::pick.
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
