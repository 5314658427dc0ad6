#pragma once
// One row of the task list: its picture, description, progress against the target, award slots and the
// claim button, drawn from the row's configuration and the store.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "numbermerge/frontend/task_rules.h"

class Q5_3_2048_TaskBar : public eng::Component {
  public:
    eng::Handle<eng::GameObject> panlNode;
    eng::Handle<eng::GameObject> awardNode;
    std::vector<std::string> iconBg;    // 0 an open task, 1 a claimed one
    std::vector<std::string> awardTex;  // 0 hammer, 1 swap
    // Row pictures are the sheet's "merge_front_task_" + name, and + "_hui" once claimed.
    std::vector<std::string> textNameArr{"login", "jiangbei", "online", "daoju", "jinbi", "2048", "4096"};

    merge_front::TaskRowConfig config;
    bool isGet = false;
    bool canGet = false;
    int overNum = 0;

    void initInfo(const merge_front::TaskRowConfig& row);
    void setInfo();
    void initTipLable();
    void initIcon(bool claimed);
    void initNumLable(int progress);
    void initBtn(bool claimed, bool reached);
    void initAward(int kind, bool claimed);

    eng::GameObject* claimButton() const;
};
