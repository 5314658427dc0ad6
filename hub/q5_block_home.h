#pragma once
// The hub's home screen: starts the framework for the hub, keeps the task and calendar red dots current,
// and starts the block modes and the hub's pages from its buttons.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "framework/audio_info.h"

namespace eng {
class GameObject;
class CanvasGroup;
}  // namespace eng

class Q5_BLOCK_Home : public eng::Component {
  public:
    eng::Handle<eng::GameObject> assistBtns;
    eng::Handle<eng::CanvasGroup> GameBtns;
    eng::Handle<eng::GameObject> moreBtn;

    void btnCall(const std::string& type);
    void updateDots();
    static VoskarSDK_SoundTable soundTable();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    int dotTimer_ = 0;
};
