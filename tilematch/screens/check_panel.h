#pragma once
// The tile-match check-in: seven days in a row on the framework's check-in record of the module, one reward
// a day (coins, or a draw of props on day 2), doubled after a rewarded video. The day is stored claimed and
// its reward paid before the coins fly or the popup shows.
#include <string>

#include "engine/core/handle.h"
#include "framework/callback.h"
#include "framework/check_data.h"
#include "tilematch/rules/check_in.h"
#include "tilematch/screens/drop_panel.h"

namespace eng {
class Text;
}
class ZaPi_i18nLabel;

class ZaPi_CheckData {
  public:
    static inline std::vector<zapi::ZaPi_CheckAwardData> checkinData;
    static void OnInit() { checkinData = zapi::checkInTable(); }
};

class ZaPi_CheckCell : public eng::Component {
  public:
    eng::Handle<eng::GameObject> noCurDay;
    eng::Handle<eng::GameObject> curDay;
    eng::Handle<eng::GameObject> hasCheck;
    eng::Handle<eng::Text> lab_day;
    eng::Handle<ZaPi_i18nLabel> lab_gold;
    eng::Handle<eng::GameObject> shanguan;
    int day = 1;
    int goldNum = 0;

    void Init(int day, VoskarSDK_CHECK_IN_STATE state);
    void onPress();
};

class ZaPi_CheckPanel : public ZaPi_DropPanel {
  public:
    static inline ZaPi_CheckPanel* instance = nullptr;

    eng::Handle<eng::GameObject> checkItemPa;
    eng::Handle<eng::GameObject> goldTo;
    eng::Handle<eng::GameObject> btn_double;
    eng::Handle<eng::GameObject> flashObj;
    eng::Handle<ZaPi_CheckCell> todaySigneItem;

    void Init();
    // Claims `day` times `awardDouble`; other days and a second claim only toast.
    void Check(int day, int awardDouble);
    void ButtonClick(const std::string& eveName);

    void onCreated() override;
    void _customClose() override;
    void onDestroyed() override;

  protected:
    void start() override;

  private:
    VoskarSDK_Action<> onCheckIn_;
};
