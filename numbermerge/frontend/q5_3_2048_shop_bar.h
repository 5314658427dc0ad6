#pragma once
// One row of the shop: its frame, ribbon, bundle amounts, stock and button, drawn from the row's
// configuration; and the button that remembers its kind, its price and whether it takes a press.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "numbermerge/frontend/shop_rules.h"

class Q5_3_2048_ShopBarBtn : public eng::Component {
  public:
    int btnKind = merge_front::kVideoButton;
    float num = 0;
    bool canClick = true;

    void initBtnInfo(float num1) { num = num1; }
};

class Q5_3_2048_ShopBar : public eng::Component {
  public:
    std::vector<std::string> toolTex;  // 0 hammer, 1 swap

    void changeBgKuang(int height, const std::string& color);
    void changeTip(const std::string& lable, const std::string& color);
    void changeAward(int kind, const std::vector<int>& amounts, const merge_front::Grant& bundle);
    // Shows the button of the kind and returns it.
    eng::GameObject* changeBtn(int kind, const std::string& color, const std::string& num, bool isHot);
    void toolInfoNode(int id);
};
