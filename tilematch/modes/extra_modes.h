#pragma once
// The extra modes' screen pieces: the timed mode's screen controller and the empty boards, tiles and player
// panel of the timed and the battle mode. No scene of the module loads them; the modes' configuration,
// records and bookkeeping live in ZaPi_GameModleData.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "tilematch/board/cube_item.h"

namespace eng {
class Text;
}
class ZaPi_i18nLabel;

class ZaPi_ConsumeCubeManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_ConsumeCubeManager> instance;

  protected:
    void awake() override { instance = handleAs<ZaPi_ConsumeCubeManager>(); }
};

class ZaPi_battleCubeManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_battleCubeManager> instance;

  protected:
    void awake() override { instance = handleAs<ZaPi_battleCubeManager>(); }
};

class ZaPi_battlePersonalInfo : public eng::Component {};
class ZaPi_consumeCubeItem : public ZaPi_CubeItemBase {};
class ZaPi_battleCubeItem : public ZaPi_CubeItemBase {};

// The timed mode's screen: its time bar, the best score and the title flip, the bars' moves in and out.
class ZaPi_ConsumerUIManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_ConsumerUIManager> instance;
    static constexpr const char* kRecordKey = "consumeHeightesRecorder";

    eng::Handle<eng::GameObject> btn_hint, up, down, slider_time, sliderEffect, pig_value, starDragPa,
        consumeNumTitle, des_newRecorder;
    eng::Handle<ZaPi_i18nLabel> curScoreDes;
    eng::Handle<eng::Text> curScore;
    float totleTime = 60;
    float slider_time_length = 356;
    float addTimeValue = 0;
    int initHeightesRecorder = 0;
    int finishedNum = 0;
    std::map<std::string, int> propInfo;
    bool isTimeDown = false;
    eng::Vec3 pigVec{};
    bool isTurn = false, isTurnConsumeNumTitle = false, isTurnOver = false;
    int num_pigValue = 116;

    float currentTime() const { return currentTime_; }
    // Redraws the time bar: its width follows the seconds left, its glow sits at its end.
    void setCurrentTime(float seconds);
    // The best score, stored as decimal text; a damaged record reads as 0 with a log line.
    int consumeHeightesRecorder() const;
    void setConsumeHeightesRecorder(int score);

    void addTime();
    void startTimeDown() { isTimeDown = true; }
    void pauseTimeDown() {}
    void setStarDragShow(eng::Vec3) {}
    int getPropInfoNum(const std::string& key) const;
    void setPropInfo(std::map<std::string, int> counts);
    void changeShowDes();
    void showNewRecorder();
    void moveAllBtnOut(std::function<void()> resolve);
    void doAction(std::function<void()> resolve);
    // "hint", "timeAdd" and "return"; only the hint does anything: one hint prop while the bar holds at
    // most four tiles.
    void buttonCallback(const std::string& customData);
    void onDestroy() override;

  protected:
    void awake() override;
    void start() override;

  private:
    float currentTime_ = 60;
};

void ZaPi_DefineExtraModes();
