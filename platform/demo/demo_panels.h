#pragma once
// The demonstration scene's panels: the math and time tool panel and the storage panel (both opened from
// asset bundles), and copies of the settings and check-in panels under the demonstration's own names.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/base_panel.h"
#include "framework/check_panel.h"
#include "framework/set_panel.h"

class VoskarSDKExa_SetPanel : public SetPanel {};
class VoskarSDKExa_CheckPanel : public CheckPanel {};
class VoskarSDKExa_CheckCell : public CheckCell {};

// Angle and radian conversions as they are typed, and the time tools on one or two typed time stamps.
class VoskarSDKExa_MathToolTest : public VoskarSDK_BasePanel {
  public:
    eng::Handle<eng::InputField> angleInput;
    eng::Handle<eng::Text> angleResult;
    eng::Handle<eng::InputField> radianInput;
    eng::Handle<eng::Text> radianResult;
    eng::Handle<eng::InputField> stampInput1;
    eng::Handle<eng::InputField> stampInput2;
    eng::Handle<eng::Toggle> langToggle;  // on: Chinese dates ("zh"), off: English ("en-us")
    eng::Handle<eng::Text> resultLab;

    void ButtonClick(const std::string& eveName);

  protected:
    void start() override;

  private:
    void show(const std::string& text);
};

// Stores and reads back one value of each kind under the demonstration's game prefix.
class VoskarSDKExa_storageTestPanel : public VoskarSDK_BasePanel {
  public:
    eng::Handle<eng::Toggle> boolToggle;
    eng::Handle<eng::InputField> intInput;
    eng::Handle<eng::InputField> floatInput;
    eng::Handle<eng::InputField> stringInput;
    eng::Handle<eng::Text> resultLab;

    void ButtonClick(const std::string& eveName);
};

void registerSdkDemoPanels();
