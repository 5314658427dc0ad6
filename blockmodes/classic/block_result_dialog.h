#pragma once
// What the block modes' end-of-game dialogs share: the award (fixed and stored when the dialog opens) and
// its doubling by a rewarded video (the doubled part stored when the video ends), the panel held back until
// it is revealed, the award row rolled up with the video offer, the buttons faded in, the coin pulse, and the
// guard that lets one button leave at most once. Each mode's dialog says what it shows, how it pays and where
// its buttons go.
#include <functional>
#include <string>
#include <string_view>

#include "framework/kit/rules/grant.h"
#include "hub/hub_payout.h"
#include "hub/q5_block_dia_base.h"

namespace eng {
class GameObject;
}

// Shows `object` (if any) and fades it in from transparent.
void fadeInObject(eng::GameObject* object, float seconds);

class BlockResultDialog : public Q5_BLOCK_DiaBase {
  public:
    int awardNum = 0;
    int mult = 1;

    // The video button: plays a rewarded video that doubles the award, once.
    void videoClick(const std::string& button);
    virtual void getCoin(std::function<void()> call) = 0;

  protected:
    void setText(const std::string& path, const std::string& text);
    // Shows the object at `path` and fades it in from transparent.
    void fadeIn(const std::string& path, float seconds);
    // The video offer, the award row and the buttons hidden and the inner panel transparent; reveal() in
    // 0.6 s.
    void holdBackPanel();
    virtual void reveal() = 0;
    // The score at "panel/score" rolls up from 0 in 1.5 s (with the roll sound if `withSound`); then the
    // inner panel and the award follow.
    void rollScore(int score, bool withSound);
    // The inner panel fades in, then the award row rolls up (with the video offer if `offerVideo` and the
    // video is not watched yet).
    void showInnerThenAward(bool offerVideo);
    void rollAward(bool offerVideo);
    void showButtons(float delay);
    // The award rolls from its single to its doubled amount.
    void rollDoubledAward();
    void pulseCoin();
    // Stores `coins` in the balance now as `part` ("award", "video") of this dialog's payout: a reward is
    // kept before its dialog or flight shows, so a kill at any moment after this loses nothing, and a part
    // is paid once however often its path runs.
    void storeAward(std::string_view part, int coins);
    // The stored award (awardNum x mult) flies from the award row to "coinShowItem/icon", with the sound and
    // the "add_coin" toast; then `call`. Pays nothing: the coins were stored when they were won. An award of
    // 0 goes on at once unless `evenWhenNone` (the nine-grid flies and toasts its 0 too).
    void flyStoredAward(std::function<void()> call, bool evenWhenNone = false);
    // Pays the award, then plays the mode's game again and closes; the first button pressed wins.
    void restartWith(std::function<void()> replay);
    // The analytics name of the video offer, without its "_show" / "_finish" ending.
    virtual std::string videoEvent() const = 0;
    // The video was watched: mult is 2.
    virtual void awardDoubled() = 0;

  private:
    kit::Payout payout_{hub_payout::wallet()};
};
