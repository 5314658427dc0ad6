#pragma once
// The task panel: the day's tasks and the lifetime tasks on two tabs. Each row shows the task, its progress
// and its awards, with "claim" once it is complete and "go" while it is not. The daily tab has a row per task
// of the day; the lifetime list, however long, is shown on the engine's recycling list. A claim stores the
// task claimed and pays its awards in the same frame, then the reward popup shows what was paid.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/recycling_list.h"
#include "tilematch/screens/drop_panel.h"
#include "tilematch/shell/task_data.h"

namespace eng {
class Text;
class UiImage;
}  // namespace eng
class ZaPi_i18nLabel;

class ZaPi_AwardItem : public eng::Component {
  public:
    eng::Handle<eng::Text> lab;
    eng::Handle<eng::UiImage> img;
    void Init(const ZaPi_AwardInfo& award);
};

class ZaPi_TaskItem : public eng::Component {
  public:
    eng::Handle<ZaPi_i18nLabel> lab_des;
    eng::Handle<eng::UiImage> im_slider;
    eng::Handle<eng::Text> lab_slider;
    eng::Handle<eng::GameObject> btn_go;
    eng::Handle<eng::GameObject> btn_get;
    eng::Handle<eng::GameObject> hasGotLogo;
    eng::Handle<eng::GameObject> awardPa;
    eng::Handle<eng::GameObject> awardItemPre;

    std::string id;
    std::vector<ZaPi_AwardInfo> awardInfo;
    bool hasGot = false;

    void Init(const ZaPi_TaskInfo& task);
    void ButtonClick(const std::string& eventName);
};

class ZaPi_TaskPanel : public ZaPi_DropPanel {
  public:
    static inline ZaPi_TaskPanel* instance = nullptr;
    static constexpr float kRowPitch = 150;
    static constexpr int kCumulativeWindow = 8;

    eng::Handle<eng::GameObject> taskItemPre;
    eng::Handle<eng::GameObject> normalContent;
    eng::Handle<eng::GameObject> addUpContent;
    eng::Handle<eng::GameObject> normalScrollView;
    eng::Handle<eng::GameObject> addUpScrollView;
    eng::Handle<eng::GameObject> tip1;  // badge of the daily tab
    eng::Handle<eng::GameObject> tip2;  // badge of the lifetime tab
    eng::Handle<eng::GameObject> tabNormal;
    eng::Handle<eng::GameObject> tabAddUp;
    eng::Handle<eng::GameObject> coinTarget;

    std::vector<ZaPi_TaskInfo> addUpInfo;
    bool isLoadAddUpTask = false;

    void onCreated() override;
    void _customClose() override;
    void onDestroyed() override;
    void buttonCallback(const std::string& customData);
    void freshTip();
    void fresh111(bool isDoAct);
    void closeFunc();
    bool showingAddUp() const { return showingAddUp_; }

  protected:
    void start() override;
    void update() override;

  private:
    void bindDaily(bool slideIn);
    void showTab(bool addUp);
    void slideIn(eng::GameObject& parent);
    eng::RecyclingList cumulative_;
    bool showingAddUp_ = false;
};
