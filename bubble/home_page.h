#pragma once
// The bubble shooter's home scene around the level map: the home controller (start, settings, shop, back
// to the hub), the buttons that slide away while the map is dragged, the star chest that fills with the
// stars of won levels, and the shell's panels: the level panel, the box-award panel and the coin shop.
// Every reward is stored before its coin flight plays and is paid once.
#include <optional>
#include <string>
#include <vector>

#include "bubble/panels.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/level_file.h"
#include "bubble/rules/props.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "framework/base_panel.h"
#include "framework/callback.h"
#include "framework/i18n/i18n_family.h"

namespace eng {
class SkeletalAnimation;
class Text;
class Toggle;
class InputField;
}  // namespace eng

namespace bubble {

// A label showing the shared coin balance.
class Q5_07_MoTaVe_coinLabel : public eng::Component {
  protected:
    void update() override;

  private:
    long long shown_ = -1;
};

// Opens "levelPanel" for a level (a tap on an open map node).
void openLevelPanel(int level);
// Opens the box award in its gift form (a gift ball that left the board).
void openGiftAward();

class Q5_07_MoTaVe_homePageBtnAni : public eng::Component {
  public:
    eng::Vec3 showPosVal, hidePosVal;
    // Slides to its place (shown) or 200 units above it, at 500 units a second.
    void show(bool isShow);

  protected:
    void awake() override;
};

class Q5_07_MoTaVe_HomePage : public eng::Component {
  public:
    static Q5_07_MoTaVe_HomePage* instance;
    std::vector<eng::Handle<Q5_07_MoTaVe_homePageBtnAni>> scrollHideBtns;

    void ButtonClick(const std::string& eventName);
    void showBtn(bool isShow);
    void hideStartBtn(bool) {}
    void DoStartBtnAni();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    VoskarSDK_Action<bool> listener_;
    bool leaving_ = false;
};

// The developer overlay on the home page, made only while the framework's test mode is on (the developer
// panel's shortcut switch): a switch for the map's automatic scrolling, a level to scroll the map to, and a
// level the start button plays instead of the stored one.
class Q5_07_MoTaVe_HomeEdi : public eng::Component {
  public:
    static Q5_07_MoTaVe_HomeEdi* instance;
    static constexpr const char* kTemplate = "prefab/other/homeEdi";
    eng::Handle<eng::Toggle> tog_autoTest;
    eng::Handle<eng::InputField> ediTets, edi_level;
    eng::Handle<eng::GameObject> txtTest1, txtTest2;

    // The level typed for the start button, when it is one.
    std::optional<int> startLevel() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

// The star chest: stars of won levels fill it toward the configured target; a full chest glows and opens the
// award panel. Its stars and the coins are settled together when the award is taken.
class Q5_07_MoTaVe_starBox : public eng::Component {
  public:
    static Q5_07_MoTaVe_starBox* instance;
    int starBoxNum = 0;
    int starTarget = 20;
    bool canOpen = false;
    // The glow and shake cycle: glows, and after `shouldShakeTimes` of them a shake with its sparks; the
    // count of glows between two shakes is drawn anew (2 or 3) at each shake.
    bool canRecall = false;
    int curShakeTimes = 0;
    int shouldShakeTimes = 2;

    void refresh();
    void onTap();
    void doShowAni();
    void stopShowAni();
    // A chest animation completed: the next glow, or a shake.
    void SkeCom(const std::string& animation);
    eng::SkeletalAnimation* ske() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

class Q5_07_MoTaVe_levelPage : public VoskarSDK_BasePanel {
  public:
    int curLv = 1;
    bool isCosedOv = false;
    void init(int lv);
    void buttonCallback(const std::string& id);
    void onShow() override;
};

// The box award. Gift form (`init`): coins and a prop take turns from one opening to the next; 5 coins, 50
// times as many for a video, or one prop for a video only. Chest form (`init2`): the configured coins, twice
// as many for a video. Every award is stored before anything flies and is paid once.
class Q5_07_MoTaVe_getBoxAwardPanel : public Q5_07_MoTaVe_Panel {
  public:
    int pageType = 0;     // 0 gift, 1 chest
    int curAwardInd = 0;  // 0 coins, 1 a prop
    int curPropAwardInd = 1;
    BallType propType = BallType::none;
    int goldAward = 5;
    int videoDoule = 50;
    bool isGot = false;
    void init();
    void init2();
    void buttonCallBack(const std::string& id);

    const kit::Payout& payout() const { return payout_; }

  private:
    // Stores the coins (and, on the chest form, the emptied chest), then flies them and closes once landed.
    void pay(int coins);
    // One award an opening: the coins, or the prop, paid once as the part "award".
    kit::Payout payout_{bubble_props::wallet()};
    void setLabel(const char* path, const std::string& key, const I18nParams& params = {});
};

class Q5_07_MoTaVe_shopItem : public eng::Component {
  public:
    int gold = 0;
    void init(const Q5_07_MoTaVe_Str_shopConfig& row);
    void showAni2(int index);
    void ButtonClick(const std::string& eventName);

  protected:
    void awake() override;
};

class Q5_07_MoTaVe_shopPanel : public VoskarSDK_BasePanel {
  public:
    static Q5_07_MoTaVe_shopPanel* instance;
    eng::Handle<eng::GameObject> itemPre, itemPa, goldObj;
    void setData();
    void buttonCallBack(const std::string& id);
    void onCreated() override;
    void onDestroyed() override;

  protected:
    void start() override;
};

// The home scene's component types for templates.
void registerHomeComponents();

}  // namespace bubble
