#pragma once
// The task page: the day tasks and the achievements of the configuration, each row with its progress and a
// claim button; claiming pays at once and opens the award dialog. Red dots mark a tab with a task to claim.
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "hub/q5_block_list_page.h"
#include "hub/q5_block_records.h"

namespace eng {
class Text;
class UiImage;
}  // namespace eng

class Q5_BLOCK_TaskItem : public eng::Component {
  public:
    eng::Handle<eng::UiImage> taskIcon;
    eng::Handle<eng::Text> desc, proNum;
    eng::Handle<eng::GameObject> btnGet, btnGeted, btnUnGet;
    eng::Handle<eng::GameObject> awardItem, awardBox;
    std::string icon_singleCube = "prop_singleCube", icon_coin = "icon_coin",
                icon_rotateCube = "prop_rotateCube", icon_pliers = "prop_pliers";
    std::map<std::string, std::string> iconList;
    std::string taskType;
    taskItem itemData;

    void initItem();
    void updatePro(int cur, int times, int btnStatus);
    void getClick();
};

class Q5_BLOCK_TaskPage : public Q5_BLOCK_ListPage {
  public:
    void initList();
    static std::vector<taskItem> getTaskData(const std::string& type);
    void updateItemStatus(eng::GameObject& parent, const HubOrderedMap<taskRecordItem>& record);
    void updateDot();
    void closePage();

  protected:
    void start() override;

  private:
    void buildRows(const std::string& type, eng::CanvasGroup& list);
};
