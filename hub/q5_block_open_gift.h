#pragma once
// The gift box: an animated box opens over the screen that offered it, shows its awards, and lets the
// player take them or take them doubled after a rewarded video. Either the opener stored the awards before
// opening it (`awardsStored`: the video then stores them once more and taking them stores nothing), or prop
// awards are granted here when taken and coin awards are paid by the opener's close action, which reads
// `mult` (the hub's openers pay them with a coin flight).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/modal_stack.h"
#include "hub/q5_block_records.h"

namespace eng {
class GameObject;
class CanvasGroup;
class SkeletalAnimation;
}  // namespace eng

class Q5_BLOCK_OpenGift : public eng::Component {
  public:
    std::vector<starGoalItemAward> award;
    std::function<void(Q5_BLOCK_OpenGift&)> closeAction;
    int mult = 1;
    bool awardsStored = false;
    eng::Handle<eng::SkeletalAnimation> giftAnima;
    eng::Handle<eng::CanvasGroup> mask;
    eng::Handle<eng::GameObject> boxUI;
    eng::Handle<eng::GameObject> btnGet, btnVideo;
    eng::Handle<eng::GameObject> awardItem;
    std::vector<std::string> iconsf{"icon_coin", "prop_singleCube", "prop_rotateCube"};

    void getClick();
    void videoClick(const std::string& target);
    void showAward();
    eng::GameObject* getAwardItem(const starGoalItemAward& a);
    // Coins among the awards, multiplied: what the opener pays.
    int coinTotal() const;

  protected:
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

  private:
    bool taken_ = false;
    eng::ModalStack::Entry pause_;  // the classic pause the box holds while it is open
};

// Stores the awards once in the player's records: props and coins.
void storeGiftAwards(const std::vector<starGoalItemAward>& awards);

// Opens the gift box with coin awards that are paid (stored at once, then flown to `coinTarget`).
void openPaidGift(std::vector<starGoalItemAward> awards, std::string coinTargetPath,
                  std::function<void()> afterClose = {});
