#pragma once
// The age-rating notice (template "prefab/other/ageAppropriate"): the minimum age the app is rated for and
// the rules for minors, in Chinese when the system language is Chinese, else in English.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

class VoskarSDK_ageAppropriate : public eng::Component {
  public:
    eng::Handle<eng::Text> titleLabel;
    eng::Handle<eng::Text> bodyLabel;

    static std::string englishNotice(int age);
    static std::string chineseNotice(int age);
    static void registerType();

    void closeDia();

  protected:
    void start() override;

  private:
    void fitBody();
};
