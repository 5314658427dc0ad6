#pragma once
// The store: coin packs for a rewarded video on the first tab, prop bundles for coins on the second. While
// it is open the classic and nine-grid modes are paused and marked particle effects hide.
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/modal_stack.h"
#include "hub/q5_block_list_page.h"
#include "hub/q5_block_records.h"

namespace eng {
class Text;
}

class Q5_BLOCK_StoreItem : public eng::Component {
  public:
    std::string storeType;
    storeItemData itemData;
    bool hasItemData = false;
    int index = 0;
    eng::Handle<eng::Text> itemValue, priceLab, hasLab;
    eng::Handle<eng::GameObject> awardItem, awardBox;
    std::string icon_singleCube = "prop_singleCube", icon_coin = "icon_coin",
                icon_rotateCube = "prop_rotateCube", icon_pliers = "prop_pliers";
    std::map<std::string, std::string> iconList;

    void initItem();
    void updateHave();
    void coinClick();
    void VideoClick(const std::string& target);
};

class Q5_BLOCK_StorePage : public Q5_BLOCK_ListPage {
  public:
    std::string txt = "Q5_BLOCK/config/store";  // resource path of the store configuration
    eng::Handle<eng::GameObject> exchangeItem;
    HubOrderedMap<std::vector<storeItemData>> storeConfig;

    void initList();
    void closePage();
    // Parses a store configuration; entries without awards are skipped with a log line.
    static HubOrderedMap<std::vector<storeItemData>> parseConfig(const std::string& text);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    bool closed_ = false;
    eng::ModalStack::Entry pause_;  // the classic pause this page holds while it is open
};
