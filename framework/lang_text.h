#pragma once
// The framework's own texts in the two languages the app ships: Chinese when the system language is
// Chinese, else English. The games have their own localisation tables; the framework's few panels carry
// both texts in their templates (VoskarSDK_LangText) or pick in code (VoskarSDK_Lang::pick).
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class VoskarSDK_Lang {
  public:
    static bool isChinese();
    static const std::string& pick(const std::string& zh, const std::string& en) {
        return isChinese() ? zh : en;
    }
};

// Writes zh or en into the Text on its object when it wakes.
class VoskarSDK_LangText : public eng::Component {
  public:
    std::string zh;
    std::string en;

  protected:
    void awake() override;
};
