#pragma once
// The panel that unlocks a locked theme: its picture, its price, a coin button and a video button. A
// purchase or a watched video unlocks and chooses the theme, changes the scene's background and, in the
// game scene, the board's faces once the panel has closed.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/base_panel.h"
#include "tilematch/shell/skin_data.h"

class ZaPi_unLockThemePanel : public VoskarSDK_BasePanel {
  public:
    eng::Handle<eng::GameObject> btnShader;
    eng::Handle<eng::GameObject> btn_lookVideo;
    eng::Handle<eng::GameObject> btn_gold;
    eng::Handle<eng::Text> lab_gold;
    eng::Handle<eng::UiImage> img_theme;  // the theme's card, so the player sees what is bought
    ZaPi_SkinConfig info;
    bool isFiniedTask = false;

    void onCreated() override;
    void _customShow() override;
    void _customClose() override;

    void init(int id);
    void SetBtnStatue();
    void buttonCallback(const std::string& customData);
    void getAward();
    void changeBG();

  private:
    bool awarded_ = false;
};

void ZaPi_DefineThemeComponents();
