#pragma once
// The monthly challenge calendar: one jewel-target level a day; today or an earlier open day can be played,
// and a won day pays 100 coins through the gift box.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class Q5_BLOCK_SignPage : public eng::Component {
  public:
    eng::Handle<eng::GameObject> daysContent;
    eng::Handle<eng::Text> curMonth;
    eng::Handle<eng::GameObject> dayItem;
    eng::Handle<eng::GameObject> goBtn;
    eng::Handle<eng::GameObject> box;
    int curChoose = 0;
    int awardNum = 100;

    void initPanel();
    void updatePanel();
    void dayItemClick(eng::GameObject& dayNd);
    void btnCall(const std::string& type);
    void goChallCall();
    // The flight and toast of a day's coins, which were stored when the win was found.
    void getCoin(std::function<void()> call);
    static int getFirstAndLastTime(int year, int month);
    static eng::Vec2 getDayPo(int index);
    // Handles a finished challenge level: marks and pays a won day, clears the challenge state.
    void settleChallenge();

  protected:
    void start() override;

  private:
    void pulseGo();
};
