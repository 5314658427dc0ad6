#pragma once
// The SDK's demonstration scenes, a developer's test bench that no game loads: "mainScene" exercises the
// framework and the platform services one button at a time, "scene2" only leads back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
class World;
}

struct VoskarSDKExa_classTest {
    int Num1 = 0;
    std::string Str1;
    bool bol1 = false;
};

class VoskarSDKExa_mainScene : public eng::Component {
  public:
    static inline VoskarSDKExa_mainScene* instance = nullptr;

    eng::Handle<eng::GameObject> moveTrs;
    eng::Handle<eng::UiImage> changeSpr;
    eng::Handle<eng::InputField> toastEdi;
    eng::Handle<eng::InputField> edi_goldChange;
    eng::Handle<eng::GameObject> gold;
    eng::Handle<eng::Text> goldLabel;
    eng::Handle<eng::GameObject> btn_video;

    void ButtonClick(const std::string& eveName);
    void ADTest();
    void Dotting();
    void AudioInit() {}

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void showGold();
    bool readGoldChange(long long& amount);
    void timersDemo();
    void jsonDemo();

    eng::Sequence sequence_;
    int timerB_ = 0;
};

class VoskarSDKExa_scene2 : public eng::Component {
  public:
    void ButtonClick(const std::string& eveName);
};

void registerSdkDemoScenes(eng::World& world);
